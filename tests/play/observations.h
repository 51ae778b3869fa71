// What the playthroughs look at, beside the scripted player.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/data/player_data.h"
#include "game/level/level_state.h"
#include "support/test_app.h"

namespace Testing {

constexpr int FramesPerSecond = 60;
/// A level lasts four minutes at most; more is a level that got stuck.
constexpr int MaxLevelFrames = 5 * 60 * FramesPerSecond;

bool InScene(std::string_view name);
/// Empty outside a level.
std::optional<Game::LevelStateSingleton::GameState> LevelState();
bool LevelIs(Game::LevelStateSingleton::GameState state);
/// Of the soldier, in the level being played.
int SoldierHealth();

/// As the newest save file holds it.
Game::PlayerData SavedProgress(const std::filesystem::path& dataFolder);

}  // namespace Testing
