// An event that fires when an animator's state reaches a time, or is left before it.
#pragma once

#include "engine/animation/animator.h"

namespace Morva::Animation {

struct AnimatorState {
    int stateHash = 0;
    int loopCount = 0;
    float normalizedTime = 0;  // within the loop
};

struct AnimatorEventListener {
    Engine::Ref<Engine::Animator> animator;
    AnimatorState oldState;  // as the last check saw it
    int eventStateLayer = 0;
    int eventStateHash = 0;
    float eventNormalizedTime = 0;
    bool eventSend = false;  // fired, and not yet armed again

    AnimatorState GetCurrentState() const;
    /// Whether an armed listener would fire on seeing this state.
    bool CheckEvent(const AnimatorState& currentState) const;
    /// True when it fires in this check. With `repeat` it is armed again by another state, a new loop or a restart.
    bool Update(bool repeat);
};

/// Checks its listener after each frame.
struct AnimatorEventListenerMono : Engine::Behaviour {
    static constexpr int UpdateOrder = 1000;

    AnimatorEventListener eventListener;
    std::function<void()> action;
    bool looped = false;
    bool removeOnDisable = true;

    void LateUpdate() override;
    void OnDisable() override;
};

AnimatorEventListener MorCreateListener(Engine::Animator& animator, int stateHash, float normalizedTime, int layer);

/// Unless it is `looped`, the listener goes when it has fired. It also goes when its object is deactivated.
void MorAddListener(Engine::Animator& animator, int stateHash, float normalizedTime, std::function<void()> action,
                    bool looped, int layer);

}  // namespace Morva::Animation
