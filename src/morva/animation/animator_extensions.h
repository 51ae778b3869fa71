// State tests and cross-fades by the hash of a state's full path.
#pragma once

#include "engine/animation/animator.h"
#include "engine/base/event.h"

namespace Morva::Animation {

inline bool MorIsState(const Engine::AnimatorStateInfo& stateInfo, int animatorState) {
    return stateInfo.fullPathHash == animatorState;
}

inline bool MorIsState(Engine::Animator& animator, int animatorState, int layer = 0) {
    return MorIsState(animator.GetCurrentStateInfo(layer), animatorState);
}

inline bool MorIsNextState(Engine::Animator& animator, int animatorState, int layer = 0) {
    return MorIsState(animator.GetNextStateInfo(layer), animatorState);
}

/// Does nothing, and returns false, when the state is playing or being entered already.
inline bool MorCrossFadeOnce(Engine::Animator& animator, int stateName, float transitionDurationInSeconds,
                             float animationStartOffsetInSeconds = 0, float normalizedTransitionTime = 0,
                             int layer = 0) {
    if (MorIsState(animator, stateName, layer) || MorIsNextState(animator, stateName, layer)) return false;
    animator.CrossFadeInFixedTime(stateName, transitionDurationInSeconds, layer, animationStartOffsetInSeconds,
                                  normalizedTransitionTime);
    return true;
}

/// Beside an animator: passes its inverse-kinematics callback on, with the layer's index.
struct IKListenerMono : Engine::Behaviour, Engine::IAnimatorIKListener {
    Engine::Event<int> listener;

    void OnAnimatorIK(int layerIndex) override { listener(layerIndex); }
};

}  // namespace Morva::Animation
