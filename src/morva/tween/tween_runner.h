// Animates one transform along parallel tracks of steps.
#pragma once

#include "engine/scene/behaviour.h"
#include "morva/core/dynamic_array.h"
#include "morva/tween/easing.h"

namespace Morva::Tween {

struct TweenState {
    Engine::Vec3 pos;
    Engine::Quat rot;
    Engine::Vec3 scale{1};  // always local

    void Apply(Engine::Transform& transform) const;
    void ApplyLocal(Engine::Transform& transform) const { transform.SetLocalPose(pos, rot, scale); }
};

/// One step.
class IInterpolation {
public:
    virtual ~IInterpolation() = default;
    virtual void Update(TweenState& state, float normalizedTime) = 0;
};

/// For a step that wants to know when it has finished.
class IEndListener {
public:
    virtual ~IEndListener() = default;
    virtual void OnComplete() = 0;
};

/// Base of steps with side effects: they are not tried out when they are added.
class GenericInterpolation : public IInterpolation {};

/// Steps that play one after another; time left over from one goes into the next.
class Tween {
public:
    /// Moves `startState` on to where the step ends.
    void AddInterpolation(TweenState& startState, float duration, std::shared_ptr<IInterpolation> interpolation);
    /// True once the last step has finished.
    bool UpdateForward(TweenState& state, float deltaTime);

    float totalDuration = 0;

private:
    struct Step {
        std::shared_ptr<IInterpolation> interpolation;
        float duration;
    };

    std::vector<Step> steps;
    size_t currentInterpolationIdx = 0;
    float timer = 0;  // spent in the current step
};

class TweenRunner {
public:
    struct TweenRunnerMono : Engine::Behaviour {};

    /// With one empty track. `isLocal`: the track works on the local position and rotation.
    TweenRunner(Engine::Transform& targetTransform, bool isLocal);

    /// Adds a parallel track, which later steps go to. The track lives as long as the runner.
    Tween& SetupNewTween(bool isLocal);
    TweenRunner& AddInterpolation(float duration, std::shared_ptr<IInterpolation> interpolation);

    /// These two multiply the scale that the transform had when the runner was made.
    TweenRunner& ScaleToRelative(float duration, Engine::Vec3 targetScale, Easing::EasingFunction easing);
    TweenRunner& SetScaleRelative(Engine::Vec3 scale);

    /// True when every track is done.
    bool UpdateForward(float deltaTime);

    static TweenState GetState(const Engine::Transform& transform, bool isLocal);
    void ApplyState(const TweenState& state, bool isLocal) const;

    Engine::Ref<Engine::Transform> targetTransform;
    bool isStartStateLocal;
    TweenState startState;
    bool playBackward = false;
    /// Where the next step that is added starts.
    TweenState tweenSetupState;

private:
    struct RunningTween {
        /// Apart, so that it stays in place while it runs and tracks are added.
        std::unique_ptr<Tween> tween;
        bool done = false;
        bool isLocal = false;
    };

    Core::DynamicArray<RunningTween> runningTweens{2};
};

struct ScaleInterpolation : IInterpolation {
    Engine::Vec3 startScale;
    Engine::Vec3 endScale;
    Easing::EasingFunction easing;

    void Update(TweenState& state, float normalizedTime) override {
        state.scale = Engine::Lerp(startScale, endScale, easing(normalizedTime));
    }
};

struct SetScaleInterpolation : IInterpolation {
    Engine::Vec3 scale;

    void Update(TweenState& state, float) override { state.scale = scale; }
};

}  // namespace Morva::Tween
