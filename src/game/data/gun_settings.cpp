/*
 * Maps an upgrade type to a gun's matching ladder and to its title, and throws for a type that has
 * neither.
 */
#include "game/data/gun_settings.h"

namespace Game {
namespace {

// Being noreturn, it can end a switch whose function must otherwise return a value.
[[noreturn]] void FailUpgradeType(GunUpgradeType type) {
    throw std::out_of_range("_upgradeType is out of range: " + Engine::EnumName(type));
}

}  // namespace

// Returns a reference into this entry, so it is valid only as long as the entry is.
const IValueUpgradeList& GunEntry::GetUpgrade(GunUpgradeType type) const {
    switch (type) {
        case GunUpgradeType::Damage: return damageValueValueUpgrades;
        case GunUpgradeType::FireRate: return fireRateValueValueUpgrades;
        case GunUpgradeType::ReloadSpeed: return reloadDurationValueValueUpgrades;
        case GunUpgradeType::MagazineCount: return magazineCountValueValueUpgrades;
        default: FailUpgradeType(type);
    }
}

std::string_view GunUpgradeConstants::UpgradeTitle(GunUpgradeType type) {
    switch (type) {
        case GunUpgradeType::Damage: return "Damage";
        case GunUpgradeType::FireRate: return "Fire Rate";
        case GunUpgradeType::ReloadSpeed: return "Reload Speed";
        case GunUpgradeType::MagazineCount: return "Magazine";
        default: FailUpgradeType(type);
    }
}

}  // namespace Game
