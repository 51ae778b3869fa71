// The systems of one world, each made on the first request for its type.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "morva/ecs/system_base.h"

namespace Morva::Ecs {

class SystemManager {
public:
    explicit SystemManager(World& world);
    SystemManager(const SystemManager&) = delete;
    /// The newest system goes first.
    ~SystemManager();

    /// Throws std::bad_cast when Add has stored something else under T.
    template <class T>
    T& Get() {
        return dynamic_cast<T&>(GetSystem(typeid(T), &SystemBase::Create<T>));
    }

    /// Announces the system, then stores it. When a listener throws or the type is taken, the system is dropped.
    SystemBase& Add(std::unique_ptr<SystemBase> system, std::type_index type);

    World& world;
    /// The system has its manager, but is not stored yet: a listener must not request its type.
    Engine::Event<SystemBase&> onNewSystem;

private:
    friend class SystemBase;

    SystemBase& GetSystem(const std::type_info& type, SystemBase::Factory create);

    std::unordered_map<std::type_index, SystemBase*> systems;
    std::vector<std::unique_ptr<SystemBase>> owned;  // in the order they were stored
};

}  // namespace Morva::Ecs
