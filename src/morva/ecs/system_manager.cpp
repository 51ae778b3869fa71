/*
 * Makes systems on demand and owns them. On a miss, GetSystem creates the system and sets its
 * manager, then Add announces and stores it, so that later requests find the same object.
 */
#include "morva/ecs/system_manager.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Morva::Ecs {

SystemManager::SystemManager(World& world) : world(world) {}

SystemManager::~SystemManager() {
    while (!owned.empty()) owned.pop_back();
}

SystemBase& SystemManager::Add(std::unique_ptr<SystemBase> system, std::type_index type) {
    // A copy, so that a listener that is removed meanwhile still hears of this system.
    const Engine::Event<SystemBase&> listeners = onNewSystem;
    // A listener may request other types here; those are stored before this system and therefore
    // destroyed after it.
    listeners(*system);

    if (!systems.emplace(type, system.get()).second) {
        throw std::logic_error(fmt::format("A system of type {} is already stored", type.name()));
    }
    return *owned.emplace_back(std::move(system));
}

SystemBase& SystemManager::GetSystem(const std::type_info& type, SystemBase::Factory create) {
    if (const auto found = systems.find(type); found != systems.end()) return *found->second;
    std::unique_ptr<SystemBase> system = create();
    system->systemManager = this;
    return Add(std::move(system), type);
}

}  // namespace Morva::Ecs
