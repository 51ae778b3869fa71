// Finds and visits entities by their components: `world.Q().Include<A>().For<B>([](B& b) { ... })`.
#pragma once

#include <span>
#include <type_traits>

#include "morva/ecs/entity.h"
#include "morva/ecs/query.h"

namespace Morva::Ecs {

namespace FilterExtensions {

/// The mask of every filter: Q() clears it.
inline constinit ComponentMask cachedComponentMask;

/// Start-up hook: clears the scratch mask.
void Init();

}  // namespace FilterExtensions

/// Use a filter in the statement that makes it: all filters share one scratch mask, which the next Q() clears.
class Filter {
public:
    /// Clears the mask.
    Filter(World& world, ComponentMask& componentMask) : componentMask(&componentMask), world(&world) {
        componentMask = {};
    }

    void SetComponentMask(const ComponentMask& mask) const { componentMask->Set(mask); }

    template <class... Ts>
    Filter Include() const {
        (componentMask->Include<Ts>(), ...);
        return *this;
    }

    Query& GetQuery() const { return world->GetQuery(*componentMask); }

    /// A pass: includes `Ts`, then calls `iterator(Ts&...)` or `iterator(Entity, Ts&...)` for each match, archetypes
    /// in creation order and rows upwards. Entities that appear meanwhile are not visited. An exception ends the pass,
    /// and reaches the caller after the recorded changes are applied.
    template <class... Ts, class Iterator>
    Filter For(Iterator&& iterator) const {
        static_assert(std::is_invocable_v<Iterator&, Ts&...> || std::is_invocable_v<Iterator&, Entity, Ts&...>,
                      "The callback of For<A, B> takes (A&, B&) or (Entity, A&, B&)");
        static constinit QueryCache cache;
        Include<Ts...>();
        Pass pass(*world, world->GetQuery(*componentMask, cache));
        for (int i = 0; i < pass.archetypeCount; ++i) {
            Archetype& archetype = *pass.query.archetypes[i];
            const int rows = pass.query.archetypeEntityNumberBuffer[i];
            if (rows > 0) VisitRows(iterator, archetype, rows, *archetype.GetIncludedPool<Ts>()...);
        }
        pass.End();
        return *this;
    }

    int NumberOfEntities() const;
    bool IsEmpty() const;
    /// Copies matches, in pass order, until `results` is full. Returns how many.
    int GetEntities(std::span<Entity> results) const;
    /// The first match, or else a default handle, which is not alive.
    Entity Singleton() const;

    /// Includes T. Empty when nothing matches.
    template <class T>
    ComponentRef<T> Singleton() const {
        const Archetype* archetype = Include<T>().FirstOccupiedArchetype();
        return {archetype ? archetype->GetComponentPool<T>() : nullptr, 0};
    }

    /// From every match; does not include T itself.
    template <class T>
    void RemoveComponentAll() const {
        For([](Entity entity) { entity.RemoveComponent<T>(); });
    }

    ComponentMask* componentMask;
    World* world;

private:
    /// Holds the world's lock, and fixes which rows are visited.
    class Pass {
    public:
        Pass(World& world, Query& query)
            : query(query), archetypeCount(static_cast<int>(query.archetypes.size())), lockedWorld(&world) {
            world.LockComponentOperations();
            for (int i = 0; i < archetypeCount; ++i) {
                query.archetypeEntityNumberBuffer[i] = query.archetypes[i]->entities.numberOfItems;
            }
        }
        Pass(const Pass&) = delete;
        ~Pass() {
            if (lockedWorld) EndAfterFailure();
        }

        /// Apart from the destructor, because applying the recorded changes may throw.
        void End() { std::exchange(lockedWorld, nullptr)->UnlockComponentOperation(); }

        Query& query;
        const int archetypeCount;

    private:
        void EndAfterFailure() noexcept;

        World* lockedWorld;
    };

    /// A function of its own: among the calls that For makes, the compiler keeps the callback's constants in memory.
    template <class Iterator, class... Ts>
    [[gnu::noinline]] static void VisitRows(Iterator& iterator, Archetype& archetype, int rows,
                                            ComponentPool<Ts>&... pools) {
        for (int first = 0; first < rows; first += RowsPerChunk) {
            const int count = rows - first < RowsPerChunk ? rows - first : RowsPerChunk;
            VisitChunk(iterator, archetype, first, count, &pools.RowInStorage(first)...);
        }
    }

    template <class Iterator, class... Ts>
    static void VisitChunk(Iterator& iterator, Archetype& archetype, int firstRow, int count, Ts*... columns) {
        for (int i = 0; i < count; ++i) {
            if constexpr (std::is_invocable_v<Iterator&, Ts&...>) {
                iterator(columns[i]...);
            } else {
                // A copy, looked up for each row: unlike the columns, the entity list moves when it grows.
                iterator(Entity(archetype.entities[firstRow + i]), columns[i]...);
            }
        }
    }

    Archetype* FirstOccupiedArchetype() const;
};

inline Filter World::Q() { return {*this, FilterExtensions::cachedComponentMask}; }

}  // namespace Morva::Ecs
