// The state machines that an animator plays. docs/animation.md describes the file.
#pragma once

#include <span>

#include "engine/animation/animation_clip.h"

namespace Engine {

/// The id of a parameter or a state.
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

class AnimatorController : public Asset {
public:
    struct Parameter {
        int hash = 0;
        float initial = 0;  // a bool or a trigger is 0 or 1
        bool isTrigger = false;
    };

    /// Holds when the parameter is on the right side of the threshold.
    struct Condition {
        int parameter = 0;
        bool above = true;
        float threshold = 0.5f;
    };

    struct Transition {
        std::string to;
        std::vector<std::string> when;
        std::optional<float> exitTime;  // normalised
        float duration = 0.1f;          // seconds
        ENGINE_FIELDS(Transition, to, when, exitTime, duration)

        int target = 0;
        std::vector<Condition> conditions;
    };

    struct Motion {
        Ref<AnimationClip> clip;
        Vec2 at;
        ENGINE_FIELDS(Motion, clip, at)
    };

    struct State {
        Ref<AnimationClip> clip;
        /// In place of one clip: several, mixed by how near the parameters of `blendBy` are to each one's point.
        std::vector<Motion> blend;
        std::vector<std::string> blendBy;
        float speed = 1;
        std::string speedParameter;
        /// While it plays, the layers after its own have no effect.
        bool solo = false;
        std::vector<Transition> transitions;
        ENGINE_FIELDS(State, clip, blend, blendBy, speed, speedParameter, solo, transitions)

        int nameHash = 0;
        int fullPathHash = 0;
        std::vector<Motion> motions;
        std::vector<int> blendParameters;
        int speedParameterIndex = -1;

        bool Loops() const { return !motions.empty() && motions.front().clip->loop; }
        /// Fills one weight for each motion; they add up to 1.
        void MotionWeights(std::span<const float> parameterValues, std::vector<float>& weights) const;
    };

    struct Layer {
        std::string name = "Base Layer";
        float weight = 1;
        bool additive = false;
        bool ikPass = false;
        /// The objects, with all below them, that the layer may move. Empty for all.
        std::vector<std::string> mask;
        /// The first is where the layer starts.
        Named<State> states;
        std::vector<Transition> fromAnyState;
        ENGINE_FIELDS(Layer, name, weight, additive, ikPass, mask, states, fromAnyState)

        /// By the hash of its name or of its full path; -1 when there is none.
        int FindState(int hash) const;
    };

    /// A number, true or false, or "trigger".
    Named<Json> parameters;
    std::vector<Layer> layers;
    ENGINE_FIELDS(AnimatorController, parameters, layers)

    void OnAfterDeserialize();

    const std::vector<Parameter>& Parameters() const { return parameterTable; }
    /// -1 when there is none.
    int FindParameter(int hash) const;

private:
    int RequireParameter(std::string_view name) const;
    Condition ParseCondition(std::string_view text) const;
    void Link(State& state, const Layer& layer) const;
    void Link(Transition& transition, const Layer& layer) const;

    std::vector<Parameter> parameterTable;
};

}  // namespace Engine
