// The player's entity and its health.
#pragma once

#include "game/vocabulary.h"

namespace Game::Player {

struct PlayerComp : IComponent {};
struct PlayerSerialized : SerializedComponent<PlayerComp> {};

struct PlayerHealthComp : IComponent {
    int maxHealth = 0;
    // Not among the engine fields, so it is not authored; PlayerHealthSerialized starts it at the
    // maximum.
    int currentHealth = 0;
    Ref<GameObject> hitEffectPrefab;  // pooled
    ENGINE_FIELDS(PlayerHealthComp, maxHealth, hitEffectPrefab)

    float NormalizedHealth() const { return static_cast<float>(currentHealth) / static_cast<float>(maxHealth); }
    // Healing by 30 at 80 of 100 gives 100. Only the upper end is limited, so the amount should
    // not be negative.
    void Heal(int amount) { currentHealth = std::min(currentHealth + amount, maxHealth); }
};

struct PlayerHealthSerialized : SerializedComponent<PlayerHealthComp> {
    PlayerHealthComp GetComponent() override {
        component.currentHealth = component.maxHealth;
        return component;
    }
};

}  // namespace Game::Player
