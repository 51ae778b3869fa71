#include "game/enemy/enemy_movement_system.h"

#include "engine/navigation/nav_mesh.h"
#include "game/level/position_utils.h"
#include "morva/core/float_math.h"
#include "morva/tween/easing.h"

namespace Game {

EnemyMovementComp EnemyMovementSerialized::GetComponent() {
    agent->autoTraverseOffMeshLink = false;
    component.agent = agent;
    component.targetRandomizedDirection = Engine::Euler(0, Engine::Random().Value() * 360, 0) * Axis::Forward;
    return component;
}

void EnemyMovementSystem::Update() {
    Q().For<EnemyMovementComp, TransformComp>([](EnemyMovementComp& movement, TransformComp& placed) {
        movement.agent->IsOnOffMeshLink() ? Drop(movement, *placed.transform)
                                          : Walk(movement, placed.transform->Position());
    });
}

void EnemyMovementSystem::Pause() {
    Q().For<EnemyMovementComp>([](EnemyMovementComp& movement) { movement.agent->isStopped = true; });
}

float EnemyMovementSystem::SpreadOffset(Vec3 position, Vec3 targetPos) {
    const float distance = PositionUtils::GroundDistance(position, targetPos);
    const float rise = targetPos.y - position.y;
    const bool playerOnTop = distance < PlayerOnTopCheckMaxDistance && rise > PlayerOnTopCheckMinHeightDif &&
                             rise < PlayerOnTopCheckMaxHeightDif;
    const float share =
        playerOnTop ? 0.5f
                    : Morva::Core::FloatMath::Normalize(distance, RandomizationEndDistance, RandomizationStartDistance);
    return Engine::Clamp01(share) * TargetPosRandomizationMaxOffset;
}

void EnemyMovementSystem::Walk(const EnemyMovementComp& movement, Vec3 position) {
    Engine::NavMeshAgent& agent = *movement.agent;
    const Vec3 spread =
        movement.targetPos + movement.targetRandomizedDirection * SpreadOffset(position, movement.targetPos);
    // Never beyond a wall, as seen from the target.
    const Vec3 destination = Engine::NavMesh::Raycast(movement.targetPos, spread, agent.areaMask).value_or(spread);
    agent.isStopped = movement.pausedByAI || movement.pausedByHit;
    // The stopping distance is meant from the target. Taken from the spread destination, which may lie on the enemy's
    // side of the target, it would stop an enemy with a long reach short of it for good: out of range, it never
    // attacks, and in view, it is never brought back.
    agent.stoppingDistance = std::max(movement.stoppingDistance - glm::distance(destination, movement.targetPos), 0.0f);
    agent.speed = movement.speed;
    agent.angularSpeed = movement.rotationSpeed;
    agent.SetDestination(destination);
}

void EnemyMovementSystem::Drop(EnemyMovementComp& movement, Transform& transform) {
    using namespace Morva::Tween::Easing;
    const auto [start, end] = movement.agent->CurrentOffMeshLink();
    if (movement.fallTimer.Duration() == 0) {
        movement.fallTimer = Timer(std::sqrt(2 * std::max(start.y - end.y, 0.0f) / Gravity));
        movement.fallStartRotation = transform.Rotation();
        movement.fallStartPos = transform.Position();
    }
    movement.fallTimer.Update(Time::DeltaTime());
    const float t = movement.fallTimer.NormalizedTime();

    // Like a fall: it slows down across, and speeds up downward.
    const Vec3 heading = Engine::Normalized(PositionUtils::Flat(end - start));
    const Vec3 landing = end + heading * LandingOvershoot;
    Vec3 position = Engine::Lerp(movement.fallStartPos, landing, SmoothStop2(t));
    position.y = Engine::Lerp(movement.fallStartPos.y, landing.y, SmoothStart2(t));
    const Quat facing = heading == Vec3(0) ? movement.fallStartRotation : Engine::LookRotation(heading);
    transform.SetPositionAndRotation(position, Engine::Slerp(movement.fallStartRotation, facing, 2 * t));

    if (!movement.fallTimer.Done()) return;
    movement.fallTimer = Timer();
    movement.agent->CompleteOffMeshLink();
}

}  // namespace Game
