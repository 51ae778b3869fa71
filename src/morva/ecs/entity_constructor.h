// Callbacks that run once on each entity bound from a scene object: `world.C().For<A>([](A& a) { ... })`.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "morva/ecs/entity.h"

namespace Morva::Ecs {

template <class Iterator, class... Ts>
class EntityConstructor final : public IEntityConstructor {
public:
    explicit EntityConstructor(Iterator iterator) : iterator(std::move(iterator)) {}

    void Construct(Archetype& archetype, int entryIdx) override {
        if constexpr (std::is_invocable_v<Iterator&, Ts&...>) {
            iterator((*archetype.GetComponentPool<Ts>())[entryIdx]...);
        } else {
            iterator(Entity(archetype.entities[entryIdx]), (*archetype.GetComponentPool<Ts>())[entryIdx]...);
        }
    }

private:
    Iterator iterator;
};

class EntityConstructorFactory {
public:
    explicit EntityConstructorFactory(World& world) : world(world) {}

    /// Attaches `iterator(Ts&...)` or `iterator(Entity, Ts&...)`, for the life of the world, to every present and
    /// future archetype that has `Ts` and the types of this factory's earlier calls. Only ConstructNewEntity runs it:
    /// adding a component does not.
    template <class... Ts, class Iterator>
    void For(Iterator iterator) {
        static_assert(sizeof...(Ts) > 0, "Name the component types: For<A>(...)");
        (componentMask.Include<Ts>(), ...);
        Attach(std::unique_ptr<IEntityConstructor>(new EntityConstructor<Iterator, Ts...>(std::move(iterator))));
    }

private:
    void Attach(std::unique_ptr<IEntityConstructor> constructor);

    ComponentMask componentMask;
    World& world;
};

}  // namespace Morva::Ecs
