/*
 * Runs the settings button and popup. Clicks flip the player's stored settings, play the switch
 * animation and save; the sound setting also drives the listener's volume, which Awake brings in
 * line at the start of each level.
 */
#include "game/level/settings_system.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "game/data/player_data.h"
#include "game/names/anim_c.h"

namespace Game {
namespace {

// Time 0 plays the movement from its start, time 1 shows its end at once.
void ShowSwitch(Engine::Animator& animator, bool on, float normalizedTime) {
    animator.Play(on ? AnimC::StateHash::Base_Layer_SwitchOff : AnimC::StateHash::Base_Layer_Switch, 0, normalizedTime);
}

void Flip(bool& setting, Engine::Animator& animator) {
    setting = !setting;
    ShowSwitch(animator, setting, 0);
}

void ApplySoundSwitch() { Engine::AudioListener::SetVolume(PlayerData::Get().soundOn ? 1.0f : 0.0f); }

}  // namespace

void SettingsSystem::PreAwake() {
    C().For<SettingsPopupComp>([](SettingsPopupComp& popup) {
        // A popup opens with its switches already in place, which is why this constructor uses
        // time 1.
        ShowSwitch(*popup.soundAnimator, PlayerData::Get().soundOn, 1);
        ShowSwitch(*popup.vibrationAnimator, PlayerData::Get().vibrationOn, 1);
    });
}

void SettingsSystem::Awake() { ApplySoundSwitch(); }

void SettingsSystem::Update() {
    Q().For<SettingsUIComp>([this](SettingsUIComp& ui) {
        if (ui.settingsButton->clicked) Creation::Instantiate(GetWorld(), ui.settingsPopupEntityPrefab);
    });
    // Saving comes last, so that a switch still shows what is in force when the save fails.
    Q().For<SettingsPopupComp>([](SettingsPopupComp& popup) {
        if (popup.vibrationButton->clicked) {
            Flip(PlayerData::Get().vibrationOn, *popup.vibrationAnimator);
            PlayerData::Save();
        }
        if (popup.soundButton->clicked) {
            Flip(PlayerData::Get().soundOn, *popup.soundAnimator);
            // Reads the stored setting, so it has to follow Flip.
            ApplySoundSwitch();
            PlayerData::Save();
        }
        // Unlike the other buttons, this one may be left unset, so the reference is tested first.
        if (popup.policyButton && popup.policyButton->clicked && Engine::App::IsEditor())
            Engine::Log::Info("Policy Button Clicked");
    });
}

}  // namespace Game
