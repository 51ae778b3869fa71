// Inside the animation module: mixes clips, layer by layer, and writes the result to the objects that they name.
#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/transform.h"

namespace Engine {

class PoseMixer {
public:
    /// Which channel each track of a clip feeds; -1 for a track that is masked out or names nothing. Mixers that bind
    /// alike, as the bodies of a crowd do, share the list.
    struct BoundClip {
        Ref<AnimationClip> clip;
        const std::vector<int>* channels = nullptr;
    };

    /// A property's value when a clip first names it is its rest value.
    BoundClip Bind(Transform& root, AnimationClip& clip, std::span<const std::string> mask);

    /// Every channel starts at its rest value.
    void BeginPose();
    /// The weights of a layer add up to at most 1; the rest is what the layers before it made.
    void Add(const BoundClip& bound, float normalizedTime, float weight, bool additive);
    void EndLayer();
    void WritePose();
    /// The channels of a crowd, and their targets, are more than the cache holds from one frame to the next. These ask
    /// the processor to start fetching them ahead of the pose, so that they arrive while another is worked out: first
    /// the channels, then (once they are there) the lines of the targets that writing the pose writes.
    void PrefetchChannels() const;
    void PrefetchTargets() const;

private:
    /// Small, and only read while a pose is made, as a crowd's channels are more than the cache holds: the pose being
    /// mixed and the sums of its layer are kept apart, and so are the fields, which few channels have, and the
    /// references to the targets.
    struct Channel {
        Component* target;  // the transform, or the component of the field; null once it is destroyed
        Vec4 rest;
        AnimationClip::Property property;  // never Offset, which feeds Position
    };

    int ChannelFor(Transform& transform, const AnimationClip::Track& track);
    static Vec4 Read(const Channel& channel, const FieldInfo* field);
    static void Write(const Channel& channel, const FieldInfo* field, Vec4 value);

    /// Drops the targets destroyed since it last looked: by their addresses when they are few, else by the references.
    void FollowTargets();

    std::vector<Channel> channels;
    std::vector<Ref<Component>> targets;   // of each channel
    std::vector<const FieldInfo*> fields;  // of each channel; null for a transform's
    uint64_t releasesSeen = 0;             // ObjectReleases when the targets were last found
    size_t poseBase = 0;                   // where the pose being made starts among the shared values
    size_t poseSize = 0;                   // the channels it was begun with
};

}  // namespace Engine
