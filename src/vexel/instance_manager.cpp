/*
 * Builds the SDK's objects on demand and keeps references to two of them in file-level state. Both
 * accessors run Init first, so whichever is called first triggers the creation, and later calls go
 * straight to the stored reference.
 */
#include "vexel/instance_manager.h"

#include "engine/platform/app_info.h"
#include "engine/scene/content.h"
#include "vexel/input_blocker.h"
#include "vexel/settings.h"

namespace Morva::VexelSDK::InstanceManager {

using namespace Engine;

namespace {

bool initialized = false;
Ref<GameObject> implementationObject;
Ref<GameIntegrationBase> gameIntegrationInstance;

GameObject& CreatePersistent(Ref<GameObject> original, std::string name) {
    GameObject& object = Instantiate(*original);
    object.SetName(std::move(name));
    DontDestroyOnLoad(object);
    return object;
}

}  // namespace

// The order matters: the blocker comes last because its Awake registers with the facade, and the
// implementation object must be in place by then.
void Init() {
    // Set first: the input blocker calls the facade while it is being created.
    if (std::exchange(initialized, true)) return;

    gameIntegrationInstance = CreatePersistent(Settings::Instance()->gameIntegrationPrefab, "[Vexel] Game Integration")
                                  .GetComponent<GameIntegrationBase>();
    implementationObject =
        App::IsEditor()
            ? CreatePersistent(Resources::Load<GameObject>("Vexel/EditorInstance"), "[Vexel] Editor Instance")
            : CreatePersistent(Resources::Load<GameObject>("Vexel/RuntimeInstance"), "[Vexel] Runtime Instance");

    const GameObject& blocker =
        CreatePersistent(Resources::Load<GameObject>("Vexel/InputBlocker"), "[Vexel] Input Blocker");
    Canvas& canvas = *blocker.GetComponent<InputBlocker>()->canvas;
    // The blocker's place among the canvases is the game's choice, so it is read from the
    // integration made above.
    canvas.sortingLayer = gameIntegrationInstance->inputBlockerSortingLayer;
    canvas.sortingOrder = gameIntegrationInstance->inputBlockerSortingOrder;
}

// Clears only the flag. The old references stay until the next Init overwrites them.
void Reset() { initialized = false; }

IVexelImplementation& Implementation() {
    Init();
    // Looked up by interface, so the same line serves the editor and the device object.
    if (auto* instance = implementationObject->GetComponent<IVexelImplementation>()) return *instance;
    throw std::logic_error("\"" + implementationObject->GetName() + "\" has no implementation");
}

GameIntegrationBase& GameIntegration() {
    Init();
    return *gameIntegrationInstance;
}

}  // namespace Morva::VexelSDK::InstanceManager
