// An application whose outside services the test plays.
#pragma once

#include "support/game_app.h"
#include "vexel/providers/offline_providers.h"
#include "vexel/vexel.h"

namespace Testing {

namespace Sdk = Morva::VexelSDK;

struct ScriptedFullScreenAds : Sdk::IFullScreenAds {
    bool ready = false;
    int shown = 0;
    std::vector<int64_t> loadFrames;

    void Load(const std::string&) override;
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string&) override {
        ++shown;
        displayed();
    }
};

/// Answers nothing by itself.
struct ScriptedAds : Sdk::IAdsProvider {
    ScriptedFullScreenAds interstitial, rewarded;
    std::shared_ptr<Sdk::IAdsProvider> offline = Sdk::OfflineProviders().ads;

    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    bool IsTablet() const override { return false; }
    Sdk::IFullScreenAds& Interstitial() override { return interstitial; }
    Sdk::IFullScreenAds& Rewarded() override { return rewarded; }
    Sdk::IBannerAds& Banner() override { return offline->Banner(); }
};

/// The services that a test does not replace are the offline ones, which tell what they receive through the log. The
/// integration is the empty one, so that the application stays in the preload scene.
class ServicesApp : public GameApp {
public:
    ServicesApp();

    /// Up to the wait for consent.
    void BootPreload();
    /// Through the whole start-up.
    void Start();

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    Sdk::Providers providers = Sdk::OfflineProviders();
};

}  // namespace Testing
