// The gun table: every gun's template, and the values and prices of its upgrades.
#pragma once

#include <fmt/core.h>

#include "engine/ui/sprite.h"
#include "game/vocabulary.h"
#include "morva/save/serialized_dictionary.h"
#include "morva/sheetsettings/sheet_scriptable.h"

namespace Game {

/// The names and numbers of both enums are part of the save format.
enum class GunId { None = 0, Glock17Pistol = 1, KrissVectorRifle = 2 };
ENGINE_ENUM(GunId, None, Glock17Pistol, KrissVectorRifle)

enum class GunUpgradeType { None = 0, Damage = 1, FireRate = 2, ReloadSpeed = 3, MagazineCount = 4 };
ENGINE_ENUM(GunUpgradeType, None, Damage, FireRate, ReloadSpeed, MagazineCount)

inline constexpr GunUpgradeType GunUpgradeTypes[] = {GunUpgradeType::Damage, GunUpgradeType::FireRate,
                                                     GunUpgradeType::ReloadSpeed, GunUpgradeType::MagazineCount};

/// A ladder of levels from 0. An index beyond it throws.
class IValueUpgradeList {
public:
    virtual ~IValueUpgradeList() = default;
    virtual int GetMaxLevelIdx() const = 0;
    virtual std::string GetValueStringAtLevel(int levelIdx) const = 0;
    /// Of the level after this one.
    virtual int GetPrice(int currentLevelIdx) const = 0;
};

template <class T>
struct ValueUpgradeList : IValueUpgradeList {
    std::vector<int> prices;  // of reaching each level; the first is never charged
    std::vector<T> values;
    ENGINE_FIELDS(ValueUpgradeList, prices, values)

    int GetMaxLevelIdx() const override { return static_cast<int>(prices.size()) - 1; }
    std::string GetValueStringAtLevel(int levelIdx) const override { return fmt::format("{}", values.at(levelIdx)); }
    int GetPrice(int currentLevelIdx) const override { return prices.at(currentLevelIdx + 1); }
};

using IntValueValueUpgradeList = ValueUpgradeList<int>;
using FloatValueValueUpgradeList = ValueUpgradeList<float>;

struct GunEntry {
    GunId id = GunId::None;
    std::string name;
    Ref<Engine::Sprite> sprite;
    Ref<GameObject> gunPrefab;
    IntValueValueUpgradeList damageValueValueUpgrades;
    IntValueValueUpgradeList fireRateValueValueUpgrades;          // rounds a minute
    FloatValueValueUpgradeList reloadDurationValueValueUpgrades;  // seconds
    IntValueValueUpgradeList magazineCountValueValueUpgrades;
    ENGINE_FIELDS(GunEntry, id, name, sprite, gunPrefab, damageValueValueUpgrades, fireRateValueValueUpgrades,
                  reloadDurationValueValueUpgrades, magazineCountValueValueUpgrades)

    /// Throws for a type that has no ladder.
    const IValueUpgradeList& GetUpgrade(GunUpgradeType type) const;
};

struct GunSettings : Morva::SheetSettings::GlobalSheetSettingsScriptable<GunSettings> {
    Morva::Save::SerializedDictionary<GunId, GunEntry> gunTable;
    ENGINE_DERIVED_FIELDS(GunSettings, SheetBacked, gunTable)
};

namespace GunUpgradeConstants {

/// Throws for a type that has no ladder.
std::string_view UpgradeTitle(GunUpgradeType type);

}  // namespace GunUpgradeConstants
}  // namespace Game
