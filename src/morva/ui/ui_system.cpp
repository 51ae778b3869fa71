/*
 * Sets the order of the UI systems within a frame. Update runs those that react to clicks and
 * change states, and gives out the new looks last, so a change shows in the same frame. LateUpdate
 * then removes the tags that carried clicks and changes.
 */
#include "morva/ui/ui_system.h"

#include "engine/scene/time.h"
#include "morva/ecsscene/game_object_entity_creation.h"
#include "morva/ui/bar.h"
#include "morva/ui/buttons.h"
#include "morva/ui/elements.h"
#include "morva/ui/popup_ui_system.h"
#include "morva/ui/selection_group.h"
#include "morva/ui/ui_state.h"

namespace Morva::UI {

void UISystem::Update() {
    Q().For<ShowLaterComp>([](Ecs::Entity entity, ShowLaterComp& later) {
        if (!later.timer.Update(Engine::Time::DeltaTime())) return;
        for (const auto& object : later.gameObjects) object->SetActive(true);
        // Removing the component makes this happen once; until then the timer runs on each call.
        entity.RemoveComponent<ShowLaterComp>();
    });
    Q().Include<ClickedComp>().For<SpawnerButtonComp>([this](SpawnerButtonComp& spawner) {
        EcsScene::GameObjectEntityCreation::Instantiate(GetWorld(), spawner.entityPrefab);
    });
    Get<PopupUISystem>().Update();
    Get<BarUISystem>().Update();
    Get<SelectionGroupSystem>().Update();
    HandleUIStateChanges();
}

void UISystem::HandleUIStateChanges() {
    Get<PopupUISystem>().HandleUIStateChanges();
    Get<ImageSystem>().HandleUIStateChanges();
    Get<MiscSystem>().HandleStateChanges();
}

void UISystem::LateUpdate() {
    // A tag left in place would make the next frame handle the same click or change again.
    Q().Include<UIStateChangedComp>().RemoveComponentAll<UIStateChangedComp>();
    Q().Include<ClickedComp>().RemoveComponentAll<ClickedComp>();
    Q().Include<ToggleChangedComp>().RemoveComponentAll<ToggleChangedComp>();
    Get<PopupUISystem>().UpdateSortingOrders();
}

}  // namespace Morva::UI
