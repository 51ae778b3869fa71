// Every scene change of the game goes through here.
#pragma once

#include "game/vocabulary.h"
#include "morva/scenemanager/level_samplers.h"

namespace Game {

class CustomSceneManager : public Engine::Behaviour {
public:
    /// 0 until a level is loaded by its number.
    static inline int CurrentLevelNo = 0;

    /// Its SceneList names the level scenes.
    Ref<GameObject> sceneList;
    ENGINE_FIELDS(CustomSceneManager, sceneList)

    /// Each scene makes its own from the resource, on first use.
    static CustomSceneManager& Instance();
    /// Start-up hook.
    static void Init();

    /// Past the last scene, levels cycle from the third scene on. Throws for a level that has no scene.
    static void LoadLevel(int levelNo);
    static void LoadLastUnlockedLevel();
    static void LoadMainMenu();
    /// Without the loading screen.
    static void ReloadScene();

private:
    static constexpr int FirstRepeatedLevel = 3;

    static inline Ref<CustomSceneManager> instance;
    static inline std::unique_ptr<Morva::SceneManager::ILevelSampler> levelSampler;
};

}  // namespace Game
