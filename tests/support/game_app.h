// The whole application, with the game's own types and start-up hooks.
#pragma once

#include "app/game_lists.h"
#include "support/test_app.h"

namespace Testing {

class GameApp : public TestApp {
public:
    /// `types` are the test's own components and assets.
    explicit GameApp(const Engine::TypeList& types = {})
        : TestApp(Engine::JoinTypes({Cordon::LoadableTypes(), types})) {
        options.hooks = Cordon::StartupHooks();
    }
};

}  // namespace Testing
