// What every enemy has: its tag and its health.
#pragma once

#include "game/vocabulary.h"

namespace Game {

struct EnemyComp : IComponent {};
struct EnemySerialized : SerializedComponent<EnemyComp> {};

struct EnemyHealthComp : IComponent {
    int maxHealth = 0;
    int currentHealth = 0;
    ENGINE_FIELDS(EnemyHealthComp, maxHealth)
};

struct EnemyHealthSerialized : SerializedComponent<EnemyHealthComp> {
    EnemyHealthComp GetComponent() override {
        component.currentHealth = component.maxHealth;
        return component;
    }
};

}  // namespace Game
