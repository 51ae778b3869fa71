/*
 * Finds places for enemies where the player cannot see them appear. Awake covers each spawn cell
 * with a grid of points, all kept in one flat list of which a cell knows its start and count.
 * Every Update tests these points against the camera and ranks the hidden cells first, because the
 * spawn events and the teleports that follow draw from the resulting candidates.
 */
#include "game/enemy/spawn_system.h"

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "game/enemy/enemy_movement_system.h"
#include "game/level/buffers.h"
#include "game/level/position_utils.h"
#include "game/player/player_state_singleton.h"
#include "game/wave/wave.h"

namespace Game::Enemy {

using PositionUtils::GroundDistance;

namespace {

constexpr float SampleHeight = 0.1f;        // metres above the ground, so that the floor hides no point
constexpr float MaxPointsPerCell = 100000;  // more is a mistake in the content

// A cell behind cover, where the player is looking, beats one that is merely out of view.
constexpr int OutOfViewScore = 1;
constexpr int BehindCoverScore = 11;
// Bonuses add up to at most 10, so an unseen cell with both reaches 1 + 5 + 5 = 11, level with a
// covered cell that has none. Distance then decides.
constexpr int SameHeightBonus = 5;
constexpr int GoodDistanceBonus = 5;  // only at the same height
constexpr float SameHeight = 1;       // metres

// Spreads the points evenly at random over one cell's floor. The size is flat here: its y is the
// extent along the world's z. Nothing keeps two points apart.
void Scatter(const SpawnCell& cell, std::span<Vec3> results) {
    for (Vec3& point : results) {
        const float alongX = Engine::Random().Range(-0.5f, 0.5f);
        const float alongZ = Engine::Random().Range(-0.5f, 0.5f);
        point = cell.groundCenter + Vec3(cell.size.x * alongX, 0, cell.size.y * alongZ);
    }
}

}  // namespace

void SpawnSystem::Awake() {
    // Comes first, since AddCell reads the spacing from it.
    spawnSettings = Engine::FindObjectOfType<SpawnSettingsMono>();
    Q().For<SpawnCellComp, TransformComp>(
        [this](SpawnCellComp& cell, TransformComp& placed) { AddCell(cell, placed.transform->Position()); });
    // One result per point, at the same index, so it is sized after the last cell has been added.
    cellVisibilitySubPointVisibilities.resize(cellVisibilitySubPoints.size());
}

void SpawnSystem::AddCell(SpawnCellComp& cell, Vec3 groundCenter) {
    const float spacing = spawnSettings->visibilityPointsSubCellSize;
    // The extra point closes the grid at the far side: a size of 4 at a spacing of 1.5 gives 3 + 1
    // points, at 0, 1.5, 3 and 4.5. The last may lie beyond the edge.
    const Vec3 counts = glm::ceil(cell.size / spacing) + 1.0f;
    // Checked as floats, before the conversion to int could overflow. The negated form also
    // catches NaN, and a spacing of 0 fails because the count becomes infinite or NaN.
    if (!(std::min({counts.x, counts.y, counts.z}) >= 1 && counts.x * counts.y * counts.z <= MaxPointsPerCell)) {
        throw std::out_of_range("A spawn cell's size does not suit visibilityPointsSubCellSize");
    }
    const Engine::Vec3i dimensions = cell.visibilityPointDimensions = counts;
    cell.visibilityPointCount = dimensions.x * dimensions.y * dimensions.z;
    // Added before its points, so that the list's current size is the index of the cell's first
    // one.
    cells.push_back({groundCenter,
                     {cell.size.x, cell.size.z},
                     static_cast<int>(cellVisibilitySubPoints.size()),
                     cell.visibilityPointCount});

    const Vec3 corner = groundCenter + Vec3(-cell.size.x / 2, SampleHeight, -cell.size.z / 2);
    for (int i = 0; i < dimensions.x; ++i) {
        for (int j = 0; j < dimensions.y; ++j) {
            for (int k = 0; k < dimensions.z; ++k) cellVisibilitySubPoints.push_back(corner + Vec3(i, j, k) * spacing);
        }
    }
}

void SpawnSystem::Update() {
    const Vec3 playerPos = PlayerStateSingleton::Instance().playerPos;
    RankCells(playerPos);
    RunSpawnEvents();
    TeleportStragglers(playerPos);
}

void SpawnSystem::RankCells(Vec3 playerPos) {
    VisibilityChecker::CheckVisibility(cellVisibilitySubPoints, cellVisibilitySubPointVisibilities,
                                       *Engine::Camera::Main());
    preCandidateCells.clear();
    for (const SpawnCell& cell : cells) {
        if (const auto rated = Rate(cell, playerPos)) preCandidateCells.push_back(*rated);
    }
    // The negated score puts the highest first in an ascending sort; among equals the nearer cell
    // wins.
    std::ranges::sort(preCandidateCells, {}, [](const PreCandidateCell& rated) {
        return std::pair(-rated.score, rated.groundDistanceToPlayer);
    });

    spawnCandidateCells.Clear();
    teleportCandidateCells.Clear();
    for (const PreCandidateCell& rated : HiddenCells().first(std::min(MaxCandidates, preCandidateCells.size()))) {
        spawnCandidateCells.Add(rated.cell, 1);
        teleportCandidateCells.Add(rated.cell, 1);
    }
}

std::optional<PreCandidateCell> SpawnSystem::Rate(const SpawnCell& cell, Vec3 playerPos) const {
    int score = OutOfViewScore;
    for (const PointVisibility& point : std::span(cellVisibilitySubPointVisibilities)
                                            .subspan(cell.visibilityPointStartIdx, cell.visibilityPointCount)) {
        // A point outside the view says nothing against the cell. A single one in plain view rules
        // the whole cell out, and one in view but obstructed is enough for the cover score.
        if (!point.isVisibleByCamera) continue;
        if (!point.isObstructed) return std::nullopt;
        score = BehindCoverScore;
    }
    const float distance = GroundDistance(cell.groundCenter, playerPos);
    if (std::abs(cell.groundCenter.y - playerPos.y) < SameHeight) {
        score += SameHeightBonus;
        if (distance > spawnSettings->minDistanceToPlayer && distance < spawnSettings->maxDistanceToPlayer)
            score += GoodDistanceBonus;
    }
    return PreCandidateCell{cell, score, distance};
}

void SpawnSystem::RunSpawnEvents() {
    Q().For<WaveTimedEventComp, EnemyPrefabListComp, EnemySpawnerComp>(
        [this](WaveTimedEventComp& event, EnemyPrefabListComp& mix, EnemySpawnerComp& spawner) {
            if (event.startedThisFrame) spawner.spawnedEnemies = SpawnGroup(mix, spawner.numberOfEnemies);
            // An empty group has no living enemy, so an event whose group was left out is done at
            // once instead of holding on forever. The check for started or ended keeps an event
            // that is still to come from passing the same way.
            if ((event.started || event.ended) && std::ranges::none_of(spawner.spawnedEnemies, &Entity::IsAlive))
                event.done = true;
        });
}

std::vector<Entity> SpawnSystem::SpawnGroup(const EnemyPrefabListComp& mix, int count) {
    std::vector<Entity> group;
    if (count <= 0) return group;
    // The positions go through a shared buffer of fixed size, which limits the group. Ruling out a
    // level without cells here also keeps GetRandomSpawnPos from throwing.
    const char* problem = count > Buffers::Size ? "it is too large"
                          : !mix.GetPrefab(0)   ? "its mix is empty"
                          : cells.empty()       ? "the level has no spawn cell"
                                                : nullptr;
    if (problem) {
        Engine::Log::Error("A group of {} enemies is left out: {}", count, problem);
        return group;
    }

    const std::span<Vec3> positions = std::span(Buffers::positions).first(count);
    GetRandomSpawnPos(positions);
    for (int idx = 0; idx < count; ++idx)
        group.push_back(Creation::Instantiate(GetWorld(), mix.GetPrefab(idx), positions[idx], Quat()));
    return group;
}

void SpawnSystem::TeleportStragglers(Vec3 playerPos) {
    const auto view = Engine::Camera::Main()->FrustumPlanes();
    Q().For<TeleportComp, EnemyMovementComp, TransformComp>(
        [&](TeleportComp& teleport, EnemyMovementComp& movement, TransformComp& placed) {
            const float distance = GroundDistance(placed.transform->Position(), playerPos);
            if (Engine::TestPlanesAABB(view, teleport.meshRenderer->GetBounds())) {
                // Being seen starts the wait anew. Out of view but close to the player, the timer
                // merely stands still.
                teleport.notVisibleTimer = 0;
            } else if (distance > spawnSettings->minDistanceToPlayer) {
                teleport.notVisibleTimer += Time::DeltaTime();
            }
            if (teleport.notVisibleTimer <= spawnSettings->timeToTeleport) return;

            // Reset even if no move follows, so a failed try waits the full time again.
            teleport.notVisibleTimer = 0;
            Vec3 point;
            // The move must bring the enemy closer: from 40 m away, a point at 45 m is refused.
            if (!GetRandomTeleportPos({&point, 1}) || GroundDistance(point, playerPos) >= distance) return;
            placed.transform->SetPosition(point);
            movement.agent->Warp(point);
            // Or the next drop would go on from where an interrupted one was.
            movement.fallTimer = Timer();
        });
}

void SpawnSystem::GetRandomSpawnPos(std::span<Vec3> results) {
    // The whole group lands in one cell.
    if (!spawnCandidateCells.IsEmpty()) return Scatter(spawnCandidateCells.PickRandom(), results);
    if (cells.empty()) throw std::logic_error("The level has no spawn cell");
    const Vec3 playerPos = PlayerStateSingleton::Instance().playerPos;
    // With no hidden cell, the one farthest from the player has to do, as a spawn cannot be put
    // off.
    Scatter(std::ranges::max(cells, {},
                             [&](const SpawnCell& cell) { return GroundDistance(cell.groundCenter, playerPos); }),
            results);
}

bool SpawnSystem::GetRandomTeleportPos(std::span<Vec3> results) {
    // A teleport can wait, so there is no fallback, and the results stay untouched.
    if (teleportCandidateCells.IsEmpty()) return false;
    Scatter(teleportCandidateCells.PickRandom(), results);
    return true;
}

}  // namespace Game::Enemy
