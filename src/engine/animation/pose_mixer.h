// Inside the animation module: mixes clips, layer by layer, and writes the result to the objects that they name.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/transform.h"

namespace Engine {

class PoseMixer {
public:
    /// Which channel each track of a clip feeds; -1 for a track that is masked out or names nothing.
    struct BoundClip {
        Ref<AnimationClip> clip;
        std::vector<int> channels;
    };

    /// A property's value when a clip first names it is its rest value.
    BoundClip Bind(Transform& root, AnimationClip& clip, std::span<const std::string> mask);

    /// Every channel starts at its rest value.
    void BeginPose();
    /// The weights of a layer add up to at most 1; the rest is what the layers before it made.
    void Add(const BoundClip& bound, float normalizedTime, float weight, bool additive);
    void EndLayer();
    void WritePose();

private:
    /// Small, as a crowd's channels are more than the cache holds: the sums of the layer being mixed are kept apart.
    struct Channel {
        Ref<Component> target;  // the transform, or the component of the field
        const FieldInfo* field = nullptr;
        Vec4 rest;
        Vec4 value;
        AnimationClip::Property property;  // never Offset, which feeds Position
    };

    int ChannelFor(Transform& transform, const AnimationClip::Track& track);
    static Vec4 Read(const Channel& channel);
    static void Write(const Channel& channel);

    std::vector<Channel> channels;
};

}  // namespace Engine
