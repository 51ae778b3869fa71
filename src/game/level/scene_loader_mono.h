// Loads a scene in the background, behind the loading screen.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "game/vocabulary.h"

namespace Game {

class SceneLoaderMono : public Engine::Behaviour {
public:
    /// Starts in the next frame. The screen stays for half a second after the scene is in.
    static void LoadScene(std::string_view scenePath);

    void Start() override { StartCoroutine(Load()); }

private:
    // The part of the bar that follows the real progress.
    static constexpr float RealLoadingPercentageStart = 0.25f;
    static constexpr float RealLoadingPercentageEnd = 0.45f;
    static constexpr float SettleDuration = 0.5f;  // seconds

    Engine::Sequence Load();

    std::string sceneName;
};

struct LoadingUIMono : Engine::Behaviour {
    Ref<Engine::Slider> slider;
    ENGINE_FIELDS(LoadingUIMono, slider)
};

/// Starts the screen's two loops in step with the clock, so that one screen goes on where the last one would be.
struct LoadingUIAnimationControllerMono : Engine::Behaviour {
    Ref<Engine::Animator> backgroundAnimator;
    Ref<Engine::Animator> loadingTextAnimator;
    ENGINE_FIELDS(LoadingUIAnimationControllerMono, backgroundAnimator, loadingTextAnimator)

    void Start() override;
};

}  // namespace Game
