/*
 * Recycles entity sets, and empties the pool and two of the scratch arrays when a scene unloads.
 */
#include "game/level/buffers.h"

#include "engine/scene/scene_manager.h"

namespace Game {
namespace {

std::vector<EntitySetPool::EntitySet> pool;

}  // namespace

void Buffers::Init() { Engine::SceneManager::Current().sceneUnloaded.Add(OnSceneUnloaded); }

void Buffers::OnSceneUnloaded(Engine::Scene&) {
    colliders.fill({});
    hits.fill({});
    EntitySetPool::Clear();
}

EntitySetPool::EntitySet EntitySetPool::GetEntitySet() {
    if (pool.empty()) return {};
    EntitySet set = std::move(pool.back());
    pool.pop_back();
    return set;
}

void EntitySetPool::ReleaseEntitySet(EntitySet set) {
    // Emptied on return, so GetEntitySet can hand a pooled set out as it is; move then spares a
    // copy.
    set.clear();
    pool.push_back(std::move(set));
}

void EntitySetPool::Clear() { pool.clear(); }

}  // namespace Game
