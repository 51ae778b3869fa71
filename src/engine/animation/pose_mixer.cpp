#include "engine/animation/pose_mixer.h"

#include <array>
#include <cstring>
#include <set>

#include "engine/animation/animation_world.h"
#include "engine/reflect/releases.h"

namespace Engine {
namespace {

using Property = AnimationClip::Property;

Quat ToQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
Vec4 ToVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

/// 0 for a type that is not made of floats.
size_t FloatCount(const TypeInfo& type) {
    if (&type == &TypeOf<float>()) return 1;
    if (&type == &TypeOf<Vec2>()) return 2;
    if (&type == &TypeOf<Vec3>()) return 3;
    return &type == &TypeOf<Vec4>() || &type == &TypeOf<Color>() ? 4 : 0;
}

bool IsInMask(const Transform* transform, const Transform& root, std::span<const std::string> mask) {
    for (; transform != root.Parent(); transform = transform->Parent()) {
        if (std::ranges::find(mask, transform->GetName()) != mask.end()) return true;
    }
    return mask.empty();
}

/// What the clips of the layer being mixed add up to, for each channel. Mixers work on the main thread, one layer of
/// one at a time, so all of them share these, which are zero between layers.
struct LayerSum {
    Vec4 sum;
    float weight = 0;
};
std::vector<LayerSum> layerSums;

/// The pose being made, for each channel of the mixer that makes it: shared in the same way, so that a channel is only
/// read while the pose is made. Writing a pose activates objects, whose callbacks may make another pose meanwhile; it
/// takes the values above those of the poses being written, which end at `poseTop`.
std::vector<Vec4> poseValues;
size_t poseTop = 0;

/// The lists of channels that clips were bound to, each kept once, for as long as the program runs.
const std::vector<int>* Shared(std::vector<int> channels) {
    static std::set<std::vector<int>> lists;
    return &*lists.insert(std::move(channels)).first;
}

/// The objects destroyed from one release up to another, while they are still known and few. The mixers of a frame
/// mostly ask for the same ones, which are gathered once.
class Destroyed {
public:
    /// Null when they are too many, or some too long ago.
    static const Destroyed* Between(uint64_t since, uint64_t until) {
        constexpr uint64_t Few = 512;  // more are rare, and finding every target again is then as quick
        static Destroyed gone;
        if (until - since > std::min(Few, KeptReleases)) return nullptr;
        if (gone.since != since || gone.until != until) gone.Gather(since, until);
        return &gone;
    }

    bool Holds(const void* object) const {
        // Most channels are passed over by a bit of the filter, without the search.
        const size_t bit = Hash(object);
        return (filter[bit / 64] >> (bit % 64) & 1) != 0 && std::ranges::binary_search(sorted, object);
    }

private:
    static constexpr size_t FilterBits = 4096;

    static size_t Hash(const void* object) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(object) * 0x9E3779B97F4A7C15ULL) >> 52);
    }

    void Gather(uint64_t from, uint64_t to) {
        since = from;
        until = to;
        sorted.clear();
        filter.fill(0);
        for (uint64_t release = since; release < until; ++release) {
            const void* object = ReleasedObject(release);
            sorted.push_back(object);
            filter[Hash(object) / 64] |= uint64_t{1} << (Hash(object) % 64);
        }
        std::ranges::sort(sorted);
    }

    uint64_t since = 0, until = 0;
    std::vector<const void*> sorted;
    std::array<uint64_t, FilterBits / 64> filter{};
};

Vec4 OnTopOf(Vec4 below, Vec4 change, Property property) {
    if (property == Property::Rotation) return ToVec4(ToQuat(below) * ToQuat(change));
    return property == Property::Scale ? below * change : below + change;
}

}  // namespace

PoseMixer::BoundClip PoseMixer::Bind(Transform& root, AnimationClip& clip, std::span<const std::string> mask) {
    std::vector<int> indices;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        const Ref<Transform> target = track.objectPath.empty() ? Ref(&root) : root.Find(track.objectPath);
        const bool maskedOut = target && !IsInMask(target.Get(), root, mask);
        const int channel = target && !maskedOut ? ChannelFor(*target, track) : -1;
        if (channel < 0 && !maskedOut) {
            const std::string& name = clip.tracks[indices.size()].first;
            AnimationWorld::WarnOnce("\"" + root.GetName() + "\" has nothing for the track \"" + name + "\"");
        }
        indices.push_back(channel);
    }
    return {clip, Shared(std::move(indices))};
}

int PoseMixer::ChannelFor(Transform& transform, const AnimationClip::Track& track) {
    const Property property = track.property == Property::Offset ? Property::Position : track.property;
    Channel wanted{.target = &transform, .property = property};
    const FieldInfo* field = nullptr;
    if (track.property == Property::Field) {
        const auto components = transform.GetGameObject().Components();
        const auto named =
            std::ranges::find(components, track.componentName, [](const auto& own) { return own->GetType().name; });
        if (named == components.end()) return -1;
        wanted.target = named->get();
        field = wanted.target->GetType().FindField(track.fieldName);
        if (!field || FloatCount(field->type()) == 0) return -1;
    }
    FollowTargets();
    for (int index = 0; const Channel& channel : channels) {
        if (channel.property == wanted.property && channel.target == wanted.target && fields[index] == field)
            return index;
        ++index;
    }
    wanted.rest = Read(wanted, field);
    channels.push_back(wanted);
    targets.emplace_back(wanted.target);
    fields.push_back(field);
    return static_cast<int>(channels.size()) - 1;
}

void PoseMixer::BeginPose() {
    poseBase = poseTop;
    poseSize = channels.size();
    if (poseValues.size() < poseBase + poseSize) poseValues.resize(poseBase + poseSize);
    Vec4* const values = poseValues.data() + poseBase;
    for (size_t i = 0; i < poseSize; ++i) values[i] = channels[i].rest;
}

void PoseMixer::Add(const BoundClip& bound, float normalizedTime, float weight, bool additive) {
    const std::vector<AnimationClip::Track>& tracks = bound.clip->Tracks();
    const AnimationClip::Moment moment = bound.clip->At(normalizedTime);
    if (layerSums.size() < channels.size()) layerSums.resize(channels.size());
    LayerSum* const sums = layerSums.data();
    const Vec4* const values = poseValues.data() + poseBase;
    const int* const indices = bound.channels->data();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (indices[i] < 0) continue;
        const Channel& channel = channels[indices[i]];
        LayerSum& layer = sums[indices[i]];
        Vec4 sample = moment.Sample(i);
        if (additive) {
            sample = OnTopOf(values[indices[i]], sample, channel.property);
        } else if (tracks[i].property == Property::Offset) {
            sample += channel.rest;
        }
        if (channel.property == Property::Rotation) {
            // A rotation and its negative are the same; only those on one side can be averaged.
            const Vec4& side = layer.weight > 0 ? layer.sum : values[indices[i]];
            if (glm::dot(sample, side) < 0) sample = -sample;
        }
        layer.sum += sample * weight;
        layer.weight += weight;
    }
}

void PoseMixer::EndLayer() {
    LayerSum* const sums = layerSums.data();
    Vec4* const values = poseValues.data() + poseBase;
    for (size_t i = 0; i < std::min(poseSize, layerSums.size()); ++i) {
        LayerSum& layer = sums[i];
        if (layer.weight == 0) continue;
        Vec4& value = values[i];
        value = std::exchange(layer.sum, {}) + value * (1 - std::exchange(layer.weight, 0));
        if (channels[i].property == Property::Rotation) value = ToVec4(glm::normalize(ToQuat(value)));
    }
}

void PoseMixer::WritePose() {
    // A pose made by a callback meanwhile takes the values above these.
    struct Written {
        size_t below = poseTop;
        ~Written() { poseTop = below; }
    } written;
    poseTop = poseBase + poseSize;
    // By index: activating an object runs callbacks, which may bind more, and those are posed from the next pose on
    // (their targets hold their rest values).
    for (size_t i = 0; i < poseSize; ++i) {
        if (ObjectReleases() != releasesSeen) FollowTargets();
        const Channel& channel = channels[i];
        // The list of fields is read for the few channels that have one.
        const FieldInfo* field = channel.property == Property::Field ? fields[i] : nullptr;
        if (channel.target) Write(channel, field, poseValues[poseBase + i]);
    }
}

void PoseMixer::PrefetchChannels() const {
    const auto* const begin = reinterpret_cast<const char*>(channels.data());
    const auto* const end = reinterpret_cast<const char*>(channels.data() + channels.size());
    constexpr size_t CacheLine = 64;
    for (const char* line = begin; line < end; line += CacheLine) __builtin_prefetch(line);
}

void PoseMixer::PrefetchTargets() const {
    for (const Channel& channel : channels) {
        const bool posed = channel.property != Property::Active && channel.property != Property::Field;
        if (posed && channel.target) Transform::PrefetchPose(channel.target);
    }
}

void PoseMixer::FollowTargets() {
    // Most frames destroy nothing, and the targets are then reached without their references.
    const uint64_t released = ObjectReleases();
    if (released == releasesSeen) return;
    const uint64_t since = std::exchange(releasesSeen, released);
    // Of the few destroyed since, the channels are looked up by address, which reads them alone: the references would
    // reach the object table at a line or two a channel.
    if (const Destroyed* gone = Destroyed::Between(since, released)) {
        for (Channel& channel : channels) {
            if (gone->Holds(static_cast<Object*>(channel.target))) channel.target = nullptr;
        }
        return;
    }
    for (size_t i = 0; i < channels.size(); ++i) channels[i].target = targets[i].Get();
}

Vec4 PoseMixer::Read(const Channel& channel, const FieldInfo* field) {
    const Transform& transform = channel.target->GetTransform();
    Vec4 value;
    switch (channel.property) {
        case Property::Position:
        case Property::Offset: return {transform.LocalPosition(), 0};
        case Property::Rotation: return ToVec4(transform.LocalRotation());
        case Property::Scale: return {transform.LocalScale(), 0};
        case Property::Active: return Vec4(transform.GetGameObject().ActiveSelf() ? 1.0f : 0.0f);
        case Property::Field:
            std::memcpy(&value.x, field->address(RecordOf(*channel.target)), FloatCount(field->type()) * sizeof(float));
    }
    return value;
}

void PoseMixer::Write(const Channel& channel, const FieldInfo* field, Vec4 value) {
    Component& target = *channel.target;
    // The target of a pose is the transform itself (ChannelFor), which is reached without the component's fields.
    switch (channel.property) {
        case Property::Position:
        case Property::Offset: return static_cast<Transform&>(target).SetLocalPosition(value);
        case Property::Rotation: return static_cast<Transform&>(target).SetLocalRotation(ToQuat(value));
        case Property::Scale: return static_cast<Transform&>(target).SetLocalScale(value);
        case Property::Active: return target.GetGameObject().SetActive(value.x > 0.5f);
        case Property::Field:
            void* record = RecordOf(target);
            void* address = field->address(record);
            const size_t bytes = FloatCount(field->type()) * sizeof(float);
            const float* floats = &value.x;  // the vector's floats lie side by side
            if (std::memcmp(address, floats, bytes) == 0) return;
            std::memcpy(address, floats, bytes);
            // As after loading, the component derives from its fields whatever it keeps.
            if (target.GetType().afterDeserialize) target.GetType().afterDeserialize(record);
    }
}

}  // namespace Engine
