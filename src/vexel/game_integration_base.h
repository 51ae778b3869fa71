// The hooks through which the SDK, which knows nothing of the game, asks it what to do.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::VexelSDK {

class GameIntegrationBase : public Engine::Behaviour {
public:
    static constexpr int UpdateOrder = -1;

    std::string inputBlockerSortingLayer;
    int inputBlockerSortingOrder = 1000;
    ENGINE_FIELDS(GameIntegrationBase, inputBlockerSortingLayer, inputBlockerSortingOrder)

    virtual void OnPreloadStart() {}
    /// The services have started: time to load the first real scene.
    virtual void OnPreloadEnd() {}

    // Asked at each request.
    virtual bool SkipInter() const { return false; }
    virtual bool SkipRewarded() const { return false; }
    virtual bool SkipBanner() const { return false; }
};

struct EmptyGameIntegration : GameIntegrationBase {};

/// On the SDK's sample of an integration object, which a game copies and does not use.
struct TemplatePrefabMono : Engine::Behaviour {
    std::string pathToCopy = "templates/services/integration_template";
    ENGINE_FIELDS(TemplatePrefabMono, pathToCopy)

    void Awake() override;
};

}  // namespace Morva::VexelSDK
