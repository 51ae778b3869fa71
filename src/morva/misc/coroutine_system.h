// Routines that live on entities, and so obey a level's pause.
#pragma once

#include "morva/core/routine.h"
#include "morva/ecs/system_base.h"

namespace Morva::Misc {

struct CoroutineComp : Ecs::IComponent {
    Core::Routine routine;
};

class CoroutineSystem : public Ecs::SystemBase {
public:
    /// On a new entity, which is destroyed when the sequence ends.
    Ecs::Entity StartCoroutine(Engine::Sequence enumerator);
    /// One step of every routine.
    void Update();
};

inline Ecs::Entity StartCoroutine(const Ecs::SystemBase& systemBase, Engine::Sequence enumerator) {
    return systemBase.Get<CoroutineSystem>().StartCoroutine(std::move(enumerator));
}

/// The entity stays when the sequence ends.
inline void StartCoroutine(Ecs::Entity entity, Engine::Sequence enumerator) {
    entity.AddComponent(CoroutineComp{.routine = Core::Routine(std::move(enumerator))});
}

}  // namespace Morva::Misc
