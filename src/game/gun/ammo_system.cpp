/*
 * Runs the reload of each gun entity and passes its state on to the player singleton and the
 * ammunition display. An update publishes and shows first and advances the reload last, so a
 * refilled magazine is seen one update later. The start of a reload is the exception: its flag is
 * set at once and lasts until the next update.
 */
#include "game/gun/ammo_system.h"

#include <fmt/core.h>

#include "game/gun/gun_data_singleton.h"
#include "game/gun/quantized_value.h"
#include "game/player/player_state_singleton.h"

namespace Game::Ammo {
namespace {

void Publish(const AmmoComp& ammo, PlayerStateSingleton& player) {
    player.reloading = ammo.reloading;
    player.normalizedReloadTime = ammo.reloadTimer.NormalizedTime();
    player.reloadDuration = ammo.reloadTimer.Duration();
    // Stays false during the last reload, because a magazine is only taken off when its reload
    // ends.
    player.noAmmoLeft = ammo.bulletLeftCount == 0 && ammo.magazineLeftCount == 0 && !ammo.IsEndless();
}

void Show(const AmmoUIComp& ui, const GunComp& gun, const AmmoComp& ammo) {
    ui.ammoLeftText->SetText(fmt::format("{}/{}", ammo.bulletLeftCount, ammo.bulletCountPerMagazine));
    ui.magazineLeftText->SetText(std::to_string(ammo.magazineLeftCount));
    ui.magazineLeftText->GetGameObject().SetActive(!ammo.IsEndless());
    ui.infiniteMagazineIcon->SetActive(ammo.IsEndless());
    ui.gunIcon->sprite = gun.gunIcon;
}

void Reload(const GunComp& gun, AmmoComp& ammo, PlayerStateSingleton& player) {
    if (!ammo.reloading && ammo.bulletLeftCount == 0 && (ammo.magazineLeftCount > 0 || ammo.IsEndless())) {
        ammo.reloadTimer.Restart();
        ammo.reloading = true;
        player.reloadStartThisFrame = true;
    }
    if (!ammo.reloading) return;

    const int bonus = GunDataSingleton::Instance().gunStatBonusesMap[gun.gunType].reloadSpeedBonusPercentageQuantized;
    // The bonus makes the clock run faster and leaves the duration alone: at a normalized bonus of
    // 0.5, a reload of 3 seconds ends after 2.
    if (!ammo.reloadTimer.Update(Time::DeltaTime() * (1 + QuantizedValue::Normalize(std::max(bonus, 0))))) return;
    ammo.reloading = false;
    ammo.bulletLeftCount = ammo.bulletCountPerMagazine;
    --ammo.magazineLeftCount;
}

}  // namespace

void AmmoSystem::Update() {
    PlayerStateSingleton& player = PlayerStateSingleton::Instance();
    player.reloadStartThisFrame = false;
    Q().For<GunComp, AmmoComp>([&](GunComp& gun, AmmoComp& ammo) {
        // Others see the state from before this step.
        Publish(ammo, player);
        Q().For<AmmoUIComp>([&](AmmoUIComp& ui) { Show(ui, gun, ammo); });
        Reload(gun, ammo, player);
    });
}

}  // namespace Game::Ammo
