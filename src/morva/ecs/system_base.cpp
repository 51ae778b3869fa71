/*
 * Forwards a system's requests to its manager and that manager's world. Each goes through
 * Manager(), which throws while no manager is set.
 */
#include "morva/ecs/system_base.h"

#include <stdexcept>

#include "morva/ecs/system_manager.h"

namespace Morva::Ecs {

SystemBase::~SystemBase() = default;

World& SystemBase::GetWorld() const { return Manager().world; }

Filter SystemBase::Q() const {
    const Filter filter = GetWorld().Q();
    // World::Q() has just cleared the shared mask, so the query-wide one must go in after it.
    if (componentMaskThatEffectsAllQueries) filter.SetComponentMask(*componentMaskThatEffectsAllQueries);
    return filter;
}

EntityConstructorFactory SystemBase::C() const { return GetWorld().C(); }

SystemManager& SystemBase::Manager() const {
    if (!systemManager) throw std::logic_error("The system has no manager");
    return *systemManager;
}

SystemBase& SystemBase::GetSystem(const std::type_info& type, Factory create) const {
    return Manager().GetSystem(type, create);
}

}  // namespace Morva::Ecs
