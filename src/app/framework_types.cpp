/*
 * Gathers the framework layer's component and asset types into one type list, which LoadableTypes
 * joins with those of the services, the devtools and the game. Main stores the joined list in the
 * application's options before the application is made, so a type has to be in it by then. The
 * function keeps no state and builds its list anew on every call.
 */
#include "app/game_lists.h"
#include "morva/animation/animator_extensions.h"
#include "morva/core/contact_relays.h"
#include "morva/ecsscene/component_mask_scriptable.h"
#include "morva/ecsscene/game_object_entity.h"
#include "morva/input/joystick.h"
#include "morva/misc/animator_comp.h"
#include "morva/misc/destroy_system.h"
#include "morva/misc/parent_system.h"
#include "morva/misc/ragdoll_comp.h"
#include "morva/misc/trail_clear_release_handler.h"
#include "morva/monodatabase/mono_singleton_token.h"
#include "morva/monoflow/system_manager_mono.h"
#include "morva/save/prefab_look_up_mono.h"
#include "morva/scenemanager/scene_list.h"
#include "morva/settings/global_settings.h"
#include "morva/tarnwick/attributes.h"
#include "morva/tween/spring_effect.h"
#include "morva/ui/bar.h"
#include "morva/ui/button_mono.h"
#include "morva/ui/buttons.h"
#include "morva/ui/canvas_mono.h"
#include "morva/ui/elements.h"
#include "morva/ui/infinite_scroll_view.h"
#include "morva/ui/paged_scroll_view.h"
#include "morva/ui/popup.h"
#include "morva/ui/selection_group.h"
#include "morva/ui/ui_state.h"
#include "morva/validator/validator.h"

namespace Cordon {

// The using directive ends with this function, so Animation, Core, UI and the others can be named
// without Morva here while the rest of Cordon is unaffected. A new component needs both its header
// included above and an entry below: with the include alone the program still compiles, but
// content cannot name the type.
Engine::TypeList FrameworkTypes() {
    using namespace Morva;
    using Engine::Types;
    // One pack for each source directory, merged into a single list. An entry covers exactly one
    // type, so related types are listed one by one: the contact relays take twelve entries, six
    // plain and six 2D, and InfiniteScrollViewMono does not bring in InfiniteScrollViewSerialized.
    return Engine::JoinTypes({
        // morva/animation
        Types<Animation::IKListenerMono>(),
        // morva/core
        Types<Core::TriggerEnterMono, Core::TriggerStayMono, Core::TriggerExitMono, Core::CollisionEnter,
              Core::CollisionStay, Core::CollisionExit, Core::TriggerEnterMono2D, Core::TriggerStayMono2D,
              Core::TriggerExitMono2D, Core::CollisionEnter2D, Core::CollisionStay2D, Core::CollisionExit2D>(),
        // morva/ecsscene
        Types<EcsScene::ComponentMaskScriptable, EcsScene::GameObjectEntity, EcsScene::DebugEntityMono>(),
        // morva/input
        Types<Input::JoyStickSerialized>(),
        // morva/misc
        Types<Misc::AnimatorSerialized, Misc::DestroyOutOfScreenCompSerialized, Misc::DestroyLaterSerialized,
              Misc::DestroyTogetherSerialized, Misc::DetachAndFollowParentSerialized, Misc::SpawnChildEntitySerialized,
              Misc::RagdollSerialized, Misc::TrailClearPooledObjectReleaseHandler>(),
        // morva/monodatabase
        Types<MonoDatabase::MonoSingletonToken>(),
        // morva/monoflow
        Types<MonoFlow::SystemManagerMono>(),
        // morva/save
        Types<Save::PrefabIdMono, Save::PrefabLookUpMono>(),
        // morva/scenemanager
        Types<SceneManager::SceneNode, SceneManager::SceneList>(),
        // morva/settings
        Types<DefaultNamespace::SettingsOverrideMono>(),
        // morva/tarnwick
        Types<Tarnwick::SelectionBaseMono>(),
        // morva/tween
        Types<Tween::SpringEffectSerialized>(),
        // morva/ui
        Types<UI::BarSerialized, UI::BarPointsSerialized, UI::ButtonMono, UI::ButtonSerialized,
              UI::ToggleButtonSerialized, UI::SpawnerButtonSerialized, UI::CanvasMono, UI::CameraCanvasTransform,
              UI::ImageSerialized, UI::TextSerialized, UI::SliderSerialized, UI::ImageSpriteSwapperSerialized,
              UI::GameObjectActiveToggleSerialized, UI::ShowLaterSerialized, UI::InfiniteScrollViewMono,
              UI::InfiniteScrollViewSerialized, UI::PagedScrollViewMono, UI::PagedScrollViewSerialized,
              UI::PageButtonSerialized, UI::PopupSerialized, UI::PopupAnimationSerialized,
              UI::PopupSpawnerButtonSerialized, UI::SelectionGroupSerialized, UI::UIStateSerialized>(),
        // morva/validator
        Types<Validator::Validator_ImmutablePrefab>(),
    });
}

}  // namespace Cordon
