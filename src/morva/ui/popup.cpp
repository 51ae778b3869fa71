/*
 * Tells whether a popup has been asked to close, and starts its animations. The request may come
 * from closePopup, from a ButtonMono's flag or from a ClickedComp on a button entity, and one of
 * the three is enough.
 */
#include "morva/ui/popup.h"

#include "morva/tarnwick/attributes.h"
#include "morva/ui/buttons.h"

namespace Morva::UI {

void PopupComp::Annotate(Engine::TypeInfo& type) {
    type.Field("canvas").markers.Add(Tarnwick::GetComponentInChildrenAttribute{});
    type.Field("graphicRaycaster").markers.Add(Tarnwick::GetComponentInChildrenAttribute{});
}

bool PopupComp::IsCloseButtonClicked() const {
    return closePopup || std::ranges::any_of(closeButtonMonoList, [](const auto& button) { return button->clicked; }) ||
           std::ranges::any_of(closeButtonEntityList,
                               [](Ecs::Entity button) { return button.HasComponent<ClickedComp>(); });
}

void PopupComp::SetCloseButtonClicked(bool clicked) {
    closePopup = clicked;
    // Setting it to true needs the flag alone, so the buttons are left as they are.
    if (clicked) return;
    for (const auto& button : closeButtonMonoList) button->clicked = false;
    for (const Ecs::Entity button : closeButtonEntityList) button.RemoveComponent<ClickedComp>();
}

PopupComp PopupSerialized::GetComponent() {
    // The scene refers to objects, but the clicks are looked up on entities, hence the conversion.
    component.closeButtonEntityList = EcsScene::MorToEntityArray(closeButtonEntityList);
    return component;
}

void PopupAnimationComp::PlayAll(std::string PopupAnimations::*which) const {
    for (const PopupAnimations& entry : popupAnimationsList) {
        if (entry.animator && !(entry.*which).empty()) entry.animator->Play(entry.*which);
    }
}

PopupAnimationComp PopupAnimationSerialized::GetComponent() {
    // The reveal starts as a side effect of asking for the component.
    component.PlayAll(&PopupAnimations::revealAnimation);
    return component;
}

}  // namespace Morva::UI
