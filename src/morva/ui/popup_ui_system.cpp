/*
 * Runs popups from the click that opens them to their destruction. Update advances the hide
 * routines, opens new popups, gives the topmost the active state and then handles close requests.
 * State changes leave a tag, which HandleUIStateChanges turns into input and animations later in
 * the frame. A closing popup loses its PopupComp first, and so leaves the stack while its entity
 * may live on to play its hide animations.
 */
#include "morva/ui/popup_ui_system.h"

#include "morva/ecsscene/game_object_entity_creation.h"
#include "morva/ui/buttons.h"
#include "morva/ui/popup_stack.h"
#include "morva/ui/ui_state.h"

namespace Morva::UI {

using Ecs::Entity;
using Engine::Animator;

namespace {

constexpr float FirstStep = 0.01f;  // seconds

bool IsPlaying(Animator& animator, std::string_view state) {
    const Engine::AnimatorStateInfo current = animator.GetCurrentStateInfo(0);
    // An animator that has moved on to another state counts as finished too.
    return current.normalizedTime < 1 && current.IsName(state);
}

}  // namespace

void PopupUISystem::Update() {
    std::vector<Core::Routine>& hiding = popupAnimateAndDestroyRoutines;
    // Going backwards, an erase shifts only routines that have already had their turn.
    for (auto index = std::ssize(hiding) - 1; index >= 0; --index) {
        if (hiding[index].Update()) hiding.erase(hiding.begin() + index);
    }
    OpenFromButtons();
    ActivateTopmost();
    Q().For<PopupComp>([this](Entity entity, PopupComp& popup) {
        if (popup.IsCloseButtonClicked()) Close(entity, popup);
        popup.closePopup = false;
    });
}

void PopupUISystem::OpenFromButtons() {
    Q().Include<ClickedComp>().For<PopupSpawnerButtonComp>([this](PopupSpawnerButtonComp& button) {
        const auto& mask = button.popupEntityFilterMask;
        if (mask && !mask->IsNull() && !mask->IsEmpty(Q())) return;
        EcsScene::GameObjectEntityCreation::Instantiate(GetWorld(), button.popupPrefab);
    });
}

void PopupUISystem::ActivateTopmost() {
    const Entity topmost = PopupStack::Topmost(GetWorld());
    Q().Include<PopupComp>().For<UIStateComp>([topmost](Entity entity, UIStateComp& element) {
        // A popup in a custom state, 2 or above, keeps it whether it is topmost or not.
        const bool isCustom =
            element.state != UIStateComp::ACTIVE_STATE && element.state != UIStateComp::INACTIVE_STATE;
        // Writing only on a change keeps the tag, and with it the animation, from being set off
        // again every frame.
        if (!isCustom) UIState::SetActiveIfChanged(entity, entity == topmost);
    });
}

void PopupUISystem::Close(Entity entity, PopupComp& popup) {
    entity.RemoveComponent<PopupComp>();
    popup.graphicRaycaster->SetEnabled(false);
    if (!entity.HasComponent<PopupAnimationComp>()) return entity.Destroy();

    PopupAnimationComp& animations = entity.GetComponent<PopupAnimationComp>();
    for (const PopupAnimations& entry : animations.popupAnimationsList) {
        if (entry.hideAnimation.empty()) continue;
        popupAnimateAndDestroyRoutines.emplace_back(AnimateAndDestroy(entity, entry.animator, entry.hideAnimation));
        // Each routine takes one off again: with two hide animations the count goes from 2 to 1 to
        // 0, and the one that reaches 0 destroys the popup.
        ++animations.playingHideAnimationCount;
    }
    // With no hide animation named, there is no routine to destroy the popup.
    if (animations.playingHideAnimationCount == 0) entity.Destroy();
}

// The parameters are taken by value because the coroutine outlives the call that made it.
Engine::Sequence PopupUISystem::AnimateAndDestroy(Entity popupEntity, Engine::Ref<Animator> animator,
                                                  std::string state) {
    if (popupEntity.IsAlive() && animator) {
        animator->Play(state, 0, 0.0f);
        // The loop below asks for the current state at once, so the animator is stepped into it
        // first.
        animator->Advance(FirstStep);
    }
    while (popupEntity.IsAlive() && animator && IsPlaying(*animator, state)) co_yield Core::Routine::Wait;

    // The entity may have been destroyed by others during the wait, so it is checked again before
    // its component is touched.
    if (popupEntity.IsAlive() && --popupEntity.GetComponent<PopupAnimationComp>().playingHideAnimationCount == 0)
        popupEntity.Destroy();
}

void PopupUISystem::HandleUIStateChanges() {
    Q().Include<UIStateChangedComp>().For<PopupComp, UIStateComp>([](PopupComp& popup, UIStateComp& element) {
        // A custom state turns input off as well, and below it plays neither animation.
        popup.graphicRaycaster->SetEnabled(element.state == UIStateComp::ACTIVE_STATE);
    });
    Q().Include<UIStateChangedComp>().For<PopupAnimationComp, UIStateComp>(
        [](PopupAnimationComp& animations, UIStateComp& element) {
            if (element.state == UIStateComp::ACTIVE_STATE) animations.PlayAll(&PopupAnimations::revealAnimation);
            if (element.state == UIStateComp::INACTIVE_STATE) animations.PlayAll(&PopupAnimations::hideAnimation);
        });
}

void PopupUISystem::UpdateSortingOrders() {
    // A closing popup is not in the stack, so its canvas keeps the last order it was given.
    for (int order = 1; const Entity popup : PopupStack::Iterate(GetWorld()))
        popup.GetComponent<PopupComp>().canvas->sortingOrder = order++;
}

}  // namespace Morva::UI
