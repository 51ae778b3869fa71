#include "morva/ui/buttons.h"

namespace Morva::UI {

using Ecs::Entity;

// A listener stays with its button for good. After a pooled object is bound anew, the older listeners find their entity
// dead.

ButtonComp ButtonSerialized::GetComponent() {
    std::vector<Entity> receivers = EcsScene::MorToEntityArray(additionalEventReceivers);
    receivers.insert(receivers.begin(), OwnEntity());
    for (const auto& button : component.buttons) {
        button->onClick.Add([receivers] {
            const Entity own = receivers.front();
            if (!own.HasComponent<ButtonComp>()) return;
            for (const Entity receiver : receivers) {
                if (receiver.IsAlive()) receiver.AddComponent(ClickedComp{.buttonEntity = own});
            }
        });
    }
    return component;
}

ToggleButtonComp ToggleButtonSerialized::GetComponent() {
    for (const auto& button : component.buttons) {
        button->onClick.Add([own = OwnEntity()] {
            if (!own.IsAlive() || !own.HasComponent<ToggleButtonComp>()) return;
            bool& isOn = own.GetComponent<ToggleButtonComp>().isOn;
            isOn = !isOn;
            own.AddComponent<ToggleChangedComp>();
        });
    }
    return component;
}

}  // namespace Morva::UI
