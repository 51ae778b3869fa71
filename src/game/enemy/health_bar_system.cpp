/*
 * LateUpdate first collects the enemies hit in this frame, then creates or renews their bars, and
 * last updates all bars. The map from enemy to bar keeps it to one bar per enemy, and its entry
 * has to go when the bar does.
 */
#include "game/enemy/health_bar_system.h"

#include "game/enemy/enemy.h"
#include "game/gun/bullet.h"

namespace Game::Enemy {

using Morva::EcsScene::GetTransform;

namespace {

constexpr float TrailRate = 2;  // the share of its gap that the trailing bar closes in a second

void ShowHealth(const HealthBarUIComp& bar) {
    const EnemyHealthComp& health = bar.targetEntity.GetComponent<EnemyHealthComp>();
    const float share = static_cast<float>(health.currentHealth) / static_cast<float>(health.maxHealth);
    const float trailing = bar.lerpSlider->NormalizedValue();
    bar.instantSlider->SetNormalizedValue(share);
    // Only a loss is trailed: from 1 toward 0.5, a frame of 0.02 s closes 4% of the gap and gives
    // 0.98. A gain shows at once.
    bar.lerpSlider->SetNormalizedValue(share < trailing ? Engine::Lerp(trailing, share, TrailRate * Time::DeltaTime())
                                                        : share);
}

void Follow(const HealthBarUIComp& bar, Transform& transform) {
    const float height = bar.targetEntity.GetComponent<HasHealthBarComp>().yOffset;
    const Vec3 onScreen =
        Engine::Camera::Main()->WorldToScreenPoint(GetTransform(bar.targetEntity).Position() + Axis::Up * height);
    // A point behind the camera has no usable place on the screen, so the bar is hidden and keeps
    // its old position.
    const bool inFront = onScreen.z > 0 && Engine::IsFinite(onScreen);
    bar.barContainer->SetActive(inFront);
    if (inFront) transform.SetPosition({onScreen.x, onScreen.y, 0});
}

}  // namespace

void HealthBarSystem::LateUpdate() {
    createHealthBarCommands.clear();
    Q().Include<OnBulletHitComp>().For<HasHealthBarComp>([this](Entity enemy, HasHealthBarComp& wants) {
        createHealthBarCommands.push_back({enemy, wants.yOffset});
    });
    Q().For<HealthBarContainerUIComp>([this](HealthBarContainerUIComp& container) {
        for (const CreateHealthBarCommand& command : createHealthBarCommands)
            ShowBarOf(command.targetEntity, container);
    });
    Q().For<HealthBarUIComp, TransformComp>([this](Entity entity, HealthBarUIComp& bar, TransformComp& placed) {
        bar.lifeTimeTimer.Update(Time::DeltaTime());
        // Must come before ShowHealth and Follow, which read components of the target.
        if (bar.lifeTimeTimer.Done() || !bar.targetEntity.IsAlive()) {
            targetToHealthBarMap.erase(bar.targetEntity);
            return entity.Destroy();
        }
        ShowHealth(bar);
        Follow(bar, *placed.transform);
    });
}

void HealthBarSystem::ShowBarOf(Entity enemy, const HealthBarContainerUIComp& container) {
    // For a new enemy the map inserts an empty Entity, which is not alive and so leads on to the
    // creation below.
    Entity& bar = targetToHealthBarMap[enemy];
    if (bar.IsAlive()) return bar.GetComponent<HealthBarUIComp>().lifeTimeTimer.Restart();
    bar = Creation::Instantiate(GetWorld(), container.healthBarPrefab);
    GetTransform(bar).SetParent(container.healthBarContainer, false);
    // Needed before the last pass of LateUpdate, which destroys a bar without a living target.
    bar.GetComponent<HealthBarUIComp>().targetEntity = enemy;
}

}  // namespace Game::Enemy
