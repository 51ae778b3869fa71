/*
 * Gathers the positions of all enemies once per frame, then lets every indicator judge them
 * against its own distance. An enemy counts when it is within that distance of the player and the
 * main camera sees none of its sample heights. Both arrows are set each time, so they go out again
 * without further bookkeeping.
 */
#include "game/enemy/enemy_indicator_system.h"

#include "engine/render/camera.h"
#include "game/enemy/enemy.h"
#include "game/player/player_state_singleton.h"
#include "morva/core/scene_extensions.h"

namespace Game::Enemy {

void EnemyIndicatorSystem::Update() {
    enemyPositions.clear();
    Q().Include<EnemyComp>().For<TransformComp>(
        [this](TransformComp& placed) { enemyPositions.push_back(placed.transform->Position()); });
    Q().For<EnemyIndicatorUIComp>([this](EnemyIndicatorUIComp& indicator) { Light(indicator); });
}

void EnemyIndicatorSystem::Light(const EnemyIndicatorUIComp& indicator) const {
    const Vec3 playerPos = PlayerStateSingleton::Instance().playerPos;
    const Engine::Camera& camera = *Engine::Camera::Main();
    bool left = false;
    bool right = false;
    for (const Vec3& enemy : enemyPositions) {
        if (glm::distance(enemy, playerPos) > indicator.showIndicatorDistance) continue;
        const auto isSeenAt = [&](float height) {
            return Morva::Core::MorCanSeePoint(camera, enemy + Axis::Up * height);
        };
        if (std::ranges::any_of(EnemyHeightsForVisibilityCheck, isSeenAt)) continue;
        // Not by the viewport's x, which is mirrored behind the camera.
        const float sideways = glm::dot(enemy - camera.GetTransform().Position(), camera.GetTransform().Right());
        (sideways < 0 ? left : right) = true;
    }
    indicator.leftIndicator->SetActive(left);
    indicator.rightIndicator->SetActive(right);
}

}  // namespace Game::Enemy
