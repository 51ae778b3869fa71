// The player's saved progress.
#pragma once

#include "game/data/gun_settings.h"
#include "morva/save/serialized_data.h"

namespace Game {

struct GunData {
    GunId equippedPistolId = GunId::Glock17Pistol;
    GunId equippedRifleId = GunId::KrissVectorRifle;
    Morva::Save::SerializedDataStructures::CountMap upgradeLevelIndices;
    ENGINE_FIELDS(GunData, equippedPistolId, equippedRifleId, upgradeLevelIndices)

    static GunData& Get();

    int GetUpgradeLevelIdx(GunId gunId, GunUpgradeType type) const;
    /// Does not save.
    void IncreaseUpgradeLevel(GunId gunId, GunUpgradeType type);
};

struct CurrencyData {
    int goldCoin = 0;
    ENGINE_FIELDS(CurrencyData, goldCoin)

    static CurrencyData& Get();
    static void Save();
};

class PlayerData : public Morva::Save::SerializedData<PlayerData> {
public:
    bool soundOn = true;
    bool vibrationOn = true;
    int lastUnlockedLevel = 1;
    GunData gun;
    CurrencyData currencyData;
    ENGINE_DERIVED_FIELDS(PlayerData, SerializedData, soundOn, vibrationOn, lastUnlockedLevel, gun, currencyData)
    static void Annotate(Engine::TypeInfo& type);

    /// The one object; change it in place. An impossible value from the file is logged and replaced by the nearest one.
    static PlayerData& Get();
    static void Save();

private:
    void MendImpossibleValues();

    bool mended = false;
};

}  // namespace Game
