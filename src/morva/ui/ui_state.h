// The state of a UI element. Its look follows only when it is also tagged as changed.
#pragma once

#include "morva/ecsscene/serialized_component.h"

namespace Morva::UI {

struct UIStateComp : Ecs::IComponent {
    static constexpr int ACTIVE_STATE = 0;
    static constexpr int INACTIVE_STATE = 1;

    /// 2 and above are custom states, which index an element's own tables.
    int state = ACTIVE_STATE;
    ENGINE_FIELDS(UIStateComp, state)

    std::string ToString() const {
        return state == ACTIVE_STATE     ? "Active"
               : state == INACTIVE_STATE ? "Inactive"
                                         : "Unknown " + std::to_string(state);
    }
};

struct UIStateSerialized : EcsScene::SerializedComponent<UIStateComp> {};

/// Lasts until the end of the frame.
struct UIStateChangedComp : Ecs::IComponent {};

namespace UIState {

/// Has the present state shown anew.
inline void TriggerStateUpdate(Ecs::Entity entity) { entity.AddComponent<UIStateChangedComp>(); }

inline void Set(Ecs::Entity entity, int state) {
    entity.GetComponent<UIStateComp>().state = state;
    TriggerStateUpdate(entity);
}

inline void Activate(Ecs::Entity entity) { Set(entity, UIStateComp::ACTIVE_STATE); }
inline void Deactivate(Ecs::Entity entity) { Set(entity, UIStateComp::INACTIVE_STATE); }

/// Tags the element only when that changes its state.
inline void SetActiveIfChanged(Ecs::Entity entity, bool active) {
    const int wanted = active ? UIStateComp::ACTIVE_STATE : UIStateComp::INACTIVE_STATE;
    if (entity.GetComponent<UIStateComp>().state != wanted) Set(entity, wanted);
}

}  // namespace UIState
}  // namespace Morva::UI
