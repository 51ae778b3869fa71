/*
 * Boots the game with scripted ads among otherwise offline services and carries it through
 * start-up in two stages, the second of which begins when the ads report that they are
 * initialized.
 */
#include "services_app.h"

#include "engine/scene/time.h"

namespace Testing {

void ScriptedFullScreenAds::Load(const std::string&) { loadFrames.push_back(Engine::Time::FrameCount()); }

ServicesApp::ServicesApp() {
    providers.ads = ads;
    // Reads the providers at boot, so one that a test swaps in after construction is still
    // installed.
    options.hooks.beforeFirstScene.emplace_back([this] { Sdk::Providers::Install(providers); });
    Write("templates/services/game_integration.json",
          R"({"components": {"EmptyGameIntegration": {"inputBlockerSortingLayer": "Overlay"}}})");
}

void ServicesApp::BootPreload() {
    BootScene("Preload");
    Step();
}

void ServicesApp::Start() {
    BootPreload();
    ads->initialized();
    ASSERT_TRUE(StepUntil([this] { return log.Count("Initialization Completed") > 0; }));
    // Leaves a test only the messages that follow start-up.
    log.Clear();
}

}  // namespace Testing
