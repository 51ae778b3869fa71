// A small level of a test's own: open ground with the game's rig, soldier and camera, for the systems to run in.
#pragma once

#include "game/level/level_controller.h"
#include "support/game_app.h"

namespace Testing {

/// Flat and closed, 40 m square. The soldier stands at the origin and he and the camera face +Z.
struct Arena {
    /// One object a wave, in order, each an array of groups: a group is the JSON of a group template's instance.
    std::vector<std::vector<std::string>> waves = {{Group(1)}};
    /// JSON objects, such as spawn cells; by default three cells in plain view ahead, and none behind.
    std::vector<std::string> objects = {Cell({-6, 0, 12}), Cell({0, 0, 20}), Cell({6, 0, 14})};

    /// Components of the rig, in place of its own.
    std::string rig = "{}";

    /// Melee enemies, at the start of the wave.
    static std::string Group(int enemies, double startInMinutes = 0);
    static std::string Cell(Engine::Vec3 position);

    /// Writes the scene "Arena" and boots into it.
    void Boot(TestApp& app) const;
};

Game::LevelController& Level();

template <class System>
System& LevelSystem() {
    return Level().Get<System>();
}

}  // namespace Testing
