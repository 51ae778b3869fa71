/*
 * Runs sequences as components on entities: a sequence started through the system is wrapped so
 * that its end also destroys its entity.
 */
#include "morva/misc/coroutine_system.h"

namespace Morva::Misc {
namespace {

Engine::Sequence RunAndDestroy(Engine::Sequence sequence, Ecs::Entity entity) {
    co_yield std::move(sequence);
    entity.Destroy();
}

}  // namespace

Ecs::Entity CoroutineSystem::StartCoroutine(Engine::Sequence enumerator) {
    const Ecs::Entity entity = GetWorld().CreateEntity();
    // The qualifier is needed: unqualified, the name would find this member and not the free
    // function.
    Misc::StartCoroutine(entity, RunAndDestroy(std::move(enumerator), entity));
    return entity;
}

void CoroutineSystem::Update() {
    Q().For<CoroutineComp>([](Ecs::Entity entity, CoroutineComp& coroutine) {
        if (coroutine.routine.Update()) entity.RemoveComponent<CoroutineComp>();
    });
}

}  // namespace Morva::Misc
