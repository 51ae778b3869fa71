/*
 * Bakes keyframe tracks into evenly spaced samples once a clip has been read. Each entry goes
 * through ParseTarget and ParseKeys, is repeated by Wrapped in a looping clip, and is sampled by
 * Evaluate; rotations then turn from Euler angles into quaternions. Last, the tracks are
 * interleaved step by step, the layout that At and Moment::Sample index into. They also need at
 * least two steps, which a positive length ensures.
 */
#include "engine/animation/animation_clip.h"

#include <charconv>

namespace Engine {
namespace {

using Property = AnimationClip::Property;

constexpr float SamplesPerSecond = 120;
constexpr float MaxLength = 600;  // seconds

struct Key {
    float time;
    Vec4 value;
};

/// "Arm.rotation", "scale", or "Panel.Image.color".
AnimationClip::Track ParseTarget(std::string_view target) {
    // Cuts the part after the last dot off target. Without a dot, npos + 1 wraps to 0, so the
    // whole text is returned and target becomes empty.
    const auto takeLast = [&target] {
        const size_t dot = target.rfind('.');
        std::string last(target.substr(dot + 1));
        target = dot == target.npos ? "" : target.substr(0, dot);
        return last;
    };
    const std::pair<std::string_view, Property> names[] = {{"position", Property::Position},
                                                           {"offset", Property::Offset},
                                                           {"rotation", Property::Rotation},
                                                           {"scale", Property::Scale},
                                                           {"active", Property::Active}};
    AnimationClip::Track track{.property = Property::Field};
    const std::string last = takeLast();
    for (const auto& [name, property] : names) {
        if (name == last) track.property = property;
    }
    // Any other last part names a field: "Panel.Image.color" gives the field "color", the
    // component "Image" and the path "Panel". A bare "color" leaves no component and throws.
    if (track.property == Property::Field) {
        track.fieldName = last;
        track.componentName = takeLast();
        if (track.componentName.empty()) throw JsonError("expected a property, or a component and its field");
    }
    track.objectPath = target;
    return track;
}

Vec4 ParseValue(const Json& json) {
    // A bool or a single number fills all four components, so a scale key of 2 scales every axis
    // alike.
    if (json.IsBool()) return Vec4(json.AsBool() ? 1.0f : 0.0f);
    if (json.IsNumber()) return Vec4(json.AsFloat());
    if (json.IsString()) return ValueFrom<Color>(json).ToVec4();
    if (json.AsArray().size() > 4) throw JsonError("expected at most 4 numbers");
    Vec4 value;
    for (int i = 0; const Json& component : json.AsArray()) value[i++] = component.AsFloat();
    return value;
}

std::vector<Key> ParseKeys(const Json& json, float length, bool loop) {
    std::vector<Key> keys;
    if (json.IsArray()) {
        const size_t count = json.AsArray().size();
        // Array values are spread evenly. Over 2 seconds, 4 values lie 0.5 apart in a loop, where
        // the end is the start again, and 0.667 apart otherwise, the last one on the clip's end.
        // The lower bound of 1 keeps a single value from dividing by zero.
        const float step = length / static_cast<float>(std::max<size_t>(loop ? count : count - 1, 1));
        for (const Json& value : json.AsArray())
            keys.push_back({step * static_cast<float>(keys.size()), ParseValue(value)});
    } else {
        for (const auto& [text, value] : json.AsObject()) {
            // from_chars leaves this untouched for an empty text, which would otherwise count as
            // wholly read; the -1 then fails the range check.
            float time = -1;
            const bool whole =
                std::from_chars(text.data(), text.data() + text.size(), time).ptr == text.data() + text.size();
            // The negated range also rejects NaN. Strictly rising times matter later, as SlopeAt
            // and Evaluate divide by the time between neighbouring keys.
            if (!whole || !(time >= 0 && time <= length) || (!keys.empty() && time <= keys.back().time)) {
                throw JsonError("key times must rise from 0 to the clip's length; found \"" + text + "\"");
            }
            keys.push_back({time, ParseValue(value)});
        }
    }
    if (keys.empty()) throw JsonError("a track needs a key");
    return keys;
}

/// Adds the keys of the turns before and after, so that the curve runs through the seam.
std::vector<Key> Wrapped(const std::vector<Key>& keys, float length) {
    // A track with keys at both ends closes the loop itself, as a full turn does.
    if (keys.back().time - keys.front().time >= length) return keys;
    std::vector<Key> wrapped;
    // With length 1 and keys at 0.2 and 0.7 the copies run from -1.8 to 2.7, so times near either
    // end still lie between two keys. As the keys span less than the length, the times keep rising
    // across each seam.
    for (int turn = -2; turn <= 2; ++turn) {
        for (const Key& key : keys) wrapped.push_back({key.time + length * static_cast<float>(turn), key.value});
    }
    return wrapped;
}

/// Flat at the ends and at turning points, so that the curve never overshoots a key.
Vec4 SlopeAt(const std::vector<Key>& keys, size_t index) {
    Vec4 slope;
    if (index == 0 || index + 1 == keys.size()) return slope;
    const auto slopeTo = [&keys](size_t end) {
        return (keys[end].value - keys[end - 1].value) / (keys[end].time - keys[end - 1].time);
    };
    const Vec4 before = slopeTo(index);
    const Vec4 after = slopeTo(index + 1);
    for (int i = 0; i < 4; ++i) {
        // The harmonic mean, which stays near the gentler slope: 1 and 3 give 2 * 3 / 4 = 1.5. The
        // sign test also keeps the sum from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

enum class Curve { Step, Linear, Smooth };

Vec4 Evaluate(const std::vector<Key>& keys, float time, Curve curve) {
    // The first key later than the time, so a time exactly on a key starts from that key. Outside
    // the keys, the value of the nearest end holds.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    const Key& from = keys[next - 1];
    if (next == keys.size() || curve == Curve::Step) return from.value;

    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (curve == Curve::Linear) return Lerp(from.value, to.value, t);
    // A cubic Hermite curve: an eased blend plus a slope term that vanishes at both keys. From 0
    // to 1 over 1 second with both slopes 1, t = 0.25 gives 0.15625 + 0.5 * 0.1875 = 0.25, a
    // straight line.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           (SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t) * (span * t * (1 - t));
}

/// Keys turn as Euler angles, so that a track can spin all the way round.
void ConvertToRotations(std::vector<Vec4>& samples) {
    Vec4 previous(0, 0, 0, 1);
    for (Vec4& sample : samples) {
        const Quat rotation = Euler(Vec3(sample));
        sample = {rotation.x, rotation.y, rotation.z, rotation.w};
        // A quaternion and its negative are the same rotation. Taking the sign nearer to the
        // previous sample keeps the plain interpolation in Moment::Sample on the short way.
        if (glm::dot(sample, previous) < 0) sample = -sample;
        previous = sample;
    }
}

}  // namespace

void AnimationClip::OnAfterDeserialize() {
    if (!(length > 0 && length <= MaxLength)) throw JsonError("a clip's length must lie between 0 and 600 seconds");
    // Rounded up, so steps are at most 1/120 second and there is at least one: 0.5 seconds gives
    // 60 steps and 61 samples.
    const int steps = static_cast<int>(std::ceil(length * SamplesPerSecond));
    baked.clear();
    std::vector<std::vector<Vec4>> trackSamples;
    for (const auto& entry : tracks) {
        Within(entry.first, [&] {
            Track track = ParseTarget(entry.first);
            std::vector<Key> keys = ParseKeys(entry.second, length, loop);
            if (loop) keys = Wrapped(keys, length);
            const Curve curve = track.property == Property::Active ? Curve::Step
                                : linear                           ? Curve::Linear
                                                                   : Curve::Smooth;
            std::vector<Vec4>& values = trackSamples.emplace_back();
            // The fraction is computed before it is scaled, so the last sample falls exactly on
            // the clip's length.
            for (int step = 0; step <= steps; ++step) {
                values.push_back(
                    Evaluate(keys, length * (static_cast<float>(step) / static_cast<float>(steps)), curve));
            }
            if (track.property == Property::Rotation) ConvertToRotations(values);
            // Added once per entry, as trackSamples is, so that both share one index.
            baked.push_back(std::move(track));
        });
    }
    stepCount = static_cast<size_t>(steps) + 1;
    samples.assign(stepCount * baked.size(), {});
    for (size_t track = 0; track < baked.size(); ++track) {
        // With 3 tracks, step 2 of track 1 lands at 2 * 3 + 1 = 7, and the same track's next step
        // 3 further on.
        for (size_t step = 0; step < stepCount; ++step)
            samples[step * baked.size() + track] = trackSamples[track][step];
    }
}

}  // namespace Engine
