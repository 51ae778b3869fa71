#include "morva/tween/tween_runner.h"

namespace Morva::Tween {

using namespace Engine;

void TweenState::Apply(Transform& transform) const {
    transform.SetPositionAndRotation(pos, rot);
    transform.SetLocalScale(scale);
}

void Tween::AddInterpolation(TweenState& startState, float duration, std::shared_ptr<IInterpolation> interpolation) {
    if (!dynamic_cast<GenericInterpolation*>(interpolation.get())) interpolation->Update(startState, 1);
    steps.push_back({std::move(interpolation), duration});
    totalDuration += duration;
}

bool Tween::UpdateForward(TweenState& state, float deltaTime) {
    timer += deltaTime;
    while (currentInterpolationIdx < steps.size()) {
        const auto [interpolation, duration] = steps[currentInterpolationIdx];
        if (timer < duration) {
            interpolation->Update(state, timer / duration);
            return false;
        }
        timer -= duration;
        interpolation->Update(state, 1);
        ++currentInterpolationIdx;
        if (auto* listener = dynamic_cast<IEndListener*>(interpolation.get())) listener->OnComplete();
    }
    timer = 0;
    return true;
}

TweenRunner::TweenRunner(Transform& targetTransform, bool isLocal)
    : targetTransform(targetTransform), isStartStateLocal(isLocal), startState(GetState(targetTransform, isLocal)) {
    SetupNewTween(isLocal);
}

Tween& TweenRunner::SetupNewTween(bool isLocal) {
    tweenSetupState = GetState(*targetTransform, isLocal);
    return *(runningTweens.Add() = {.tween = std::make_unique<Tween>(), .isLocal = isLocal}).tween;
}

TweenRunner& TweenRunner::AddInterpolation(float duration, std::shared_ptr<IInterpolation> interpolation) {
    Core::MorLast(runningTweens).tween->AddInterpolation(tweenSetupState, duration, std::move(interpolation));
    return *this;
}

TweenRunner& TweenRunner::ScaleToRelative(float duration, Vec3 targetScale, Easing::EasingFunction easing) {
    auto step = std::make_shared<ScaleInterpolation>();
    step->startScale = tweenSetupState.scale;
    step->endScale = targetScale * startState.scale;
    step->easing = std::move(easing);
    return AddInterpolation(duration, std::move(step));
}

TweenRunner& TweenRunner::SetScaleRelative(Vec3 scale) {
    auto step = std::make_shared<SetScaleInterpolation>();
    step->scale = scale * startState.scale;
    return AddInterpolation(0, std::move(step));
}

bool TweenRunner::UpdateForward(float deltaTime) {
    bool allDone = true;
    // A step's end may add tracks, which this walk reaches too.
    for (auto tracks = runningTweens.GetEnumerator(); tracks.MoveNext();) {
        if (tracks.Current().done) continue;
        const bool isLocal = tracks.Current().isLocal;
        // Read anew for each track, so that their effects combine.
        TweenState state = GetState(*targetTransform, isLocal);
        const bool done = tracks.Current().tween->UpdateForward(state, deltaTime);
        ApplyState(state, isLocal);
        tracks.Current().done = done;
        allDone = allDone && done;
    }
    return allDone;
}

TweenState TweenRunner::GetState(const Transform& transform, bool isLocal) {
    if (isLocal) return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void TweenRunner::ApplyState(const TweenState& state, bool isLocal) const {
    isLocal ? state.ApplyLocal(*targetTransform) : state.Apply(*targetTransform);
}

}  // namespace Morva::Tween
