// Buttons that are entities. Their clicks reach systems as tags, which last until the end of the frame.
#pragma once

#include "engine/ui/button.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/validator/validator.h"

namespace Morva::UI {

/// On a clicked button's entity, and on each of its receivers.
struct ClickedComp : Ecs::IComponent {
    Ecs::Entity buttonEntity;
};

/// Clicks are delivered only while the entity has it.
struct ButtonComp : Ecs::IComponent {
    std::vector<Engine::Ref<Engine::Button>> buttons;
    ENGINE_FIELDS(ButtonComp, buttons)
};

struct ButtonSerialized : EcsScene::SerializedComponent<ButtonComp> {
    /// They must be bound with the button, or before it.
    std::vector<Engine::Ref<EcsScene::GameObjectEntity>> additionalEventReceivers;

    ButtonComp GetComponent() override;
    Validator::Problem CH_Validate() const {
        return component.buttons.empty() ? "No button assigned" : Validator::Problem();
    }

    ENGINE_DERIVED_FIELDS(ButtonSerialized, SerializedComponent, additionalEventReceivers, CH_Validate)
};

struct ToggleChangedComp : Ecs::IComponent {};

struct ToggleButtonComp : Ecs::IComponent {
    bool isOn = false;
    std::vector<Engine::Ref<Engine::Button>> buttons;
    ENGINE_FIELDS(ToggleButtonComp, buttons)
};

struct ToggleButtonSerialized : EcsScene::SerializedComponent<ToggleButtonComp> {
    ToggleButtonComp GetComponent() override;
};

/// Instantiates the template when its entity is clicked.
struct SpawnerButtonComp : Ecs::IComponent {
    Engine::Ref<Engine::GameObject> entityPrefab;
    ENGINE_FIELDS(SpawnerButtonComp, entityPrefab)
};

struct SpawnerButtonSerialized : EcsScene::SerializedComponent<SpawnerButtonComp> {};

}  // namespace Morva::UI
