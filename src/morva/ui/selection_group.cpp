/*
 * Turns a click on one of a group's buttons into a selection, by activating that button and
 * deactivating the others.
 */
#include "morva/ui/selection_group.h"

#include "morva/ui/buttons.h"
#include "morva/ui/ui_state.h"

namespace Morva::UI {

using Ecs::Entity;

// Tags every button, even one already inactive, so that its look is refreshed.
void SelectionGroupComp::Init() const { std::ranges::for_each(buttons, UIState::Deactivate); }

void SelectionGroupSystem::Update() {
    Q().For<SelectionGroupComp>([](SelectionGroupComp& group) {
        const auto clicked =
            std::ranges::find_if(group.buttons, [](Entity button) { return button.HasComponent<ClickedComp>(); });
        if (clicked == group.buttons.end()) return;
        // Read before the loop, which overwrites this very state.
        const bool wasSelected = clicked->GetComponent<UIStateComp>().state == UIStateComp::ACTIVE_STATE;
        for (const Entity button : group.buttons) {
            UIState::SetActiveIfChanged(button, button == *clicked && (!wasSelected || group.disableDeselection));
        }
    });
}

}  // namespace Morva::UI
