/*
 * Redraws the upgrade rows from the gun settings and the saved levels on each update, and sells
 * the next level when the button of an affordable row is clicked. The set of upgraded gun ids
 * carries a purchase from the rows to the headers, so it is cleared first and the rows run before
 * the headers.
 */
#include "game/menu/gun_upgrade_ui_system.h"

#include "game/currency/gold_coin_singleton.h"
#include "game/names/anim_c.h"

namespace Game {
namespace {

// The save comes last, after both the level and the gold have changed.
void Buy(GunId gunId, GunUpgradeType type, int price) {
    GunData::Get().IncreaseUpgradeLevel(gunId, type);
    GoldCoinSingleton::Instance().Decrease(price);
    PlayerData::Save();
    GunUpgradeEvents::Instance().upgradedGunIds.insert(gunId);
}

void UpdateRow(GunStatUpgradeUIComp& row) {
    const GunEntry& entry = GunSettings::Instance().gunTable.At(row.gunId);
    const IValueUpgradeList& ladder = entry.GetUpgrade(row.upgradeType);
    const int level = GunData::Get().GetUpgradeLevelIdx(entry.id, row.upgradeType);
    const bool atTop = level >= ladder.GetMaxLevelIdx();
    row.upgradeTitleText->SetText(GunUpgradeConstants::UpgradeTitle(row.upgradeType));
    row.currentValueText->SetText(ladder.GetValueStringAtLevel(level));
    row.nextValueText->SetText(atTop ? "" : ladder.GetValueStringAtLevel(level + 1));
    row.nextValueArrow->SetActive(!atTop);
    row.maxLevelOverlay->SetActive(atTop);
    // A row at the top has no next level to price, so it leaves before the price lookup and the
    // purchase.
    if (atTop) return row.notEnoughMoneyOverlay->SetActive(false);

    const int price = ladder.GetPrice(level);
    for (const Ref<Engine::Label>& label : row.priceTexts) label->SetText(std::to_string(price));
    // Gold whose coins have not landed cannot be spent yet.
    const bool affordable = GoldCoinSingleton::Instance().DisplayValue() >= price;
    row.notEnoughMoneyOverlay->SetActive(!affordable);
    // The texts above were written before the purchase, so this row shows its new level from the
    // next update on.
    if (affordable && row.upgradeButton->clicked) Buy(entry.id, row.upgradeType, price);
}

void UpdateHeader(GunStatHeaderUIComp& header) {
    const GunEntry& entry = GunSettings::Instance().gunTable.At(header.gunId);
    header.gunNameText->SetText(entry.name);
    header.gunIconImage->sprite = entry.sprite;
    if (GunUpgradeEvents::Instance().upgradedGunIds.contains(entry.id)) {
        header.animator->Play(AnimC::StateHash::Base_Layer_GunUpgrade, 0, 0.0f);
    }
}

}  // namespace

void GunUpgradeUISystem::OnUpdate() {
    GunUpgradeEvents::Instance().upgradedGunIds.clear();
    Q().For<GunStatUpgradeUIComp>(UpdateRow);
    Q().For<GunStatHeaderUIComp>(UpdateHeader);
}

}  // namespace Game
