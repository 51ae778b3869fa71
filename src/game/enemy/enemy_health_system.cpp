/*
 * Each Update works on the shared BulletHitTable in a fixed order: the first pass rewrites the
 * damage of hits on enemies with a ragdoll by body part, and the second takes the sum off the
 * health. Scaling must come first and run once a frame, or the factor would be missing or applied
 * twice. An enemy whose health runs out goes to Kill, which detaches its ragdoll and lets Sever
 * cut off a removable part that the last hit struck. LeaveToSink marks the ragdoll and the loose
 * pieces for the final pass, which lowers and destroys them.
 */
#include "game/enemy/enemy_health_system.h"

#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/game_settings.h"
#include "game/enemy/enemy.h"
#include "game/enemy/enemy_hit_effect_system.h"
#include "game/level/level_state.h"
#include "game/names/layer_c.h"
#include "morva/misc/animator_comp.h"

namespace Game {

using Enemy::EnemyRagdollComp;
using Engine::Rigidbody;

namespace {

void ScaleByBodyPart(Entity enemy, EnemyRagdollComp& body) {
    const GameSettings& settings = GameSettings::Instance();
    for (BulletHit& hit : BulletHitTable::Instance().GetHits(enemy)) {
        const bool onLimb = std::ranges::find(body.limps, hit.collider) != body.limps.end();
        // The head is tested first, so a collider that is also listed among the limps counts as
        // the head.
        const float multiplier = hit.collider == body.headCollider ? settings.headDamageMultiplier
                                 : onLimb                          ? settings.limpDamageMultiplier
                                                                   : settings.bodyDamageMultiplier;
        // Stored in the table itself, where TotalDamage then reads it: 10 damage at a multiplier
        // of 0.5 becomes 5.
        hit.damage = Engine::RoundToInt(static_cast<float>(hit.damage) * multiplier);
    }
}

void Sink(Entity entity, MoveIntoGroundAndDestroyComp& remains, TransformComp& placed) {
    bool delayJustEnded = false;
    remains.delayTimer.Update(Time::DeltaTime(), delayJustEnded);
    if (delayJustEnded) {
        for (const Ref<Rigidbody>& body : remains.bodies) {
            // While a body is kinematic, gravity and contacts cannot work against the sinking. An
            // entry may be empty by now, since Sever destroys the body of a cut bone.
            if (body) body->SetKinematic(true);
        }
    }
    if (!remains.delayTimer.Done()) return;
    if (remains.movementTimer.Update(Time::DeltaTime())) return entity.Destroy();
    // A frame takes its share of one metre: 0.03 s out of a duration of 3 s lowers the remains by
    // 1 cm.
    placed.transform->SetPosition(placed.transform->Position() -
                                  Axis::Up * (Time::DeltaTime() / remains.movementTimer.Duration()));
}

/// Makes a prepared piece of a limb a body of its own.
Rigidbody& SetLoose(GameObject& piece) {
    piece.GetTransform().SetParent(nullptr);
    piece.AddComponent<Engine::ConvexMeshCollider>().SetPoints(
        piece.GetComponent<Engine::MeshRenderer>()->GetModel()->VertexPositions());
    piece.SetLayer(LayerC::EnemyRagdollLayer);
    piece.SetActive(true);
    return piece.AddComponent<Rigidbody>();
}

}  // namespace

void EnemyHealthAndDamageSystem::Update() {
    Q().Include<OnBulletHitComp>().For<EnemyRagdollComp>(ScaleByBodyPart);
    Q().Include<OnBulletHitComp>().For<EnemyHealthComp>([this](Entity enemy, EnemyHealthComp& health) {
        const BulletHitTable::Hits& hits = BulletHitTable::Instance().GetHits(enemy);
        health.currentHealth -= TotalDamage(hits);
        // The last hit gives the direction of the fall and the limb to cut. This relies on the
        // table holding at least one hit for an enemy with OnBulletHitComp.
        if (health.currentHealth <= 0) Kill(enemy, hits.back());
    });
    Q().For<MoveIntoGroundAndDestroyComp, TransformComp>(Sink);
}

void EnemyHealthAndDamageSystem::Kill(Entity enemy, const BulletHit& lastHit) const {
    LevelStateSingleton::Instance().CountKill();
    enemy.Destroy();  // when the pass ends
    if (!enemy.HasComponent<EnemyRagdollComp>()) return;

    // The ragdoll keeps the renderer, but the timer that would end the flash goes with the enemy.
    if (enemy.HasComponent<EnemyHitEffectComp>()) enemy.GetComponent<EnemyHitEffectComp>().ShowFlash(false);
    enemy.GetComponent<Morva::Misc::AnimatorComp>().animator->SetEnabled(false);

    Enemy::RagdollMono& ragdoll = *enemy.GetComponent<EnemyRagdollComp>().ragdollMono;
    // As a child it would be destroyed together with the enemy.
    ragdoll.GetTransform().SetParent(nullptr);
    ragdoll.Activate(lastHit.hitPoint, -DeathImpulse * lastHit.hitNormal);
    LeaveToSink(ragdoll.GetGameObject(), ragdoll.rigidbodies);

    const Ref<Transform> hitBone = lastHit.collider->GetTransform();
    // A hit on a bone that no removable part names leaves the ragdoll whole.
    const auto part = std::ranges::find(ragdoll.removableParts, hitBone, &Enemy::RagdollRemovablePart::transform);
    if (part != ragdoll.removableParts.end()) Sever(ragdoll, *part, lastHit);
}

void EnemyHealthAndDamageSystem::Sever(const Enemy::RagdollMono& ragdoll, const Enemy::RagdollRemovablePart& part,
                                       const BulletHit& hit) const {
    Transform& bone = *part.transform;
    const GameObject& blood = *ragdoll.crossSectionBloodParticle;
    // The blood hangs on the bone's parent, because the bone itself is scaled to nothing below.
    Engine::Instantiate(blood, bone.Position(), bone.Rotation() * Engine::Euler(-90, 0, 0))
        .GetTransform()
        .SetParent(bone.Parent());

    for (size_t j = 0; j < part.partsToAddRigidbody.size(); ++j) {
        GameObject& piece = *part.partsToAddRigidbody[j];
        Transform& cut = Engine::Instantiate(blood, piece.GetTransform()).GetTransform();
        // The pose lists run parallel to the pieces; at() throws if one of them is shorter.
        cut.SetLocalPose(part.bloodSpawnPositionsLocal.at(j), part.bloodSpawnRotationsLocal.at(j), cut.LocalScale());

        Rigidbody& body = SetLoose(piece);
        body.AddForceAtPosition(-DeathImpulse * hit.hitNormal, hit.hitPoint, Engine::ForceMode::Impulse);
        LeaveToSink(piece, {body});
    }

    Engine::Destroy(bone.GetComponent<Engine::Joint>());
    Engine::Destroy(bone.GetComponent<Rigidbody>());
    Engine::Destroy(bone.GetComponent<Engine::Collider>());
    // Zero scale collapses the bone and everything still parented to it, so the limb vanishes from
    // the ragdoll while the loose pieces take its place.
    bone.SetLocalScale(Vec3(0));
}

void EnemyHealthAndDamageSystem::LeaveToSink(GameObject& remains, std::vector<Ref<Rigidbody>> bodies) const {
    Creation::BindToEntity(remains, GetWorld())
        .AddComponent(MoveIntoGroundAndDestroyComp{
            .bodies = std::move(bodies), .delayTimer = Timer(SinkDelay), .movementTimer = Timer(SinkDuration)});
}

}  // namespace Game
