/*
 * Names the loadable types of the services layer for LoadableTypes to join with the other layers.
 */
#include "app/game_lists.h"
#include "vexel/device/runtime_implementation.h"
#include "vexel/editor/editor_implementation.h"
#include "vexel/game_integration_base.h"
#include "vexel/input_blocker.h"
#include "vexel/preload_mono.h"

namespace Cordon {

Engine::TypeList ServicesTypes() {
    using namespace Morva::VexelSDK;
    // The runtime and the editor implementation are both listed without a condition; choosing
    // between them is not this list's task.
    return Engine::Types<Morva::VexelSDK::Settings, VexelPreloadMono, InputBlocker, EmptyGameIntegration,
                         TemplatePrefabMono, RuntimeImplementation, MaxAdHandler, FirebaseHandler, EditorImplementation,
                         FakeInterMono, FakeRewardedMono, FakeBannerMono>();
}

}  // namespace Cordon
