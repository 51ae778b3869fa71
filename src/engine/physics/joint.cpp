#include "engine/physics/joint.h"

namespace Engine {

void Joint::Awake() {
    // A joint from content was bound as it was read, in case its object is posed before it first is active.
    if (!bindRotation || connectedBody == Ref<Rigidbody>()) Bind();
}

void Joint::Bind() {
    if (const GameObject* parent = GetGameObject().GetParent(); parent && !connectedBody) {
        connectedBody = parent->GetComponentInParent<Rigidbody>();
    }
    bindRotation = (connectedBody ? Inverse(connectedBody->Rotation()) : Quat()) * GetTransform().Rotation();
}

}  // namespace Engine
