// Gives the program's component types their ids: 1 to N, in the order of the list that the program hands in.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/type_name.h"
#include "morva/ecs/component.h"
#include "morva/ecs/component_pool.h"

namespace Morva::Ecs {

/// Ids stay below this, so that a set of them needs no allocation. At 128 a set is 16 bytes and an entity's slot 32,
/// two to a cache line, and the game's list has room to grow. Raise it in steps of 64.
inline constexpr int ComponentIdLimit = 128;
static_assert(ComponentIdLimit % 64 == 0, "bit sets are kept in blocks of 64 bits");

template <class T>
struct ComponentInfo {
    /// 0 before the registry initialises, and for a type that is not in the list. ComponentId<T>() checks for both.
    static inline int id = 0;
};

using PoolFactory = std::unique_ptr<IComponentPool> (*)();

/// One entry of the registration list.
struct ComponentType {
    std::string_view name;  // without namespaces
    int* id;
    PoolFactory createPool;
};

template <class T>
std::unique_ptr<IComponentPool> CreateComponentPool() {
    static_assert(std::is_base_of_v<IComponent, T>, "A component derives from IComponent");
    return std::unique_ptr<IComponentPool>(new ComponentPool<T>);
}

/// The registration list of the given types, in id order.
template <class... Ts>
std::vector<ComponentType> ComponentTypes() {
    return {ComponentType{Engine::TypeName<Ts>(), &ComponentInfo<Ts>::id, &CreateComponentPool<Ts>}...};
}

class TypeManager {
public:
    /// Replaces the list and resets the registry; hooks stay installed. Throws for a type listed twice, for too many
    /// types, and for a different list while a world exists.
    static void SetComponents(std::vector<ComponentType> types);
    static const std::vector<ComponentType>& GetComponentTypes();

    /// Keeps the list from changing for as long as it lives. Every world holds one.
    class Pin {
    public:
        Pin();
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;
        ~Pin();
    };
};

/// Initialises itself on first need.
class ComponentIdManager {
public:
    /// N + 1: the length of a table that is indexed by id.
    static int NumberOfComponents() {
        if (numberOfComponents < 0) [[unlikely]]
            Init();
        return numberOfComponents;
    }

    static void Init();
    /// Back to not initialised. The list and the types' ids stay.
    static void Reset();

    /// These three throw std::out_of_range for an id outside 1..N.
    static const ComponentType& GetComponentType(int componentId);
    static PoolFactory GetComponentPoolType(int componentId);
    static std::string GetComponentNames(std::span<const int> componentIds);

    /// Initialises, and then throws std::logic_error if `id` is still 0.
    [[gnu::cold]] static void RequireRegistered(const int& id, std::string_view typeName);

private:
    static inline int numberOfComponents = -1;
};

/// Throws for a type that is not in the registration list.
template <class T>
int ComponentId() {
    if (ComponentInfo<T>::id == 0) [[unlikely]] {
        constexpr std::string_view Name = Engine::FullTypeName<T>();
        ComponentIdManager::RequireRegistered(ComponentInfo<T>::id, Name);
    }
    return ComponentInfo<T>::id;
}

}  // namespace Morva::Ecs
