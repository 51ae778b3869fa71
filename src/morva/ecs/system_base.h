// The base of all systems, with everything that a system needs to work on its world.
#pragma once

#include <memory>
#include <typeinfo>

#include "morva/ecs/entity.h"
#include "morva/ecs/entity_constructor.h"
#include "morva/ecs/filter.h"

namespace Engine {
struct TypeInfo;
}  // namespace Engine

namespace Morva::Ecs {

class SystemManager;

/// There is no common update: a scene's driver calls each system's own methods, in the order it wants. The functions
/// here throw until the system has a manager, so a constructor cannot use them.
class SystemBase {
public:
    virtual ~SystemBase();

    World& GetWorld() const;
    /// Starts a filter, from the query-wide mask if there is one.
    Filter Q() const;
    EntityConstructorFactory C() const;

    /// Another system of the same manager.
    template <class T>
    T& Get() const {
        return dynamic_cast<T&>(GetSystem(typeid(T), &Create<T>));
    }

    SystemManager* systemManager = nullptr;
    /// The field list of the system's type, when the type has one; set as the manager makes it. Null otherwise.
    const Engine::TypeInfo& (*fieldList)() = nullptr;
    /// Not owned; read at each Q().
    const ComponentMask* componentMaskThatEffectsAllQueries = nullptr;

protected:
    SystemBase() = default;

private:
    friend class SystemManager;
    using Factory = std::unique_ptr<SystemBase> (*)();

    template <class T>
    static std::unique_ptr<SystemBase> Create() {
        std::unique_ptr<SystemBase> system(new T());
        // Through the list's own accessor: this layer does not include the field lists.
        if constexpr (requires { T::template FieldListTable<T>(); }) system->fieldList = &T::template FieldListTable<T>;
        return system;
    }

    SystemManager& Manager() const;
    SystemBase& GetSystem(const std::type_info& type, Factory create) const;
};

}  // namespace Morva::Ecs
