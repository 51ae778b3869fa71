// The game's answers to the services SDK: where to go after start-up, and how often an interstitial may show.
#pragma once

#include "game/vocabulary.h"
#include "vexel/game_integration_base.h"

namespace Game {

struct AdTimer : Engine::Behaviour {
    int interIntervalInSeconds = 30;
    float timer = 0;  // unscaled seconds since it was made or reset
    bool pause = false;
    ENGINE_FIELDS(AdTimer, interIntervalInSeconds)

    /// Has every full-screen ad reset the timer. Without it, only the start of a run is kept free of interstitials.
    void Setup();
    void ResetTimer() { timer = 0; }
    bool SkipInter() const { return timer <= static_cast<float>(interIntervalInSeconds); }

    void Update() override {
        if (!pause) timer += Time::UnscaledDeltaTime();
    }
};

struct GameIntegration : Morva::VexelSDK::GameIntegrationBase {
    Ref<AdTimer> adTimer;
    ENGINE_DERIVED_FIELDS(GameIntegration, GameIntegrationBase, adTimer)

    /// A player who has never won goes straight into the first level.
    void OnPreloadEnd() override;
    bool SkipInter() const override { return adTimer->SkipInter(); }
};

}  // namespace Game
