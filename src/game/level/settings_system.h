// The settings button of a level, and its popup with the sound and vibration switches.
#pragma once

#include "engine/animation/animator.h"
#include "game/vocabulary.h"
#include "morva/ui/button_mono.h"

namespace Game {

struct SettingsUIComp : IComponent {
    Ref<GameObject> settingsPopupEntityPrefab;
    Ref<Morva::UI::ButtonMono> settingsButton;
    ENGINE_FIELDS(SettingsUIComp, settingsPopupEntityPrefab, settingsButton)
};

struct SettingsUISerialized : SerializedComponent<SettingsUIComp> {};

/// A switch's animator shows "on" in its state "SwitchOff", and "off" in its state "Switch".
struct SettingsPopupComp : IComponent {
    Ref<Morva::UI::ButtonMono> vibrationButton;
    Ref<Morva::UI::ButtonMono> policyButton;  // may be left out
    Ref<Morva::UI::ButtonMono> soundButton;
    Ref<Morva::UI::ButtonMono> contactUsButton;  // has no action
    Ref<Engine::Animator> vibrationAnimator;
    Ref<Engine::Animator> soundAnimator;
    ENGINE_FIELDS(SettingsPopupComp, vibrationButton, policyButton, soundButton, contactUsButton, vibrationAnimator,
                  soundAnimator)
};

struct SettingsPopupSerialized : SerializedComponent<SettingsPopupComp> {};

class SettingsSystem : public SystemBase {
public:
    void PreAwake();
    /// Applies the saved sound switch.
    void Awake();
    void Update();
    void ShowSupportView() {}
};

}  // namespace Game
