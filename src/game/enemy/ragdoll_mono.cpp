/*
 * Turns the skeleton's kinematic bodies into simulated ones on the ragdoll layer, skipping empty
 * entries.
 */
#include "game/enemy/ragdoll_mono.h"

#include "morva/tarnwick/attributes.h"

namespace Game::Enemy {

void RagdollMono::Annotate(Engine::TypeInfo& type) {
    type.Field("ragdollLayer").markers.Add(Morva::Tarnwick::LayerAttribute{});
}

void RagdollMono::Activate() {
    for (const Ref<Engine::Rigidbody>& body : rigidbodies) {
        if (!body) continue;
        body->GetGameObject().SetLayer(ragdollLayer);
        body->SetKinematic(false);
    }
}

void RagdollMono::Activate(Vec3 pos, Vec3 force) {
    // Must come before the push, since an impulse does not move a kinematic body.
    Activate();
    for (const Ref<Engine::Rigidbody>& body : rigidbodies) {
        if (body) body->AddForceAtPosition(force, pos, Engine::ForceMode::Impulse);
    }
}

}  // namespace Game::Enemy
