// What the player's systems publish for each other, and for the enemies.
#pragma once

#include "game/vocabulary.h"

namespace Game {

/// A writer clears its own one-frame flags at the start of its step. Aiming and animation run earlier in the frame than
/// guns and ammunition, so they see those flags one frame late. While the level is paused, nothing here changes.
struct PlayerStateSingleton : Singleton<PlayerStateSingleton> {
    // GunSystem: set by an equip, cleared when its animation ends
    bool playingEquipAnimation = false;

    // AimSystem
    bool hasTarget = false;
    Vec3 targetPos;  // the last one, when there is none

    // GunSystem
    bool playContinuousShootingAnimation = false;
    bool gunShotThisFrame = false;

    // AmmoSystem
    bool reloadStartThisFrame = false;
    bool reloading = false;
    float normalizedReloadTime = 0;
    float reloadDuration = 0;  // seconds
    bool noAmmoLeft = false;

    // HealthAndDamageSystem
    bool playerGetHitThisFrame = false;
    int maxHealth = 0;
    int currentHealth = 0;

    // CharacterControllerSystem
    Vec3 playerPos;
    Quat playerRotation;
};

}  // namespace Game
