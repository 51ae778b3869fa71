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

Engine::RaycastHit FindEnemy(const AimCursorComp& cursor, Vec3 cursorPosition) {
    const Engine::Ray ray =
        Engine::Camera::Main()->ScreenPointToRay(Morva::UI::UIMath::RectWorldToScreen(*cursor.canvas, cursorPosition));
    const auto hit = Morva::Core::PhysicsUtils::SphereCast(ray, cursor.maxDistance, cursor.maxRadius,
                                                           cursor.targetLayerMask, WideningSteps);
    return hit && hit->collider->GetGameObject().GetLayer() == LayerC::EnemyLayer ? *hit : Engine::RaycastHit();
}

void ShowState(const AimCursorComp& cursor, const PlayerStateSingleton& player) {
    if (player.gunShotThisFrame) cursor.animator->Play(AnimC::StateHash::Base_Layer_AimCursorUIShoot, 0, 0.0f);

    const Ref<GameObject> shown = player.playingEquipAnimation ? cursor.changingWeaponState
                                  : player.reloading           ? cursor.reloadingState
                                  : player.noAmmoLeft          ? cursor.noAmmoState
                                                               : cursor.markGameObject;
    for (const auto& look :
         {cursor.changingWeaponState, cursor.reloadingState, cursor.noAmmoState, cursor.markGameObject}) {
        look->SetActive(look == shown);
    }
    cursor.hasTargetMarkGameObject->SetActive(shown == cursor.markGameObject && player.hasTarget);
    if (shown == cursor.reloadingState) cursor.reloadingSlider->fillAmount = player.normalizedReloadTime;
}

}  // namespace

void AimSystem::Update() {
    Q().For<AimCursorComp, TransformComp>([](AimCursorComp& cursor, TransformComp& placed) {
        cursor.hit = FindEnemy(cursor, placed.transform->Position());
        PlayerStateSingleton& player = PlayerStateSingleton::Instance();
        player.hasTarget = static_cast<bool>(cursor.hit.collider);
        if (player.hasTarget) player.targetPos = cursor.hit.point;
        ShowState(cursor, player);
    });
}

}  // namespace Game
