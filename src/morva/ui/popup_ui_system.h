// Opens and closes popups, and lets only the topmost one take input.
#pragma once

#include "morva/core/routine.h"
#include "morva/ecs/system_base.h"
#include "morva/ui/popup.h"

namespace Morva::UI {

class PopupUISystem : public Ecs::SystemBase {
public:
    /// The popup below one that closes becomes active in the next frame.
    void Update();
    void HandleUIStateChanges();
    /// 1, 2, 3 and so on, from the bottom of the stack.
    void UpdateSortingOrders();

    /// Plays one hide animation. The popup is destroyed when its last one has ended, or lost its animator.
    static Engine::Sequence AnimateAndDestroy(Ecs::Entity popupEntity, Engine::Ref<Engine::Animator> animator,
                                              std::string state);

private:
    void OpenFromButtons();
    void ActivateTopmost();
    void Close(Ecs::Entity entity, PopupComp& popup);

    std::vector<Core::Routine> popupAnimateAndDestroyRoutines;
};

}  // namespace Morva::UI
