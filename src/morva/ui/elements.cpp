#include "morva/ui/elements.h"

#include "morva/ui/ui_state.h"

namespace Morva::UI {

void ImageSystem::HandleUIStateChanges() {
    Q().Include<UIStateChangedComp>().For<UIStateComp, ImageSpriteSwapperComp, ImageComp>(
        [](UIStateComp& element, ImageSpriteSwapperComp& looks, ImageComp& shown) {
            shown.image->sprite = looks.sprites.at(element.state);
            if (!looks.colors.empty()) shown.image->color = looks.colors.at(element.state);
        });
}

void MiscSystem::HandleStateChanges() {
    Q().Include<UIStateChangedComp>().For<UIStateComp, GameObjectActiveToggleComp>(
        [](UIStateComp& element, GameObjectActiveToggleComp& toggle) {
            toggle.active->SetActive(element.state == UIStateComp::ACTIVE_STATE);
            toggle.inactive->SetActive(element.state == UIStateComp::INACTIVE_STATE);
        });
}

}  // namespace Morva::UI
