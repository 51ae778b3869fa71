// Equips and swaps the guns, and fires the held one while the aim has a target.
#pragma once

#include "game/data/gun_settings.h"
#include "game/gun/ammo_system.h"
#include "game/gun/gun.h"

namespace Game {

class GunSystem : public SystemBase {
public:
    /// Every level starts with the rifle.
    void Awake();
    void Update();

    /// A reload in progress is lost.
    void EquipGun(const GunEntry& entry);
    void Shoot();

private:
    void FireDueShots(const GunComp& gun, Firearm& firearm, Ammo::AmmoComp& ammo, bool mayShoot) const;
    void Fire(const GunComp& gun, const Firearm& firearm) const;

    GunEntry rifleEntry;
    GunEntry pistolEntry;
};

}  // namespace Game
