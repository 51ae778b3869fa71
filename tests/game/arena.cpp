/*
 * Builds a level as JSON text and boots it. Group and Cell return pieces of that text, a test puts
 * them into the arena's lists, and Boot wraps each list of groups in a numbered wave and writes
 * the whole as one scene. The pieces are joined as they are, so any text a test adds must be valid
 * JSON.
 */
#include "game/arena.h"

#include <fmt/ranges.h>

#include "engine/scene/scene_manager.h"

namespace Testing {

std::string Arena::Group(int enemies, double startInMinutes) {
    // The start time belongs to the group as a whole and the number of enemies to its spawner. The
    // arguments are therefore passed in the reverse of the parameters' order.
    return fmt::format(R"({{"template": "templates/level/groups/melee", "components": {{
        "WaveTimedEventSerialized": {{"startInMinutes": {}}},
        "EnemySpawnerSerialized": {{"component": {{"numberOfEnemies": {}}}}}}}}})",
                       startInMinutes, enemies);
}

std::string Arena::Cell(Engine::Vec3 position) {
    return fmt::format(R"({{"template": "templates/level/spawn_cell", "position": [{}, {}, {}]}})", position.x,
                       position.y, position.z);
}

void Arena::Boot(TestApp& app) const {
    std::vector<std::string> waveObjects;
    // Waves are numbered from 1, while the vector is indexed from 0.
    for (size_t number = 1; number <= waves.size(); ++number) {
        waveObjects.push_back(fmt::format(
            R"({{"template": "templates/level/wave", "components": {{"WaveSerialized": {{"component": {{"waveNumber": {}}}}}}},
                "children": [{}]}})",
            number, fmt::join(waves[number - 1], ", ")));
    }
    // Overwrites the scene of an earlier Boot. The comma before the extra objects is written only
    // if there are some, as a trailing comma would not be valid JSON.
    app.Write("scenes/Arena.json",
              fmt::format(R"({{"objects": [
        {{"template": "templates/level/rig", "components": {}}},
        {{"name": "Waves", "children": [{}]}},
        {{"template": "templates/player/soldier", "position": [0, 0, 0]}},
        {{"template": "templates/player/camera", "position": [0.6, 2, -4]}},
        {{"name": "Light", "components": {{"Lighting": {{}}}}}},
        {{"template": "templates/level/bounds", "scale": [40, 1, 40]}},
        {{"template": "templates/level/floor", "scale": [44, 1, 44]}}{}{}]}})",
                          rig, fmt::join(waveObjects, ", "), objects.empty() ? "" : ", ", fmt::join(objects, ", ")));
    app.BootScene("Arena");
}

// Valid only once a level has been booted, because the result of the search is dereferenced
// unchecked.
Game::LevelController& Level() { return *Engine::FindObjectOfType<Game::LevelController>(); }

}  // namespace Testing
