/*
 * Detects when an animator layer reaches a point in a state, or leaves that state, by polling.
 * Each check samples the layer, compares the sample with the one the previous check stored,
 * updates the fired flag and then stores the sample for the next check. The component runs one
 * check per LateUpdate and calls the action when the check reports a hit.
 */
#include "morva/animation/animator_event_listener.h"

namespace Morva::Animation {

using namespace Engine;

AnimatorState AnimatorEventListener::GetCurrentState() const {
    const AnimatorStateInfo info = animator->GetCurrentStateInfo(eventStateLayer);
    const float time = info.normalizedTime;
    const bool countable = std::abs(time) < static_cast<float>(std::numeric_limits<int>::max());
    // The whole part of the time is the loop and the rest the place within it: 2.25 gives loop 2
    // and 0.25. NaN and times beyond int's range fail the test above, as converting them to int
    // would be undefined.
    const int loopCount = countable ? static_cast<int>(time) : std::numeric_limits<int>::min();
    return {info.fullPathHash, loopCount, time - static_cast<float>(loopCount)};
}

bool AnimatorEventListener::CheckEvent(const AnimatorState& currentState) const {
    // In another state the event fires only if the previous check still saw the watched one, so
    // leaving early counts once.
    if (currentState.stateHash != eventStateHash) return oldState.stateHash == eventStateHash;
    // A frame may skip over the time, into the next loop.
    return currentState.normalizedTime >= eventNormalizedTime || oldState.loopCount < currentState.loopCount;
}

bool AnimatorEventListener::Update(bool repeat) {
    if (eventSend && !repeat) return false;
    const AnimatorState current = GetCurrentState();
    const bool fires = !eventSend && CheckEvent(current);
    const bool startedOver = animator->GetCurrentStateInfo(eventStateLayer).loop
                                 ? current.loopCount != oldState.loopCount
                                 : current.loopCount == 0 && current.normalizedTime < oldState.normalizedTime;
    // While the flag is set, `fires` is false, so the check that arms the listener again never
    // fires itself. With a time of 0.5 in a looping state, a hit at 0.6 is followed by arming at
    // 1.1 and the next hit at 1.5 or later.
    eventSend = fires || (eventSend && current.stateHash == oldState.stateHash && !startedOver);
    oldState = current;
    return fires;
}

void AnimatorEventListenerMono::LateUpdate() {
    if (!eventListener.Update(looped)) return;
    // `action` is read after this call, so Destroy must not free the component at once.
    if (!looped) Destroy(*this);
    if (action) action();
}

void AnimatorEventListenerMono::OnDisable() {
    if (removeOnDisable) Destroy(*this);
}

// `oldState` keeps its hash of 0, so a state with another hash that was left before the first
// check does not fire.
AnimatorEventListener MorCreateListener(Animator& animator, int stateHash, float normalizedTime, int layer) {
    return {.animator = animator,
            .eventStateLayer = layer,
            .eventStateHash = stateHash,
            .eventNormalizedTime = normalizedTime};
}

void MorAddListener(Animator& animator, int stateHash, float normalizedTime, std::function<void()> action, bool looped,
                    int layer) {
    auto& host = animator.GetGameObject().AddComponent<AnimatorEventListenerMono>();
    host.eventListener = MorCreateListener(animator, stateHash, normalizedTime, layer);
    host.action = std::move(action);
    host.looped = looped;
}

}  // namespace Morva::Animation
