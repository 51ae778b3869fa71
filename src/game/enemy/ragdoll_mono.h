// An enemy's skeleton, which outlives the enemy as a ragdoll.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "game/vocabulary.h"

namespace Game::Enemy {

struct RagdollTransforms {
    Ref<Transform> pelvis, leftHips, leftKnee, rightHips, rightKnee, leftArm, leftElbow, rightArm, rightElbow,
        middleSpine, head;
    ENGINE_FIELDS(RagdollTransforms, pelvis, leftHips, leftKnee, rightHips, rightKnee, leftArm, leftElbow, rightArm,
                  rightElbow, middleSpine, head)
};

/// For a tool that builds the ragdoll; the game reads none of it.
struct RagdollSettings {
    bool flipForwards = false;
    float totalMass = 20;
    bool enableProjection = false;
    bool isKinematic = true;
    float headColliderRadiusScale = 1;
    ENGINE_FIELDS(RagdollSettings, flipForwards, totalMass, enableProjection, isKinematic, headColliderRadiusScale)
};

/// A limb that the killing bullet takes off.
struct RagdollRemovablePart {
    Ref<Transform> transform;  // the bone
    /// The pieces that fly off: inactive objects, each with a MeshRenderer.
    std::vector<Ref<GameObject>> partsToAddRigidbody;
    // The pose of each piece's blood, in the piece's space.
    std::vector<Vec3> bloodSpawnPositionsLocal;
    std::vector<Quat> bloodSpawnRotationsLocal;
    ENGINE_FIELDS(RagdollRemovablePart, transform, partsToAddRigidbody, bloodSpawnPositionsLocal,
                  bloodSpawnRotationsLocal)
};

/// On a child of the enemy that holds all its bones, and its renderer.
struct RagdollMono : Engine::Behaviour {
    RagdollTransforms transforms;
    RagdollSettings settings;
    std::vector<Ref<Engine::Rigidbody>> rigidbodies;  // kinematic while the enemy lives
    std::vector<RagdollRemovablePart> removableParts;
    Ref<GameObject> crossSectionBloodParticle;
    Engine::Layer ragdollLayer;
    ENGINE_FIELDS(RagdollMono, transforms, settings, rigidbodies, removableParts, crossSectionBloodParticle,
                  ragdollLayer)
    static void Annotate(Engine::TypeInfo& type);

    /// Hands the bodies over to the simulation.
    void Activate();
    /// And gives each the impulse, at that point.
    void Activate(Vec3 pos, Vec3 force);
};

struct EnemyRagdollComp : IComponent {
    Ref<RagdollMono> ragdollMono;
    Ref<Engine::Collider> headCollider;
    std::vector<Ref<Engine::Collider>> limps;
    ENGINE_FIELDS(EnemyRagdollComp, ragdollMono, headCollider, limps)
};

struct EnemyRagdollSerialized : SerializedComponent<EnemyRagdollComp> {};

}  // namespace Game::Enemy
