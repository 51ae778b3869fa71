// A ragdoll that waits, inactive, beside an animated skeleton, and takes over its pose.
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "morva/ecsscene/serialized_component.h"

namespace Morva::Misc {

/// The arrays run in pairs: each entry copies the entry of its "Refs" array.
struct RagdollParts {
    Engine::Ref<Engine::GameObject> ragdollGameObject;
    std::vector<Engine::Ref<Engine::Transform>> ragdollBoneTransforms;
    std::vector<Engine::Ref<Engine::Transform>> ragdollBoneTransformRefs;
    std::vector<Engine::Ref<Engine::Rigidbody>> ragdollRigidbodies;
    std::vector<Engine::Ref<Engine::Transform>> ragdollRigidbodyRefs;
    ENGINE_FIELDS(RagdollParts, ragdollGameObject, ragdollBoneTransforms, ragdollBoneTransformRefs, ragdollRigidbodies,
                  ragdollRigidbodyRefs)
};

struct RagdollComp : Ecs::IComponent, RagdollParts {
    void SyncTransforms() const;

    /// Takes the pose, leaves its parent and wakes.
    void Activate() const;
    void Activate(Engine::Vec3 force, Engine::ForceMode forceMode) const;
    void Activate(Engine::Vec3 pos, Engine::Vec3 force, Engine::ForceMode forceMode) const;
};

struct RagdollSerialized : EcsScene::SerializedComponent<RagdollComp>, RagdollParts {
    // For the tool that builds the ragdoll.
    Engine::Ref<Engine::GameObject> originalGameObject;
    Engine::Layer ragdollLayer{-1};
    float headRadiusScale = 1;
    ENGINE_DERIVED_FIELDS(RagdollSerialized, RagdollParts, originalGameObject, ragdollLayer, headRadiusScale)

    static void Annotate(Engine::TypeInfo& type);
    RagdollComp GetComponent() override { return {{}, *this}; }
};

}  // namespace Morva::Misc
