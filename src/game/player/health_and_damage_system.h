// Takes attacks and falls off the player's health, and shows it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/player/player.h"

namespace Game::Player {

struct HealthBarUIComp : IComponent {
    Ref<Engine::Slider> slider;
    Ref<Engine::Label> healthText;
    ENGINE_FIELDS(HealthBarUIComp, slider, healthText)
};

struct HealthBarUISerialized : SerializedComponent<HealthBarUIComp> {};

/// The tint over the screen after a hit.
struct PlayerHitEffectUIComp : IComponent {
    Ref<Engine::Image> tint;
    Timer fadeOutDuration;
    float maxAlpha = 0;  // the tint's authored alpha
    ENGINE_FIELDS(PlayerHitEffectUIComp, tint, fadeOutDuration)
};

struct PlayerHitEffectUISerialized : SerializedComponent<PlayerHitEffectUIComp> {
    PlayerHitEffectUIComp GetComponent() override {
        component.fadeOutDuration.ForceComplete();
        component.maxAlpha = component.tint->color.a;
        return component;
    }
};

class HealthAndDamageSystem : public SystemBase {
public:
    void Update();

private:
    void TakeAttacks(PlayerHealthComp& health, Vec3 position) const;
};

}  // namespace Game::Player
