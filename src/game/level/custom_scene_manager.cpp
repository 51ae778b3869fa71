/*
 * Turns a level number into a scene path and hands it to the loading screen. LoadLevel notes the
 * number, builds a sampler from the scene list and loads what that picks; the other loads build on
 * it or name their scene directly.
 */
#include "game/level/custom_scene_manager.h"

#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/data/player_data.h"
#include "game/level/scene_loader_mono.h"
#include "game/names/resource_c.h"

namespace Game {

CustomSceneManager& CustomSceneManager::Instance() {
    // Tested at each call, because the object belongs to a scene and goes with it.
    if (!instance) {
        const Ref<GameObject> resource = Engine::Resources::Load<GameObject>(ResourceC::CustomSceneManager);
        instance = Engine::Instantiate(*resource).GetComponent<CustomSceneManager>();
    }
    return *instance;
}

void CustomSceneManager::Init() {
    CurrentLevelNo = 0;
    levelSampler.reset();
}

void CustomSceneManager::LoadLevel(int levelNo) {
    using namespace Morva::SceneManager;
    CurrentLevelNo = levelNo;
    const SceneNodes scenes = Instance().sceneList->GetComponent<SceneList>()->GetAllScenes();
    const auto exists = [](Ref<SceneNode> node) { return static_cast<bool>(node); };
    // The sampler gets the full list and the part that repeats, which Filter starts at level 3.
    levelSampler = std::make_unique<RepeatLevelSampler>(scenes, SceneList::Filter(scenes, exists, FirstRepeatedLevel));
    SceneLoaderMono::LoadScene(levelSampler->GetLevelScene(levelNo)->sceneRef.scenePath);
}

void CustomSceneManager::LoadLastUnlockedLevel() { LoadLevel(PlayerData::Get().lastUnlockedLevel); }

void CustomSceneManager::LoadMainMenu() { SceneLoaderMono::LoadScene("MainMenu"); }

void CustomSceneManager::ReloadScene() {
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().GetPath());
}

}  // namespace Game
