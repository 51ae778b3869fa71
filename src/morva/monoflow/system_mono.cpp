/*
 * Forwards a system's access to world and fellow systems to its manager.
 */
#include "morva/monoflow/system_mono.h"

#include "morva/monoflow/system_manager_mono.h"

namespace Morva::MonoFlow {

Ecs::World& SystemMono::GetWorld() const { return systemManager->GetWorld(); }

Ecs::Filter SystemMono::Q() const {
    const Ecs::Filter filter = GetWorld().Q();
    // The mask reaches only queries made through this method, not those made on the world
    // directly.
    if (componentMaskThatEffectsAllQueries) filter.SetComponentMask(*componentMaskThatEffectsAllQueries);
    return filter;
}

SystemMono* SystemMono::FindSystem(const Engine::TypeInfo& type) const { return systemManager->FindSystem(type); }

}  // namespace Morva::MonoFlow
