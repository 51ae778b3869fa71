// The entity handle as a value. To call its component operations, include entity.h.
#pragma once

#include <compare>
#include <cstddef>
#include <string>

namespace Morva::Ecs {

class World;

struct EntityId {
    int idx = 0;
    int generationId = 0;

    auto operator<=>(const EntityId&) const = default;  // NOLINT(modernize-use-nullptr): the check misreads it
};

/// Must not be used after its world is gone. Equality, order and hash ignore the world.
class Entity {
public:
    /// Not the same as a default handle, though neither is alive.
    static const Entity Null;

    constexpr Entity() = default;
    constexpr Entity(World* world, int idx, int generationId) : id{idx, generationId}, world(world) {}

    bool IsAlive() const;
    bool IsNull() const { return id == Null.id; }

    // These five throw for a handle without a world. During a pass, Destroy, AddComponent and RemoveComponent take
    // effect when the outermost pass ends.

    /// Does nothing when the entity is no longer alive.
    void Destroy() const;
    /// Overwrites a component that the entity already has.
    template <class T>
    void AddComponent(T componentValue = T()) const;
    template <class T>
    void RemoveComponent() const;
    /// Throws when there is none. Take the reference anew after a structural change.
    template <class T>
    T& GetComponent() const;
    template <class T>
    bool HasComponent() const;

    bool operator==(const Entity& other) const { return id == other.id; }
    std::strong_ordering operator<=>(const Entity& other) const { return id <=> other.id; }
    int GetHashCode() const { return static_cast<int>(static_cast<unsigned>(id.idx) * 397u) ^ id.generationId; }
    std::string ToString() const;

    EntityId id;
    World* world = nullptr;

private:
    World& RequireWorld() const {
        if (!world) FailWithoutWorld();
        return *world;
    }

    [[noreturn]] void FailWithoutWorld() const;
};

inline constexpr Entity Entity::Null{nullptr, -1, -1};

}  // namespace Morva::Ecs

template <>
struct std::hash<Morva::Ecs::Entity> {
    size_t operator()(const Morva::Ecs::Entity& entity) const noexcept { return entity.GetHashCode(); }
};
