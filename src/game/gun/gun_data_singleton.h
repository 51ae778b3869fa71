// What a level remembers of the guns: bonuses from cards, requests to swap, and the holstered gun's ammunition.
#pragma once

#include "game/gun/gun.h"

namespace Game {

/// In thousandths.
struct GunStatBonuses {
    int damageBonusPercentageQuantized = 0;
    int fireRateBonusPercentageQuantized = 0;
    int reloadSpeedBonusPercentageQuantized = 0;
};

struct GunOldState {
    int magazineLeftCount = 0;
    int bulletLeftCount = 0;
};

struct GunDataSingleton : Singleton<GunDataSingleton> {
    struct BonusMap {
        GunStatBonuses rifle, pistol;

        GunStatBonuses& operator[](GunType type) { return ByGunType(type, rifle, pistol); }
    };

    BonusMap gunStatBonusesMap;
    /// From cards; the rifle gets them when it is held.
    int newMagazineForRifle = 0;
    bool equipRifle = false;
    bool equipPistol = false;
    bool tryChangeWeapon = false;
    std::optional<GunOldState> rifleOldState;
    std::optional<GunOldState> pistolOldState;
};

}  // namespace Game
