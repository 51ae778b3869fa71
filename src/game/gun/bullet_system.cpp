/*
 * Moves each bullet by one frame's step, or ends it when something stops it. Hits on listeners go
 * into the shared hit table, and the entity that was hit gets a marker component by which other
 * systems can query for it. Table and markers last until the next update, so readers must run
 * before that.
 */
#include "game/gun/bullet_system.h"

#include "engine/physics/physics.h"
#include "game/enemy/enemy.h"
#include "game/level/level_state.h"

namespace Game {

using Morva::EcsScene::MorGetEntity;

namespace {

/// The object of a destroyed entity stays until the end of the frame, and bullets pass through it.
bool StopsBullets(const Engine::Collider& collider) {
    const Entity entity = MorGetEntity(collider);
    // A collider without an entity stops bullets too.
    return entity.IsNull() || entity.IsAlive();
}

}  // namespace

void BulletSystem::Update() {
    hitTable->ClearHits();
    Q().Include<OnBulletHitComp>().RemoveComponentAll<OnBulletHitComp>();
    Q().For<BulletComp, TransformComp>([this](Entity entity, BulletComp& bullet, TransformComp& placed) {
        Fly(entity, bullet.settings, *placed.transform);
    });
    // One sound for an enemy, however many bullets hit it.
    Q().Include<EnemyComp, OnBulletHitComp>().For([this](Entity enemy) {
        // The marker is added only after a hit was recorded, so GetHits finds an entry and front()
        // exists.
        const Vec3 point = hitTable->GetHits(enemy).front().hitPoint;
        Creation::InstantiatePooled(GetWorld(), PrefabReferences::Instance().bulletEnemyHitSoundPrefab, point, {});
    });
}

void BulletSystem::Fly(Entity bullet, const BulletSettings& settings, Transform& transform) {
    const Engine::Ray flight{transform.Position(), transform.Forward()};
    const float step = settings.speed * Time::DeltaTime();
    const std::optional<BulletHit> hit = FindHit(settings, flight, step);
    if (!hit) return transform.SetLocalPosition(flight.GetPoint(step));

    const Entity target = MorGetEntity(*hit->collider);
    // AddHit comes last, so only living listeners are recorded, and it is true only for the first
    // hit, so the marker is added once. Whatever was hit, the bullet ends below.
    if (target.IsAlive() && target.HasComponent<BulletHitListenerComp>() && hitTable->AddHit(target, *hit)) {
        target.AddComponent<OnBulletHitComp>();
    }
    bullet.Destroy();
}

std::optional<BulletHit> BulletSystem::FindHit(const BulletSettings& settings, const Engine::Ray& flight, float step) {
    // A cast does not see what it starts inside.
    const int overlaps = Engine::Physics::OverlapSphere(flight.origin, settings.radius, colliders, settings.layerMask);
    for (const Ref<Engine::Collider>& collider : std::span(colliders).first(overlaps)) {
        // An overlap gives no surface point or normal, so the bullet's own position and the
        // reversed flight direction take their place.
        if (StopsBullets(*collider)) return BulletHit{settings.damage, -flight.direction, flight.origin, collider};
    }
    if (overlaps > 0) return std::nullopt;

    // Sweeps the whole step, so a fast bullet does not jump over a thin wall: at 100 metres a
    // second and 0.02 seconds it checks 2 metres.
    const auto swept = Engine::Physics::SphereCast(flight, settings.radius, step, settings.layerMask);
    if (!swept || !StopsBullets(*swept->collider)) return std::nullopt;
    return BulletHit{settings.damage, swept->normal, swept->point, swept->collider};
}

}  // namespace Game
