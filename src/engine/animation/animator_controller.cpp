/*
 * Turns a loaded controller's names and condition texts into hashes and indices.
 * OnAfterDeserialize builds the parameter table first, then hashes the states of a layer, and only
 * then links its states and transitions, which look names up in both. A lookup by hash answers -1
 * when it finds nothing, whereas a name that fails to resolve while linking throws JsonError.
 * MotionWeights uses the linked indices, so the values it is given must be in the order of the
 * parameter table.
 */
#include "engine/animation/animator_controller.h"

#include <numeric>

namespace Engine {

void AnimatorController::State::MotionWeights(std::span<const float> parameterValues,
                                              std::vector<float>& weights) const {
    weights.assign(motions.size(), 1.0f);
    // A state with a single clip may have no blend parameters, so the indexing below must not be
    // reached for it.
    if (motions.size() < 2) return;

    // A motion's weight falls from 1 at its own point to 0 at any other's. Along one axis that is a plain linear mix.
    const bool twoAxes = blendParameters.size() == 2;
    const Vec2 point(parameterValues[blendParameters[0]], twoAxes ? parameterValues[blendParameters[1]] : 0);
    // With motions at 0, 1 and 3 and the parameter at 1.5, the weights come out as 0, 0.75 and
    // 0.25.
    for (size_t own = 0; own < motions.size(); ++own) {
        for (const Motion& other : motions) {
            const Vec2 toOther = other.at - motions[own].at;
            // Skips the motion itself and any other at the same point, which would divide by zero.
            if (toOther == Vec2(0)) continue;
            weights[own] =
                std::min(weights[own], Clamp01(1 - glm::dot(point - motions[own].at, toOther) / SqrLength(toOther)));
        }
    }
    // On two axes the raw weights can exceed 1 together: amid four motions at the corners of a
    // square each gets 0.5, which becomes 0.25 here.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight = total > 0 ? weight / total : 0;
}

int AnimatorController::Layer::FindState(int hash) const {
    const auto found = std::ranges::find_if(states, [hash](const auto& entry) {
        return entry.second.fullPathHash == hash || entry.second.nameHash == hash;
    });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::FindParameter(int hash) const {
    const auto found = std::ranges::find(parameterTable, hash, &Parameter::hash);
    return found == parameterTable.end() ? -1 : static_cast<int>(found - parameterTable.begin());
}

int AnimatorController::RequireParameter(std::string_view name) const {
    const int index = FindParameter(AnimatorHash(name));
    if (index < 0) throw JsonError("there is no parameter \"" + std::string(name) + "\"");
    return index;
}

void AnimatorController::OnAfterDeserialize() {
    parameterTable.clear();
    for (const auto& [name, value] : parameters) {
        const bool isTrigger = value.IsString() && value.AsString() == "trigger";
        const float initial = isTrigger ? 0 : value.IsBool() ? static_cast<float>(value.AsBool()) : value.AsFloat();
        parameterTable.push_back({AnimatorHash(name), initial, isTrigger});
    }
    for (Layer& layer : layers) {
        if (layer.states.empty()) throw JsonError("the layer \"" + layer.name + "\" has no state");
        // Every state of the layer is hashed before any is linked, since a transition may lead to
        // a state further down the list.
        for (auto& [name, state] : layer.states) {
            state.nameHash = AnimatorHash(name);
            state.fullPathHash = AnimatorHash(layer.name + "." + name);
        }
        for (auto& entry : layer.states) Within(layer.name + "." + entry.first, [&] { Link(entry.second, layer); });
        for (Transition& transition : layer.fromAnyState) Within(layer.name, [&] { Link(transition, layer); });
    }
}

void AnimatorController::Link(State& state, const Layer& layer) const {
    // A lone clip becomes a list of one motion, so that Loops and MotionWeights treat both kinds
    // of state alike.
    state.motions = state.clip ? std::vector{Motion{state.clip}} : state.blend;
    if (!state.blend.empty() && (state.clip || state.blendBy.empty() || state.blendBy.size() > 2)) {
        throw JsonError("a blend needs one or two parameters in \"blendBy\", and no \"clip\"");
    }
    for (Motion& motion : state.motions) {
        if (!motion.clip) throw JsonError("a motion of the blend has no clip");
        // MotionWeights takes 0 as the second coordinate when there is one parameter; a leftover y
        // would distort the distances.
        if (state.blendBy.size() == 1) motion.at.y = 0;
    }
    state.blendParameters.clear();
    for (const std::string& name : state.blendBy) state.blendParameters.push_back(RequireParameter(name));
    if (!state.speedParameter.empty()) state.speedParameterIndex = RequireParameter(state.speedParameter);
    for (Transition& transition : state.transitions) Link(transition, layer);
}

void AnimatorController::Link(Transition& transition, const Layer& layer) const {
    // The target is an index into the states of this same layer, so a transition cannot leave it.
    transition.target = layer.FindState(AnimatorHash(transition.to));
    if (transition.target < 0) throw JsonError("there is no state \"" + transition.to + "\"");
    transition.conditions.clear();
    for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
}

/// "Crouch", "!Crouch", "Speed > 0.1" or "Speed < 0.1".
AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text) const {
    if (const size_t sign = text.find_first_of("<>"); sign != text.npos) {
        // The name ends at the first space or at the sign, whichever comes first, so "Speed>0.1"
        // and "Speed > 0.1" both give "Speed".
        const std::string_view name = text.substr(0, std::min(sign, text.find(' ')));
        return {RequireParameter(name), text[sign] == '>', Json::Parse(text.substr(sign + 1)).AsFloat()};
    }
    const bool negated = text.starts_with('!');
    // The threshold stays at its default of 0.5, so "!Crouch" asks for a value on the lower side
    // of it.
    return {RequireParameter(text.substr(negated ? 1 : 0)), !negated};
}

}  // namespace Engine
