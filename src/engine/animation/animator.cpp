/*
 * Plays the states of a controller's layers and blends their clips into one pose. Advance moves
 * each layer's playbacks on and tries its transitions, mixes the layers in order, writes the pose
 * and only then calls the IK listeners. Playback times count turns of a state, not seconds; RateOf
 * converts between the two. The Find helpers call Bind first, so a changed controller is in place
 * before anything is looked up, and they warn once about what they cannot find.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include "engine/animation/animation_world.h"

namespace Engine {

void Animator::LayerPlayer::JumpTo(Playback playback) {
    current = playback;
    next.reset();
    remnants.clear();
    fade = 0;
}

void Animator::LayerPlayer::FadeTo(Playback playback, float duration) {
    // Negated so that NaN jumps too, as zero and negative durations do. A stored fadeDuration is
    // therefore above zero, and AdvanceLayer can divide by it.
    if (!(duration > 0)) return JumpTo(playback);
    if (next) {
        // The mix of this moment is what the new fade starts from, so the pose does not jump.
        float currentShare = 1 - fade;
        // Each remnant shrinks first, and its new share is then subtracted. Interrupted at fade
        // 0.25, the current state becomes a remnant of 0.75, leaving 0.25 to the state being
        // entered. Interrupted again at 0.5, that remnant shrinks to 0.375 and the current state
        // leaves one of 0.5 - 0.375 = 0.125.
        for (Remnant& remnant : remnants) currentShare -= remnant.share *= 1 - fade;
        remnants.push_back({std::exchange(current, *next), currentShare});
        // A dropped share is not lost: MixLayer gives the current state whatever the remnants
        // leave.
        std::erase_if(remnants, [](const Remnant& remnant) { return remnant.share < 0.001f; });
    }
    next = playback;
    fade = 0;
    fadeDuration = duration;
}

void Animator::OnEnable() {
    // The flag stays set until AnimationWorld::Update drops the animator, so disabling and
    // enabling between two updates does not list it twice.
    if (!std::exchange(listed, true)) AnimationWorld::Current().animators.emplace_back(this);
}

void Animator::OnDisable() {
    // Disabling just the component keeps the playbacks; when the object itself goes inactive,
    // every layer starts afresh.
    if (GetGameObject().ActiveInHierarchy()) return;
    for (LayerPlayer& player : players) player.JumpTo({});
}

void Animator::SetController(Ref<AnimatorController> newController) {
    controller = newController;
    Bind();
}

void Animator::Bind() {
    // Returns at once while the controller is unchanged, so that Advance and the lookups can call
    // this freely.
    if (boundController == controller) return;
    const Ref<AnimatorController> former = std::exchange(boundController, controller);
    const std::vector<LayerPlayer> formerPlayers = std::exchange(players, {});
    const std::vector<float> formerValues = std::exchange(parameterValues, {});
    if (!controller) return;

    for (const AnimatorController::Parameter& parameter : controller->Parameters()) {
        // Values carry over by hash; a parameter that the former controller lacked starts at its
        // initial value.
        const int formerIndex = former ? former->FindParameter(parameter.hash) : -1;
        parameterValues.push_back(formerIndex >= 0 ? formerValues[formerIndex] : parameter.initial);
    }
    for (const AnimatorController::Layer& layer : controller->layers) {
        LayerPlayer& player = players.emplace_back(LayerPlayer{&layer, layer.weight});
        for (const auto& [name, state] : layer.states) {
            // Filled in the order of states and motions, as MixLayer looks clips up by those two
            // indices.
            auto& clips = player.clipsByState.emplace_back();
            for (const auto& motion : state.motions)
                clips.push_back(mixer.Bind(GetTransform(), *motion.clip, layer.mask));
        }
        for (const LayerPlayer& formerPlayer : formerPlayers) {
            // A layer caught in a fade carries over the state it was entering, at its time but
            // without the fade. If several former layers match, the last one wins.
            const Playback playing = formerPlayer.next.value_or(formerPlayer.current);
            const int same = layer.FindState(formerPlayer.StateOf(playing).fullPathHash);
            if (same >= 0) player.current = {same, playing.time};
        }
    }
}

Animator::LayerPlayer* Animator::FindLayer(int layer) {
    Bind();
    if (layer >= 0 && layer < std::ssize(players)) return &players[layer];
    AnimationWorld::WarnOnce(fmt::format("The animator of \"{}\" has no layer {}", GetName(), layer));
    return nullptr;
}

std::pair<Animator::LayerPlayer*, int> Animator::FindState(int state, int layer) {
    Bind();
    for (int index = 0; index < std::ssize(players); ++index) {
        // With AnyLayer the first layer that has the state is taken. A layer number out of range
        // matches nothing and ends in the same warning.
        const int found = layer == AnyLayer || layer == index ? players[index].layer->FindState(state) : -1;
        if (found >= 0) return {&players[index], found};
    }
    AnimationWorld::WarnOnce(fmt::format("The animator of \"{}\" has no state with the hash {}", GetName(), state));
    return {};
}

float* Animator::FindParameter(int parameter) {
    Bind();
    // The pointer leads into parameterValues, so it holds only until Bind takes up another
    // controller.
    if (const int index = controller ? controller->FindParameter(parameter) : -1; index >= 0)
        return &parameterValues[index];
    AnimationWorld::WarnOnce(
        fmt::format("The animator of \"{}\" has no parameter with the hash {}", GetName(), parameter));
    return nullptr;
}

void Animator::Play(int state, int layer, std::optional<float> normalizedTime) {
    const auto [player, index] = FindState(state, layer);
    if (!player) return;
    // Without a finite time, a state that is already current goes on from where it is, and another
    // one starts at 0.
    const float resumeTime = player->current.state == index ? player->current.time : 0;
    player->JumpTo({index, normalizedTime && std::isfinite(*normalizedTime) ? *normalizedTime : resumeTime});
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Play(AnimatorHash(state), layer, normalizedTime);
}

void Animator::PlayInFixedTime(std::string_view state, int layer, float seconds) {
    // The zero duration makes FadeTo jump; going this way converts the seconds into turns.
    CrossFadeInFixedTime(AnimatorHash(state), 0, layer, seconds);
}

void Animator::CrossFadeInFixedTime(int state, float duration, int layer, float startSeconds,
                                    float normalizedTransitionTime) {
    const auto [player, index] = FindState(state, layer);
    if (!player) return;
    // For a 2 second clip at speed 1 the rate is 0.5, so starting at 0.5 seconds means a time of
    // 0.25.
    player->FadeTo({index, startSeconds * RateOf(player->StateOf({index}))}, duration);
    // After a jump there is no next state, and so no fade to set.
    if (player->next) player->fade = Clamp01(normalizedTransitionTime);
}

bool Animator::HasState(int layer, int state) {
    Bind();
    return layer >= 0 && layer < std::ssize(players) && players[layer].layer->FindState(state) >= 0;
}

AnimatorStateInfo Animator::InfoOf(const LayerPlayer& player, Playback playback) {
    const State& state = player.StateOf(playback);
    // The inverse of the rate is the duration in seconds, speed included: a rate of 0.5 gives 2.
    // The sign is dropped for states that play backwards.
    return {state.fullPathHash, state.nameHash, playback.time, 1 / std::abs(RateOf(state)), state.Loops()};
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player ? InfoOf(*player, player->current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player && player->next ? InfoOf(*player, *player->next) : AnimatorStateInfo();
}

float Animator::GetCurrentClipLength(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    if (!player) return 0;
    const State& state = player->StateOf(player->current);
    // The first motion's own length, regardless of blend weights and speed.
    return state.motions.empty() ? 0 : state.motions.front().clip->length;
}

float Animator::GetLayerWeight(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) player->weight = Clamp01(weight);
}

float Animator::GetFloat(int parameter) {
    const float* value = FindParameter(parameter);
    return value ? *value : 0;
}

void Animator::SetFloat(int parameter, float value) {
    // A speed parameter enters RateOf, from where NaN would settle in the playback times.
    if (!std::isfinite(value)) throw std::invalid_argument("An animator parameter must be finite");
    if (float* stored = FindParameter(parameter)) *stored = value;
}

float Animator::RateOf(const State& state) {
    state.MotionWeights(parameterValues, motionWeights);
    float length = 0;
    // Clips of 1 and 2 seconds at weights 0.25 and 0.75 count as 1.75 seconds, so speed 1 makes
    // 0.571 turns a second. A state without motions counts as 1 second long. motionWeights is
    // scratch space, refilled on each call.
    for (size_t i = 0; i < state.motions.size(); ++i) length += motionWeights[i] * state.motions[i].clip->length;
    const float multiplier = state.speedParameterIndex >= 0 ? parameterValues[state.speedParameterIndex] : 1;
    return state.speed * multiplier / (length > 0 ? length : 1);
}

void Animator::Advance(float deltaTime) {
    Bind();
    mixer.BeginPose();
    float unmuted = 1;
    for (LayerPlayer& player : players) {
        AdvanceLayer(player, deltaTime * speed);
        const float weight = player.weight * unmuted;
        // MixLayer returns the share of solo states, which mutes the layers after this one:
        // halfway into a solo state they keep half their weight. A layer of weight 0 still
        // advances but mutes nothing.
        if (weight > 0) unmuted *= 1 - MixLayer(player, weight);
    }
    mixer.WritePose();
    CallIKListeners();
}

void Animator::AdvanceLayer(LayerPlayer& player, float deltaTime) {
    const auto advance = [&](Playback& playback) { playback.time += deltaTime * RateOf(player.StateOf(playback)); };
    advance(player.current);
    if (player.next) {
        advance(*player.next);
        for (Remnant& remnant : player.remnants) advance(remnant.playback);
        player.fade += deltaTime / player.fadeDuration;
        if (player.fade >= 1) player.JumpTo(*player.next);
    }

    // During a fade, the state that is being entered is the one whose transitions count.
    const Playback playing = player.next.value_or(player.current);
    const State& state = player.StateOf(playing);
    // These come before the state's own transitions, and the first to fire ends the search, so a
    // layer starts at most one a frame. Skipping the state already playing keeps a condition that
    // stays true from restarting it every frame.
    for (const Transition& transition : player.layer->fromAnyState) {
        if (!state.solo && transition.target != playing.state && TryTransition(player, transition)) return;
    }
    for (const Transition& transition : state.transitions) {
        if (TryTransition(player, transition)) return;
    }
}

bool Animator::TryTransition(LayerPlayer& player, const Transition& transition) {
    // Time is not wrapped for loops, so from a start at 0 an exit time of 1.5 waits for the middle
    // of the second turn.
    if (transition.exitTime && player.next.value_or(player.current).time < *transition.exitTime) return false;
    for (const auto& [parameter, above, threshold] : transition.conditions) {
        // Both directions are strict: a value equal to the threshold fails either way.
        if (above ? parameterValues[parameter] <= threshold : parameterValues[parameter] >= threshold) return false;
    }
    // Triggers are cleared only once every condition holds, so a transition that fails uses none
    // up. A cleared trigger is also gone for the layers that advance later in this frame.
    for (const auto& condition : transition.conditions) {
        if (controller->Parameters()[condition.parameter].isTrigger) parameterValues[condition.parameter] = 0;
    }
    player.FadeTo({transition.target}, transition.duration);
    return true;
}

float Animator::MixLayer(const LayerPlayer& player, float weight) {
    float soloShare = 0;
    const auto mix = [&](Playback playback, float share) {
        const State& state = player.StateOf(playback);
        if (state.solo) soloShare += share;
        // Looping states keep the fraction of the turn: 2.3 becomes 0.3, and -0.25 becomes 0.75.
        const float time = state.Loops() ? playback.time - std::floor(playback.time) : playback.time;
        state.MotionWeights(parameterValues, motionWeights);
        for (size_t i = 0; i < motionWeights.size(); ++i) {
            const float clipWeight = weight * share * motionWeights[i];
            if (clipWeight > 0)
                mixer.Add(player.clipsByState[playback.state][i], time, clipWeight, player.layer->additive);
        }
    };

    // The shares add up to 1. With remnants of 0.375 and 0.125 at fade 0.2, the remnants get 0.3
    // and 0.1, the current state 0.5 * 0.8 = 0.4 and the next one 0.2.
    float currentShare = 1;
    for (const Remnant& remnant : player.remnants) {
        mix(remnant.playback, remnant.share * (1 - player.fade));
        currentShare -= remnant.share;
    }
    mix(player.current, currentShare * (1 - player.fade));
    if (player.next) mix(*player.next, player.fade);
    mixer.EndLayer();
    return soloShare;
}

void Animator::CallIKListeners() {
    // By index with the size read anew, as a listener that sets another controller makes Bind
    // rebuild players during this loop.
    for (int layer = 0; layer < std::ssize(players); ++layer) {
        if (!players[layer].layer->ikPass) continue;
        std::vector<IAnimatorIKListener*> listeners;
        // Collected afresh for each layer with an IK pass, so components added or removed during
        // one pass are accounted for in the next.
        GetGameObject().GetComponents(listeners);
        for (IAnimatorIKListener* listener : listeners) listener->OnAnimatorIK(layer);
    }
}

}  // namespace Engine
