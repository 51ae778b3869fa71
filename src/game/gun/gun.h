// A gun, which is an entity while it is held, and the hand that holds it.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/ui/sprite.h"
#include "game/gun/bullet.h"

namespace Game {

enum class GunType { None = -1, Rifle = 0, Pistol = 1 };
ENGINE_ENUM(GunType, None, Rifle, Pistol)

/// Throws for a type that is neither.
template <class T>
T& ByGunType(GunType type, T& ofRifle, T& ofPistol) {
    if (type != GunType::Rifle && type != GunType::Pistol)
        throw std::out_of_range("gunType is out of range: " + Engine::EnumName(type));
    return type == GunType::Rifle ? ofRifle : ofPistol;
}

struct GunHolderComp : IComponent {
    Entity gunEntity;
    Ref<Transform> rifleParent;
    Ref<Transform> pistolParent;
    ENGINE_FIELDS(GunHolderComp, rifleParent, pistolParent)
};

struct GunHolderSerialized : SerializedComponent<GunHolderComp> {};

struct GunComp : IComponent {
    GunType gunType = GunType::Rifle;
    Ref<Engine::Sprite> gunIcon;
    /// The character's, while he holds this gun.
    Ref<Engine::AnimatorController> animatorController;
    Ref<GameObject> fireSoundPrefab;
    ENGINE_FIELDS(GunComp, gunType, gunIcon, animatorController, fireSoundPrefab)
};

struct GunSerialized : SerializedComponent<GunComp> {};

struct ShootingTimer {
    float shootingInterval = 0;  // seconds
    float timer = 0;

    /// The next shot becomes ready, but never more than one.
    void UpdateDontShoot(float deltaTime) { timer = std::min(timer + deltaTime, shootingInterval); }

    /// How many shots are due.
    int UpdateAndShoot(float deltaTime) {
        int shots = 0;
        if (shootingInterval <= 0) return shots;
        for (timer += deltaTime; timer >= shootingInterval; timer -= shootingInterval) ++shots;
        return shots;
    }
};

/// What rifles and pistols have alike. The sound and the muzzle effect must end themselves.
struct Firearm {
    ShootingTimer shootingTimer;
    Ref<Transform> bulletSpawnPos;
    Ref<Transform> muzzleEffectSpawnPos;
    Ref<GameObject> bulletPrefab;  // pooled
    Ref<GameObject> muzzleEffectPrefab;
    BulletSettings bulletSettings;  // its damage comes from the gun table
    ENGINE_FIELDS(Firearm, bulletSpawnPos, muzzleEffectSpawnPos, bulletPrefab, muzzleEffectPrefab, bulletSettings)
};

struct RifleComp : IComponent, Firearm {};
struct RifleSerialized : SerializedComponent<RifleComp> {};

struct PistolComp : IComponent, Firearm {};
struct PistolSerialized : SerializedComponent<PistolComp> {};

namespace GunMath {

inline float FireRateRMPToShootingInterval(int rpm) { return 60.0f / static_cast<float>(rpm); }

}  // namespace GunMath
}  // namespace Game
