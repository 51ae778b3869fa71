/*
 * Draws a spawn cell's box in the editor and picks which prefab stands at a given place in a
 * group's repeating mix.
 */
#include "game/enemy/spawning.h"

#include "engine/render/gizmos.h"

namespace Game::Enemy {

void DrawSpawnCellGizmo(Vec3 groundCenter, Vec3 size) {
    Engine::Gizmos::SetColor(Engine::Colors::Green);
    Engine::Gizmos::DrawWireCube(groundCenter + Axis::Up * (size.y / 2), size);
}

Ref<GameObject> EnemyPrefabListComp::GetPrefab(int idx) const {
    int64_t patternLength = 0;
    for (const PrefabListEntry& entry : entries) patternLength += std::max(entry.count, 0);
    if (patternLength == 0 || idx < 0) return nullptr;

    int64_t slot = idx % patternLength;
    // Uses up the counts in list order until the slot drops below zero: for (A, 2), (B, 1), index
    // 5 gives slot 2, then 0, then -1, so B.
    const auto reaches = [&slot](const PrefabListEntry& entry) { return (slot -= std::max(entry.count, 0)) < 0; };
    return std::ranges::find_if(entries, reaches)->prefab;
}

}  // namespace Game::Enemy
