/*
 * Holds the registration list and numbers its types on demand. Replacing the list marks the
 * numbering as stale, and the next Init writes each id through the pointer in its entry. Lookups
 * by id go through NumberOfComponents, which runs Init when needed, and then index the list.
 */
#include "morva/ecs/component_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace Morva::Ecs {
namespace {

// Created on the first call, so it can be used while other statics are still being initialised.
std::vector<ComponentType>& Components() {
    static std::vector<ComponentType> components;
    return components;
}

int pinCount = 0;

void Validate(const std::vector<ComponentType>& types) {
    // Ids start at 1, so a limit of 128 leaves room for 127 types.
    if (std::ssize(types) >= ComponentIdLimit) {
        throw std::length_error(fmt::format("{} component types need a higher ComponentIdLimit", types.size()));
    }
    for (const ComponentType& type : types) {
        if (std::ranges::count(types, type.id, &ComponentType::id) > 1) {
            throw std::invalid_argument(fmt::format("Component type {} is listed twice", type.name));
        }
    }
}

}  // namespace

void TypeManager::SetComponents(std::vector<ComponentType> types) {
    // The same types in the same order pass even while a world exists, as their ids will come out
    // unchanged.
    if (!std::ranges::equal(types, Components(), {}, &ComponentType::id, &ComponentType::id)) {
        Validate(types);
        if (pinCount > 0) throw std::logic_error("The component types cannot change while a world exists");
        // Must run before the list is replaced: a type missing from the new list keeps 0, which is
        // how ComponentId<T>() notices it.
        for (const ComponentType& type : Components()) *type.id = 0;
        Components() = std::move(types);
    }
    ComponentIdManager::Reset();
}

const std::vector<ComponentType>& TypeManager::GetComponentTypes() { return Components(); }

TypeManager::Pin::Pin() { ++pinCount; }

TypeManager::Pin::~Pin() { --pinCount; }

void ComponentIdManager::Init() {
    if (numberOfComponents != -1) return;
    Engine::Log::Info("Number of Components:{}", Components().size());
    numberOfComponents = 1;
    for (const ComponentType& type : Components()) *type.id = numberOfComponents++;
}

void ComponentIdManager::Reset() { numberOfComponents = -1; }

const ComponentType& ComponentIdManager::GetComponentType(int componentId) {
    if (componentId >= NumberOfComponents() || componentId < 1) {
        throw std::out_of_range(fmt::format("No component type has the id {}", componentId));
    }
    return Components()[componentId - 1];
}

PoolFactory ComponentIdManager::GetComponentPoolType(int componentId) {
    return GetComponentType(componentId).createPool;
}

std::string ComponentIdManager::GetComponentNames(std::span<const int> componentIds) {
    std::string names;
    for (const int id : componentIds) {
        if (!names.empty()) names += ',';
        names += GetComponentType(id).name;
    }
    return names;
}

// `id` is a reference so that the test after Init sees the number that Init has just written.
void ComponentIdManager::RequireRegistered(const int& id, std::string_view typeName) {
    Init();
    if (id == 0) throw std::logic_error(fmt::format("{} is not in the list of component types", typeName));
}

}  // namespace Morva::Ecs
