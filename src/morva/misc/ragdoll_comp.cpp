/*
 * Hands the pose of an animated skeleton to a separate ragdoll object and switches that on. Every
 * form of activation goes through the plain one, which syncs, detaches and wakes; the two others
 * then push each body.
 */
#include "morva/misc/ragdoll_comp.h"

#include "morva/tarnwick/attributes.h"

namespace Morva::Misc {

using namespace Engine;

void RagdollComp::SyncTransforms() const {
    for (size_t i = 0; i < ragdollBoneTransforms.size(); ++i) {
        // Bones are matched in local space, the bodies below in world space. A "Refs" array that
        // is shorter than its partner makes at() throw.
        ragdollBoneTransforms[i]->SetLocalPosition(ragdollBoneTransformRefs.at(i)->LocalPosition());
        ragdollBoneTransforms[i]->SetLocalRotation(ragdollBoneTransformRefs.at(i)->LocalRotation());
    }
    for (size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        ragdollRigidbodies[i]->SetPosition(ragdollRigidbodyRefs.at(i)->Position());
        ragdollRigidbodies[i]->SetRotation(ragdollRigidbodyRefs.at(i)->Rotation());
    }
}

void RagdollComp::Activate() const {
    // The pose is taken while the ragdoll is still asleep, so it wakes in the skeleton's current
    // pose.
    SyncTransforms();
    ragdollGameObject->GetTransform().SetParent(nullptr);
    ragdollGameObject->SetActive(true);
}

void RagdollComp::Activate(Vec3 force, ForceMode forceMode) const {
    // The bodies are woken first, so the force meets active ones.
    Activate();
    for (const Ref<Rigidbody>& body : ragdollRigidbodies) body->AddForce(force, forceMode);
}

void RagdollComp::Activate(Vec3 pos, Vec3 force, ForceMode forceMode) const {
    Activate();
    for (const Ref<Rigidbody>& body : ragdollRigidbodies) body->AddForceAtPosition(force, pos, forceMode);
}

void RagdollSerialized::Annotate(TypeInfo& type) {
    for (const FieldInfo& part : TypeOf<RagdollParts>().fields)
        type.Field(part.name).markers.Add(Tarnwick::ReadOnlyAttribute{});
    type.Field("ragdollLayer").markers.Add(Tarnwick::LayerAttribute{});
}

}  // namespace Morva::Misc
