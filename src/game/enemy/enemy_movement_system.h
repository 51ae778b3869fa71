// Steers the enemies' agents toward what their AI chose, and carries them down from ledges.
#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "game/vocabulary.h"

namespace Game {

struct EnemyMovementComp : IComponent {
    Ref<Engine::NavMeshAgent> agent;
    // The AI writes these, and the agent gets them in the next frame.
    float speed = 0;
    float stoppingDistance = 0;
    float rotationSpeed = 0;  // degrees a second
    Vec3 targetPos;
    bool pausedByAI = false;
    bool pausedByHit = false;
    /// Each enemy heads for a point to this side of the target, so that a group spreads out.
    Vec3 targetRandomizedDirection;
    Quat fallStartRotation;
    Vec3 fallStartPos;
    Timer fallTimer;  // of duration 0 while it is not falling
    ENGINE_FIELDS(EnemyMovementComp, speed, stoppingDistance, rotationSpeed, targetPos)
};

struct EnemyMovementSerialized : SerializedComponent<EnemyMovementComp> {
    Ref<Engine::NavMeshAgent> agent;
    ENGINE_DERIVED_FIELDS(EnemyMovementSerialized, SerializedComponent, agent)

    EnemyMovementComp GetComponent() override;
};

class EnemyMovementSystem : public SystemBase {
public:
    void Update();
    /// Stops every agent until the next Update.
    void Pause();

    /// How far from its target, in metres, an enemy at that position aims.
    static float SpreadOffset(Vec3 position, Vec3 targetPos);

private:
    // The offset shrinks from its largest at the start distance to nothing at the end distance.
    static constexpr float TargetPosRandomizationMaxOffset = 10;
    static constexpr float RandomizationStartDistance = 20;
    static constexpr float RandomizationEndDistance = 5;

    // An enemy that the player stands on steps aside.
    static constexpr float PlayerOnTopCheckMaxDistance = 1;
    static constexpr float PlayerOnTopCheckMinHeightDif = 0.5f;
    static constexpr float PlayerOnTopCheckMaxHeightDif = 2;

    static constexpr float Gravity = 9.81f;
    static constexpr float LandingOvershoot = 2;  // metres beyond a link's end

    static void Walk(const EnemyMovementComp& movement, Vec3 position);
    static void Drop(EnemyMovementComp& movement, Transform& transform);
};

}  // namespace Game
