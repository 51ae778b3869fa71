// What a character motor asks of the world: how far can I go, and can I stand there?
#pragma once

#include "engine/physics/character_motor.h"
#include "engine/physics/collider_index.h"

namespace Engine {

class CapsuleSweeper {
public:
    /// The gap, in metres, that the capsule keeps to everything.
    static constexpr float Skin = 0.01f;

    struct Obstruction {
        RaycastHit hit;
        /// Walkable ground, or the edge of a step.
        bool isStable = false;
        /// On an edge, that of the ground behind it; else that of the hit.
        Vec3 groundNormal;
    };

    explicit CapsuleSweeper(const CharacterMotor& motor) : motor(motor) {}

    /// The first thing in the way from the motor's position.
    std::optional<Obstruction> Sweep(Vec3 direction, float distance) const;
    /// Downward. Where it stands on two things at once, it prefers the stable one.
    std::optional<Obstruction> FindGround(float distance) const;
    /// The deepest overlap; the hit's distance is how far to go along its normal.
    std::optional<RaycastHit> FindOverlap() const;

    std::vector<const ColliderIndex::Entry*> Overlapping(Vec3 position, Quat rotation, LayerMask layers) const;
    float StepHeight() const;

private:
    struct Touch {
        Collider* collider;
        Shape shape;
        SurfacePoint at;
    };

    Capsule CapsuleAt(Vec3 position, Quat rotation = {}) const;
    bool IsOwn(const Collider& collider) const;
    std::vector<const ColliderIndex::Entry*> ObstaclesWithin(const Bounds& bounds) const;
    /// Nearest first.
    std::vector<Touch> SweepAll(Vec3 direction, float distance) const;
    Obstruction Judge(const Touch& touch) const;
    void StandIfWedged(Obstruction& ground) const;
    bool IsWalkable(Vec3 normal) const;
    bool HasGroundBelowEdge(Vec3 edge, Vec3 outward) const;

    const CharacterMotor& motor;
};

}  // namespace Engine
