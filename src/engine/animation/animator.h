// Plays a controller on an object and those below it.
#pragma once

#include "engine/animation/pose_mixer.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// All zero for a state that is not there.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// Keeps growing past 1, also in a state that does not loop.
    float normalizedTime = 0;
    /// Seconds, at the state's speed.
    float length = 0;
    bool loop = false;

    /// By its name or its full path.
    bool IsName(std::string_view name) const {
        return AnimatorHash(name) == shortNameHash || AnimatorHash(name) == fullPathHash;
    }
};

/// For a component beside an animator that adjusts the pose.
class IAnimatorIKListener {
public:
    virtual ~IAnimatorIKListener() = default;
    /// After the pose is written, once for each layer that has `ikPass`.
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

/// States and parameters are named by AnimatorHash: a state by its name, or by its layer's name, a dot and its name.
/// One that the controller lacks is logged once, and the call does nothing. A change of state shows in the state
/// information at once, and in the pose at the next advance.
class Animator : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;
    /// The first layer that has the state.
    static constexpr int AnyLayer = -1;

    /// Of all layers; 0 holds the pose.
    float speed = 1;

    Ref<AnimatorController> GetController() const { return controller; }
    /// Layers stay in states that the new controller has too, and parameters keep their values. Weights start anew.
    void SetController(Ref<AnimatorController> newController);

    /// Without a time, a state that is playing already goes on; any other starts from its beginning.
    void Play(int state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    void Play(std::string_view state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    void PlayInFixedTime(std::string_view state, int layer, float seconds);
    /// The new state starts `startSeconds` in, and the fade `normalizedTransitionTime` of the way through.
    void CrossFadeInFixedTime(int state, float duration, int layer = AnyLayer, float startSeconds = 0,
                              float normalizedTransitionTime = 0);

    /// Moves on by hand, and writes the pose. The engine does it every frame while the animator is enabled.
    void Advance(float deltaTime);

    bool HasState(int layer, int state);
    /// During a fade, the state that is being left.
    AnimatorStateInfo GetCurrentStateInfo(int layer);
    AnimatorStateInfo GetNextStateInfo(int layer);
    /// Seconds of the first clip of the layer's current state, whatever its speed; 0 without one.
    float GetCurrentClipLength(int layer);

    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    float GetFloat(int parameter);
    void SetFloat(int parameter, float value);
    void SetBool(int parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// Stays set until a transition takes it.
    void SetTrigger(int parameter) { SetFloat(parameter, 1); }

    void OnEnable() override;
    /// An animator whose object was deactivated starts over.
    void OnDisable() override;

    ENGINE_FIELDS(Animator, controller, speed)

private:
    friend class AnimationWorld;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playback {
        int state = 0;
        float time = 0;  // normalised
    };

    /// What was left of an earlier state when its fade was interrupted.
    struct Remnant {
        Playback playback;
        float share;
    };

    struct LayerPlayer {
        const AnimatorController::Layer* layer;
        float weight;
        std::vector<std::vector<PoseMixer::BoundClip>> clipsByState;
        Playback current;
        std::optional<Playback> next;
        std::vector<Remnant> remnants;
        float fade = 0;
        float fadeDuration = 0;

        const State& StateOf(Playback playback) const { return layer->states[playback.state].second; }
        void JumpTo(Playback playback);
        void FadeTo(Playback playback, float duration);
    };

    void Bind();
    LayerPlayer* FindLayer(int layer);
    std::pair<LayerPlayer*, int> FindState(int state, int layer);
    float* FindParameter(int parameter);
    /// Of one run through the state, in normalised time a second.
    float RateOf(const State& state);
    AnimatorStateInfo InfoOf(const LayerPlayer& player, Playback playback);

    void AdvanceLayer(LayerPlayer& player, float deltaTime);
    bool TryTransition(LayerPlayer& player, const Transition& transition);
    /// Returns the share of the layer that solo states have.
    float MixLayer(const LayerPlayer& player, float weight);
    void CallIKListeners();

    Ref<AnimatorController> controller;
    Ref<AnimatorController> boundController;
    std::vector<LayerPlayer> players;
    std::vector<float> parameterValues;
    std::vector<float> motionWeights;  // scratch
    PoseMixer mixer;
    bool listed = false;
};

}  // namespace Engine
