// Bodies that the simulation moves.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

enum class ForceMode {
    Force,           // newtons, for one physics step
    Impulse,         // newton seconds
    VelocityChange,  // metres per second, whatever the mass
    Acceleration,    // metres per second squared, for one physics step
};
ENGINE_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)

/// Its shape is that of the colliders on its object and below it, down to the next body. A dynamic body writes its
/// transform after each physics step; a kinematic one follows its transform, and costs nothing. A setter throws for a
/// value that is not finite.
class Rigidbody final : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// The enabled body on the object or nearest above it.
    static Rigidbody* Carrying(const GameObject* object);

    bool IsKinematic() const { return isKinematic; }
    /// Either way it starts at rest.
    void SetKinematic(bool kinematic);
    /// Kilograms, above zero.
    float Mass() const { return mass; }
    void SetMass(float newMass);
    void SetUseGravity(bool use) { useGravity = use; }

    Vec3 Position() const { return GetTransform().Position(); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    /// A jump, which keeps the velocity. Moving the transform does the same.
    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    void SetRotation(Quat rotation) { GetTransform().SetRotation(rotation); }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity);
    bool IsSleeping() const { return sleeping; }

    /// Takes effect in the next physics step. A kinematic body ignores it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);

    void OnAfterDeserialize() { SetMass(mass); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DynamicBody;

    struct Push {
        Vec3 impulse;
        std::optional<Vec3> position;  // none for the centre of mass
    };

    void AddPush(Vec3 force, const std::optional<Vec3>& position, ForceMode mode);

    float mass = 1;
    float drag = 0;  // the share of its speed that it loses in a second, 0..1
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    Vec3 velocity;
    Vec3 spin;  // radians per second
    bool sleeping = false;
    std::vector<Push> pushes;

public:
    ENGINE_FIELDS(Rigidbody, mass, drag, angularDrag, useGravity, isKinematic)
};

}  // namespace Engine
