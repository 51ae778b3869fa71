// Buttons of which at most one is selected, that is, in the active state.
#pragma once

#include "morva/ecs/system_base.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::UI {

struct SelectionGroupComp : Ecs::IComponent {
    /// Otherwise a click on the selected button leaves none selected.
    bool disableDeselection = false;
    std::vector<Ecs::Entity> buttons;  // each with a UIStateComp
    ENGINE_FIELDS(SelectionGroupComp, disableDeselection)

    /// Selects none.
    void Init() const;
};

struct SelectionGroupSerialized : EcsScene::SerializedComponent<SelectionGroupComp> {
    std::vector<Engine::Ref<EcsScene::GameObjectEntity>> buttons;
    ENGINE_DERIVED_FIELDS(SelectionGroupSerialized, SerializedComponent, buttons)

    SelectionGroupComp GetComponent() override {
        component.buttons = EcsScene::MorToEntityArray(buttons);
        return component;
    }
};

class SelectionGroupSystem : public Ecs::SystemBase {
public:
    /// Of several clicks in one frame, the one on the group's earliest button counts.
    void Update();
};

}  // namespace Morva::UI
