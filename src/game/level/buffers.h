// Scratch space that any system may use within one call, in place of allocating.
#pragma once

#include <unordered_set>

#include "engine/physics/physics.h"
#include "game/vocabulary.h"

namespace Game {

struct Buffers {
    static constexpr int Size = 1024;

    static inline std::array<Ref<Engine::Collider>, Size> colliders;
    static inline std::array<Engine::RaycastHit, Size> hits;
    static inline std::array<Entity, Size> entities;
    static inline std::array<Vec3, Size> positions;
    static inline std::array<Vec2, Size> positions2D;

    /// Has OnSceneUnloaded called from now on.
    static void Init();
    static void OnSceneUnloaded(Engine::Scene& scene);
};

namespace EntitySetPool {

using EntitySet = std::unordered_set<Entity>;

/// An empty one.
EntitySet GetEntitySet();
void ReleaseEntitySet(EntitySet set);
void Clear();

}  // namespace EntitySetPool
}  // namespace Game
