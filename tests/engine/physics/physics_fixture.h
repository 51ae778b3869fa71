// Builds the small levels that the physics tests run in.
#pragma once

#include "engine/physics/physics.h"
#include "support/test_app.h"

namespace Testing {

template <class ColliderType>
ColliderType& Place(Engine::Vec3 position, Engine::Vec3 scale = Engine::Vec3(1), Engine::Vec3 euler = {}) {
    Engine::GameObject& object = Engine::GameObject::Create("Solid");
    object.GetTransform().SetLocalPose(position, Engine::Euler(euler), scale);
    return object.AddComponent<ColliderType>();
}

// The size goes into the object's scale and the collider keeps its default size, so in local space
// each such box is the unit cube.
inline Engine::BoxCollider& Box(Engine::Vec3 center, Engine::Vec3 size, Engine::Vec3 euler = {}) {
    return Place<Engine::BoxCollider>(center, size, euler);
}

/// Its top is at height 0.
inline Engine::BoxCollider& Floor() { return Box({0, -0.5f, 0}, {100, 1, 100}); }

// The tolerance bounds the straight distance, not each axis, and a NaN coordinate fails the
// comparison and so never matches.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Testing
