// What a level says about where enemies may appear, and which ones.
#pragma once

#include "engine/render/renderer.h"
#include "game/vocabulary.h"

namespace Game::Enemy {

/// A box of walkable ground; its object's position is the centre of its bottom.
struct SpawnCellComp : IComponent {
    Vec3 size;
    Engine::Vec3i visibilityPointDimensions;
    int visibilityPointCount = 0;
    ENGINE_FIELDS(SpawnCellComp, size)
};

/// In the editor, a green wire box of the cell's size on its ground centre.
void DrawSpawnCellGizmo(Vec3 groundCenter, Vec3 size);

struct SpawnCellSerialized : SerializedComponent<SpawnCellComp> {
    void OnDrawGizmos() override { DrawSpawnCellGizmo(GetTransform().Position(), component.size); }
};

/// Exactly one in each level.
struct SpawnSettingsMono : Engine::Behaviour {
    // Cells between these ground distances are preferred. An enemy nearer than the first is never teleported.
    float minDistanceToPlayer = 0;
    float maxDistanceToPlayer = 0;
    float timeToTeleport = 0;               // seconds out of view
    float visibilityPointsSubCellSize = 1;  // metres between a cell's sample points
    ENGINE_FIELDS(SpawnSettingsMono, minDistanceToPlayer, maxDistanceToPlayer, timeToTeleport,
                  visibilityPointsSubCellSize)
};

/// On a wave's timed event: a group appears when the event starts, and the event is done when all of it is dead.
struct EnemySpawnerComp : IComponent {
    int numberOfEnemies = 0;
    std::vector<Entity> spawnedEnemies;
    ENGINE_FIELDS(EnemySpawnerComp, numberOfEnemies)
};

struct EnemySpawnerSerialized : SerializedComponent<EnemySpawnerComp> {};

struct PrefabListEntry {
    Ref<GameObject> prefab;
    int count = 0;
    ENGINE_FIELDS(PrefabListEntry, prefab, count)
};

/// The group's mix, as a pattern that repeats: (A, 2), (B, 1) gives A, A, B, A, A, B and so on.
struct EnemyPrefabListComp : IComponent {
    std::vector<PrefabListEntry> entries;
    ENGINE_FIELDS(EnemyPrefabListComp, entries)

    /// None for a mix that is empty.
    Ref<GameObject> GetPrefab(int idx) const;
};

struct EnemyPrefabListSerialized : SerializedComponent<EnemyPrefabListComp> {};

/// An enemy that stays out of view and far away is brought nearer.
struct TeleportComp : IComponent {
    Ref<Engine::Renderer> meshRenderer;
    float notVisibleTimer = 0;  // seconds
    ENGINE_FIELDS(TeleportComp, meshRenderer)
};

struct TeleportSerialized : SerializedComponent<TeleportComp> {};

}  // namespace Game::Enemy
