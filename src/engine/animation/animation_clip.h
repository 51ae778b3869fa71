// Keyframed values over time. docs/animation.md describes the file.
#pragma once

#include "engine/scene/asset.h"

namespace Engine {

class AnimationClip : public Asset {
public:
    enum class Property { Position, Offset, Rotation, Scale, Active, Field };

    /// The keys of one property, resampled at even steps so that playing needs no search.
    struct Track {
        std::string objectPath;  // empty for the animator's own object
        Property property = Property::Position;
        std::string componentName, fieldName;
        std::vector<Vec4> samples;  // rotations as x, y, z, w

        Vec4 Sample(float normalizedTime) const;
    };

    float length = 1;  // seconds
    bool loop = false;
    /// Straight lines between the keys, in place of a curve that eases into each turning point.
    bool linear = false;
    Named<Json> tracks;
    ENGINE_FIELDS(AnimationClip, length, loop, linear, tracks)

    void OnAfterDeserialize();
    const std::vector<Track>& Tracks() const { return baked; }

private:
    std::vector<Track> baked;
};

inline Vec4 AnimationClip::Track::Sample(float normalizedTime) const {
    const float place = Clamp01(normalizedTime) * static_cast<float>(samples.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), samples.size() - 2);
    return samples[index] + (samples[index + 1] - samples[index]) * (place - static_cast<float>(index));
}

}  // namespace Engine
