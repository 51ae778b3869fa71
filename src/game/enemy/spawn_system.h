// Brings enemies into the level where the player cannot see it happen.
#pragma once

#include "game/enemy/spawning.h"
#include "game/enemy/visibility_checker.h"
#include "morva/core/bucket.h"

namespace Game::Enemy {

struct SpawnCell {
    Vec3 groundCenter;
    Vec2 size;  // along x and z
    int visibilityPointStartIdx = 0;
    int visibilityPointCount = 0;
};

struct PreCandidateCell {
    SpawnCell cell;
    int score = 0;
    float groundDistanceToPlayer = 0;
};

class SpawnSystem : public SystemBase {
public:
    /// Takes the level's cells; moving one afterwards has no effect.
    void Awake();
    void Update();

    /// Fills `results` with points of one of the best hidden cells. When none is hidden, of the farthest cell.
    void GetRandomSpawnPos(std::span<Vec3> results);
    /// False, and nothing written, when no cell is hidden.
    bool GetRandomTeleportPos(std::span<Vec3> results);

    /// The cells that are hidden in this frame, the best first.
    std::span<const PreCandidateCell> HiddenCells() const { return preCandidateCells; }

private:
    static constexpr size_t MaxCandidates = 5;

    void AddCell(SpawnCellComp& cell, Vec3 groundCenter);
    void RankCells(Vec3 playerPos);
    std::optional<PreCandidateCell> Rate(const SpawnCell& cell, Vec3 playerPos) const;
    void RunSpawnEvents();
    std::vector<Entity> SpawnGroup(const EnemyPrefabListComp& mix, int count);
    void TeleportStragglers(Vec3 playerPos);

    Morva::Core::Bucket<SpawnCell> spawnCandidateCells;
    Morva::Core::Bucket<SpawnCell> teleportCandidateCells;
    std::vector<PreCandidateCell> preCandidateCells;
    std::vector<SpawnCell> cells;
    std::vector<Vec3> cellVisibilitySubPoints;
    std::vector<PointVisibility> cellVisibilitySubPointVisibilities;
    Ref<SpawnSettingsMono> spawnSettings;
};

}  // namespace Game::Enemy
