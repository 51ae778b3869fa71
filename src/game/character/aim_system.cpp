/*
 * Each update looks for an enemy for the aim cursor, stores the hit in the component, publishes it
 * to PlayerStateSingleton and then redraws the cursor. The casts use the soldier's pose from that
 * same singleton, so they see the pose last written there. The display step comes last because it
 * reads the target flag set just before.
 */
#include "game/character/aim_system.h"

#include "engine/render/camera.h"
#include "game/names/anim_c.h"
#include "game/names/layer_c.h"
#include "game/player/player_state_singleton.h"
#include "morva/core/physics_utils.h"
#include "morva/ui/ui_math.h"

namespace Game {
namespace {

constexpr int WideningSteps = 10;

bool IsEnemy(const Engine::RaycastHit& hit) { return hit.collider->GetGameObject().GetLayer() == LayerC::EnemyLayer; }

std::optional<Engine::RaycastHit> WidenedCast(const AimCursorComp& cursor, const Engine::Ray& ray, float distance,
                                              float radius) {
    return Morva::Core::PhysicsUtils::SphereCast(ray, distance, radius, cursor.targetLayerMask, WideningSteps, IsEnemy);
}

/// What stands right in front of the soldier first, then what lies under the cursor.
Engine::RaycastHit FindEnemy(const AimCursorComp& cursor, Vec3 cursorPosition) {
    const PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    // A reach of 0 turns the soldier's own cast off and leaves only the cursor's.
    if (cursor.reach > 0) {
        const Engine::Ray ahead{player.playerPos + Axis::Up * cursor.reachHeight,
                                Engine::Normalized(player.playerRotation * Axis::Forward)};
        if (auto hit = WidenedCast(cursor, ahead, cursor.reach, cursor.reachRadius)) return *hit;
    }
    const Engine::Ray ray =
        Engine::Camera::Main()->ScreenPointToRay(Morva::UI::UIMath::RectWorldToScreen(*cursor.canvas, cursorPosition));
    // With nothing found the hit is empty, and its missing collider is what Update reads as no
    // target.
    return WidenedCast(cursor, ray, cursor.maxDistance, cursor.maxRadius).value_or(Engine::RaycastHit());
}

void ShowState(const AimCursorComp& cursor, const PlayerStateSingleton& player) {
    // Playing from time 0 restarts the kick, so a shot fired during the last one's animation still
    // shows.
    if (player.gunShotThisFrame) cursor.animator->Play(AnimC::StateHash::Base_Layer_AimCursorUIShoot, 0, 0.0f);

    // The first true condition wins: a reload with an empty magazine shows the reloading state,
    // not the one for no ammo.
    const Ref<GameObject> shown = player.playingEquipAnimation ? cursor.changingWeaponState
                                  : player.reloading           ? cursor.reloadingState
                                  : player.noAmmoLeft          ? cursor.noAmmoState
                                                               : cursor.markGameObject;
    for (const auto& look :
         {cursor.changingWeaponState, cursor.reloadingState, cursor.noAmmoState, cursor.markGameObject}) {
        look->SetActive(look == shown);
    }
    // This mark only adds to the normal one, so it stays hidden during a reload even with an enemy
    // in the aim.
    cursor.hasTargetMarkGameObject->SetActive(shown == cursor.markGameObject && player.hasTarget);
    if (shown == cursor.reloadingState) cursor.reloadingSlider->fillAmount = player.normalizedReloadTime;
}

}  // namespace

void AimSystem::Update() {
    Q().For<AimCursorComp, TransformComp>([](AimCursorComp& cursor, TransformComp& placed) {
        cursor.hit = FindEnemy(cursor, placed.transform->Position());
        PlayerStateSingleton& player = PlayerStateSingleton::Instance();
        player.hasTarget = static_cast<bool>(cursor.hit.collider);
        // Without a target the last point stays in place, so check hasTarget before using it.
        if (player.hasTarget) player.targetPos = cursor.hit.point;
        ShowState(cursor, player);
    });
}

}  // namespace Game
