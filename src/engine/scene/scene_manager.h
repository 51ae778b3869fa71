// The loaded scenes, and the changes between them. Every change takes effect at the end of a frame.
#pragma once

#include <deque>

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/scene/scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// The state of a background load.
struct SceneLoad {
    float progress = 0;  // 0..1
    /// Also after a load that failed: the error is logged, and the scenes stay as they were.
    bool done = false;
};

/// A scene is named as "MainMenu" or as "scenes/MainMenu". Only the files of that content folder are scenes; asking for
/// anything else throws.
class SceneManager : public Service<SceneManager> {
public:
    /// A background load takes this many frames on every machine, so that recordings hold.
    static constexpr int BackgroundLoadFrames = 4;

    /// The first scene is the active one from here on, and empty until LoadFirstScene.
    explicit SceneManager(std::string_view firstScene);
    ~SceneManager();

    static bool HasScene(std::string_view scene);
    static void LoadScene(std::string_view scene, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view scene,
                                                           LoadSceneMode mode = LoadSceneMode::Single);

    /// Where new objects go: the scene of the last single load.
    static Scene& GetActiveScene() { return *Current().scenes.front(); }
    /// Holds the objects that outlive scene changes.
    static Scene& GetPersistentScene() { return Current().persistent; }
    /// The active scene, those added to it, and the persistent one.
    static std::vector<Scene*> GetScenes();

    /// Raised when a scene's creation steps have run.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    /// Raised when its objects are gone.
    Event<Scene&> sceneUnloaded;

    // For the frame loop.

    /// Throws when the scene's content is broken.
    void LoadFirstScene();
    void EndFrame();
    void UnloadEverything();

private:
    struct PendingLoad;

    std::shared_ptr<const SceneLoad> Request(std::string_view scene, LoadSceneMode mode, int frames);
    void Finish(PendingLoad& load);

    Scene persistent{"DontDestroyOnLoad", "", true};
    std::vector<std::unique_ptr<Scene>> scenes;
    std::deque<std::unique_ptr<PendingLoad>> loads;
};

/// The components of class T on the active objects of all scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (const Scene* scene : SceneManager::GetScenes()) {
        for (const Transform* root : scene->Roots()) {
            if (!root->GetGameObject().ActiveInHierarchy()) continue;
            const std::vector<T*> below = root->GetGameObject().GetComponentsInChildren<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// The first of them, or none.
template <class T>
Found<T> FindObjectOfType() {
    const std::vector<T*> found = FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
}

/// The first object of that name, or path as Transform::Find takes it, in any scene; active or not.
Ref<GameObject> FindObject(std::string_view path);

}  // namespace Engine
