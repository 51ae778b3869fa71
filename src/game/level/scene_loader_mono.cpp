/*
 * Changes scenes behind a loading screen. LoadScene checks the path and creates a loader object,
 * whose Start runs the Load coroutine. That outlives the old scene, moves the bar and finally
 * removes the screen and itself.
 */
#include "game/level/scene_loader_mono.h"

#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/names/resource_c.h"

namespace Game {
namespace {

void PlayInStepWithClock(Engine::Animator& animator, std::string_view state) {
    // With a loop of 2 s and the clock at 7.5 s, play starts at 1.5 s. A length of 0 has no
    // remainder to take, so it starts at 0.
    const double length = animator.GetCurrentStateInfo(0).length;
    animator.PlayInFixedTime(state, 0, length > 0 ? static_cast<float>(std::fmod(Time::Now(), length)) : 0);
}

}  // namespace

void SceneLoaderMono::LoadScene(std::string_view scenePath) {
    // Found out here, or the loading screen would stay for ever.
    if (!Engine::SceneManager::HasScene(scenePath))
        throw Engine::ContentError("There is no scene " + std::string(scenePath));
    // The name can be set after the component is added, because Start runs only in the next frame.
    GameObject::Create("SceneLoader").AddComponent<SceneLoaderMono>().sceneName = scenePath;
}

Engine::Sequence SceneLoaderMono::Load() {
    const Ref<GameObject> screen = Engine::Instantiate(*Engine::Resources::Load<GameObject>(ResourceC::LoadingUI));
    const Ref<Engine::Slider> bar = screen->GetComponent<LoadingUIMono>()->slider;
    bar->SetNormalizedValue(RealLoadingPercentageStart);
    // Otherwise the scene change would destroy the loader, and this coroutine with it.
    Engine::DontDestroyOnLoad(GetGameObject());
    Engine::DontDestroyOnLoad(*screen);
    co_yield Engine::NextFrame();

    const auto load = Engine::SceneManager::LoadSceneAsync(sceneName);
    while (!load->done) {
        // Progress 0.5 puts the bar at 0.35; the max below keeps it from ever sliding back.
        const float shown = Engine::Lerp(RealLoadingPercentageStart, RealLoadingPercentageEnd, load->progress);
        bar->SetNormalizedValue(std::max(bar->NormalizedValue(), shown));
        co_yield Engine::NextFrame();
    }

    Timer settle(SettleDuration);
    while (!settle.Update(Time::DeltaTime())) {
        // Covers the rest of the bar by time alone: halfway through it stands at 0.725.
        bar->SetNormalizedValue(Engine::Lerp(RealLoadingPercentageEnd, 1.0f, settle.NormalizedTime()));
        co_yield Engine::NextFrame();
    }
    bar->SetNormalizedValue(1);
    Engine::Destroy(screen);
    Engine::Destroy(GetGameObject());
}

void LoadingUIAnimationControllerMono::Start() {
    PlayInStepWithClock(*backgroundAnimator, "LoadingMorvaIconBackground");
    PlayInStepWithClock(*loadingTextAnimator, "LoadingDots");
}

}  // namespace Game
