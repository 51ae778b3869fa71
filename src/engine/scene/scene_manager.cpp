/*
 * Loads, swaps and unloads scenes, with the changes held back until the end of a frame. A request
 * queues a PendingLoad whose JSON is parsed through a future; EndFrame counts its frames down and
 * hands it to Finish, which builds the scene while it is not live, empties the old ones for a
 * single load, and only then makes it live. The front of `scenes` is the active scene, so its
 * order matters. The first scene takes a path of its own, through LoadFirstScene.
 */
#include "engine/scene/scene_manager.h"

#include <future>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/content.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/object_reader.h"

namespace Engine {
namespace {

constexpr std::string_view Folder = "scenes/";

// Both "MainMenu" and "scenes/MainMenu" give "MainMenu", so PathOf can add the folder to either
// form.
std::string NameOf(std::string_view scene) {
    return std::string(scene.substr(scene.starts_with(Folder) ? Folder.size() : 0));
}

std::string PathOf(std::string_view scene) { return std::string(Folder) + NameOf(scene); }

std::unique_ptr<Scene> NewScene(std::string_view scene, bool live) {
    if (!SceneManager::HasScene(scene)) throw ContentError(fmt::format("There is no scene \"{}\"", scene));
    return std::make_unique<Scene>(NameOf(scene), PathOf(scene), live);
}

std::future<Json> StartParsing(const Scene& scene, std::launch policy) {
    // The file is looked up on the calling thread and its path captured by value, so the task
    // holds no reference to the scene. A failure to read or parse is kept in the future and thrown
    // by get.
    return std::async(policy, [file = Content::FindFile(scene.GetPath() + ".json").value()] {
        return Json::Parse(Files::ReadAll(file));
    });
}

/// Leaves the scene empty when it throws.
void Build(Scene& scene, std::future<Json>& parsing) {
    try {
        const Content::ReadingFile reading(scene.GetPath() + ".json");
        InFile(scene.GetPath() + ".json", [&] {
            // A deferred parse runs here, inside InFile, so its errors name the file too. The
            // reader keeps pointers into this JSON, which therefore has to live until ReadFields
            // is done.
            const Json json = parsing.get();
            const Json* objects = json.Find("objects");
            if (!objects || json.AsObject().size() != 1) throw JsonError("a scene has the one key \"objects\"");
            ObjectReader reader(scene);
            for (const Json& object : objects->AsArray()) reader.CreateRoot(object, "Object");
            reader.ReadFields();
        });
    } catch (const ContentError&) {
        while (!scene.Roots().empty()) Hierarchy::Current().Discard(scene.Roots().back()->GetGameObject());
        throw;
    }
}

template <class Raise>
void RaiseGuarded(Raise raise) {
    Log::Guarded(raise, "in a listener of a scene change");
}

}  // namespace

// The state is shared with the caller, who can go on reading it after the load itself has been
// finished and freed.
struct SceneManager::PendingLoad {
    std::unique_ptr<Scene> scene;
    LoadSceneMode mode;
    int framesLeft;
    std::future<Json> parsing;
    std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
};

SceneManager::SceneManager(std::string_view firstScene) { scenes.push_back(NewScene(firstScene, true)); }
SceneManager::~SceneManager() = default;

bool SceneManager::HasScene(std::string_view scene) {
    // The explicit length of 2 makes the zero character part of the set. A name with a slash left
    // after the prefix, such as "scenes/a/b", is refused as well.
    return NameOf(scene).find_first_of(std::string_view("/\0", 2)) == std::string::npos &&
           Content::FindFile(PathOf(scene) + ".json");
}

void SceneManager::LoadScene(std::string_view scene, LoadSceneMode mode) { Current().Request(scene, mode, 1); }

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view scene, LoadSceneMode mode) {
    return Current().Request(scene, mode, BackgroundLoadFrames);
}

std::shared_ptr<const SceneLoad> SceneManager::Request(std::string_view scene, LoadSceneMode mode, int frames) {
    auto load = std::make_unique<PendingLoad>(PendingLoad{NewScene(scene, false), mode, frames});
    // A load of several frames parses on another thread while frames go on; a load of one frame
    // parses only when Build asks for the result.
    load->parsing = StartParsing(*load->scene, frames > 1 ? std::launch::async : std::launch::deferred);
    return loads.emplace_back(std::move(load))->state;
}

std::vector<Scene*> SceneManager::GetScenes() {
    std::vector<Scene*> all;
    for (const auto& scene : Current().scenes) all.push_back(scene.get());
    all.push_back(&Current().persistent);
    return all;
}

void SceneManager::LoadFirstScene() {
    // Built aside, because start-up hooks may have put live objects into the active scene already.
    auto built = NewScene(GetActiveScene().GetName(), false);
    std::future<Json> parsing = StartParsing(*built, std::launch::deferred);
    Build(*built, parsing);
    // The objects have to change scenes before the next line, which frees the scene they were in.
    Hierarchy::Current().MoveAll(GetActiveScene(), *built);
    scenes.front() = std::move(built);
    Hierarchy::Current().GoLive(GetActiveScene());
    RaiseGuarded([&] { sceneLoaded(GetActiveScene(), LoadSceneMode::Single); });
}

void SceneManager::EndFrame() {
    Hierarchy::Current().FinishDestruction();
    for (const auto& load : loads) {
        // A load can reach zero while it still waits behind a longer one, so the count is held
        // there.
        load->framesLeft = std::max(load->framesLeft - 1, 0);
        // A background load reports 0.25, 0.5, 0.75 and 1 over its four frames.
        load->state->progress = 1 - static_cast<float>(load->framesLeft) / BackgroundLoadFrames;
    }
    // In the order they were asked for. One that a creation step asks for here waits for the next frame.
    while (!loads.empty() && loads.front()->framesLeft == 0) {
        // Taken off the queue before it finishes, because listeners and creation steps may request
        // further loads and so change the deque.
        const std::unique_ptr<PendingLoad> load = std::move(loads.front());
        loads.pop_front();
        Finish(*load);
    }
}

void SceneManager::Finish(PendingLoad& load) {
    load.state->done = true;
    // The reference stays good when the pointer moves into `scenes` below, as the scene itself
    // does not move.
    Scene& scene = *load.scene;
    try {
        // Built before any old scene is touched, so that a failure leaves those as they were.
        Build(scene, load.parsing);
    } catch (const ContentError& error) {
        return Log::Exception(error);
    }

    if (load.mode == LoadSceneMode::Single) {
        std::vector<Scene*> leaving = GetScenes();
        std::erase(leaving, &persistent);
        Hierarchy::Current().Empty(leaving);
        for (Scene* left : leaving) RaiseGuarded([&] { sceneUnloaded(*left); });
        // Listeners may have made objects, in a scene that is about to be freed.
        Hierarchy::Current().Empty(leaving);
        // From here until the push below there is no active scene, so nothing that asks for one
        // may run in between.
        scenes.clear();
    }
    // After a single load this is the front and so the active scene; an additive one goes behind
    // and leaves the active scene as it was.
    scenes.push_back(std::move(load.scene));
    Hierarchy::Current().GoLive(scene);
    RaiseGuarded([&] { sceneLoaded(scene, load.mode); });
    Hierarchy::Current().FinishDestruction();
}

void SceneManager::UnloadEverything() {
    // Dropping a background load whose file is still being parsed waits for that parse, as the
    // future comes from std::async.
    loads.clear();
    Hierarchy::Current().Empty(GetScenes());
}

Ref<GameObject> FindObject(std::string_view path) {
    for (const Scene* scene : SceneManager::GetScenes()) {
        for (const Transform* root : scene->Roots()) {
            if (GameObject* found = FindFrom(root->GetGameObject(), path)) return found;
        }
    }
    return nullptr;
}

}  // namespace Engine
