/*
 * Gives access to the player's saved data and brings values that cannot be right back into range.
 * Gun and currency data are parts of the one PlayerData object, so their accessors go through
 * PlayerData::Get, which mends the data before handing it out.
 */
#include "game/data/player_data.h"

#include "engine/base/log.h"
#include "game/gun/gun.h"
#include "morva/save/save_utils.h"

namespace Game {
namespace {

constexpr int HighestLevel = 1'000'000;  // far from where counting on would overflow

// Builds keys such as Glock17Pistol_FireRate; a renamed enum value would no longer find its saved
// level.
std::string UpgradeKey(GunId gunId, GunUpgradeType type) {
    return fmt::format("{}_{}", Engine::EnumName(gunId), Engine::EnumName(type));
}

// Both bounds are allowed values. A saved level of 0 with a minimum of 1 becomes 1, and the old
// number is kept for the warning.
void MendRange(std::string_view name, int& value, int min, int max) {
    if (value >= min && value <= max) return;
    const int impossible = std::exchange(value, std::clamp(value, min, max));
    Engine::Log::Warning("The saved {} is {}, which cannot be; using {}", name, impossible, value);
}

// The id must be in the gun table and its prefab must be of the wanted type, so a rifle saved as
// the pistol is replaced too.
void MendGun(std::string_view name, GunId& id, GunType type, GunId fallback) {
    const GunEntry* entry = GunSettings::Instance().gunTable.Find(id);
    if (entry && entry->gunPrefab->GetComponent<GunSerialized>()->component.gunType == type) return;
    Engine::Log::Warning("The saved {} is {}, which is no such gun; using {}", name, Engine::EnumName(id),
                         Engine::EnumName(fallback));
    id = fallback;
}

}  // namespace

GunData& GunData::Get() { return PlayerData::Get().gun; }

int GunData::GetUpgradeLevelIdx(GunId gunId, GunUpgradeType type) const {
    return upgradeLevelIndices.GetNumber(UpgradeKey(gunId, type));
}

void GunData::IncreaseUpgradeLevel(GunId gunId, GunUpgradeType type) {
    upgradeLevelIndices.Increase(UpgradeKey(gunId, type), 1);
}

CurrencyData& CurrencyData::Get() { return PlayerData::Get().currencyData; }
// Writes the whole player data, not the currency alone.
void CurrencyData::Save() { PlayerData::Save(); }

void PlayerData::Annotate(Engine::TypeInfo& type) {
    type.markers.Add(Morva::Save::SaveSettingsAttribute{.fileName = "player_data", .backupNumber = 3});
    type.Field("gun").formerName = "gunUpgrade";
}

PlayerData& PlayerData::Get() {
    // The flag is set before the mending starts, so a nested call would not start it again.
    PlayerData& data = Morva::Save::SaveUtils::Load<PlayerData>();
    // Not in a load hook, where a fault of the gun table would count as a damaged save file.
    if (!std::exchange(data.mended, true)) data.MendImpossibleValues();
    return data;
}

void PlayerData::Save() { Morva::Save::SaveUtils::Save(Get()); }

void PlayerData::MendImpossibleValues() {
    MendRange("lastUnlockedLevel", lastUnlockedLevel, 1, HighestLevel);
    MendRange("goldCoin", currencyData.goldCoin, 0, std::numeric_limits<int>::max());
    // A freshly made GunData supplies the default gun as the fallback.
    MendGun("equippedPistolId", gun.equippedPistolId, GunType::Pistol, GunData().equippedPistolId);
    MendGun("equippedRifleId", gun.equippedRifleId, GunType::Rifle, GunData().equippedRifleId);
    for (const GunEntry& entry : GunSettings::Instance().gunTable.Values()) {
        for (const GunUpgradeType type : GunUpgradeTypes) {
            const std::string key = UpgradeKey(entry.id, type);
            if (!gun.upgradeLevelIndices.Find(key)) continue;
            // An empty ladder has a highest index of -1; raising it to 0 keeps the maximum from
            // falling below the minimum, which std::clamp does not allow. With four prices, a
            // saved 7 becomes 3.
            MendRange(key, gun.upgradeLevelIndices[key], 0, std::max(entry.GetUpgrade(type).GetMaxLevelIdx(), 0));
        }
    }
}

}  // namespace Game
