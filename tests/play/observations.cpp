/*
 * Reads the running game and its save folder for the playthrough tests: the active scene, the
 * level's state, the soldier's health and the newest saved progress.
 */
#include "play/observations.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/reflect/serializer.h"
#include "engine/scene/scene_manager.h"
#include "game/level/level_controller.h"
#include "game/player/player_state_singleton.h"

namespace Testing {

using Game::LevelStateSingleton;

bool InScene(std::string_view name) { return Engine::SceneManager::GetActiveScene().GetName() == name; }

std::optional<LevelStateSingleton::GameState> LevelState() {
    // The singleton is made on first use: outside a level, asking would make one.
    if (!Engine::FindObjectOfType<Game::LevelController>()) return std::nullopt;
    return LevelStateSingleton::Instance().state;
}

// An empty state equals no value, so outside a level this is false for every state, and its
// negation is true there.
bool LevelIs(LevelStateSingleton::GameState state) { return LevelState() == state; }

int SoldierHealth() { return Game::PlayerStateSingleton::Instance().currentHealth; }

Game::PlayerData SavedProgress(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "VivirAdode" / "player_data")) {
        files.push_back(entry.path());
    }
    if (files.empty()) throw std::runtime_error("nothing was saved");
    // Newest by modification time, not by name. The check above matters, since the maximum of an
    // empty range is undefined.
    const auto newest = std::ranges::max(files, {}, [](const auto& path) { return last_write_time(path); });
    Game::PlayerData saved;
    Engine::FromJsonOverwrite(Engine::Files::ReadAll(newest), saved);
    return saved;
}

}  // namespace Testing
