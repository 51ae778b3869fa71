// Keyframed values over time. docs/animation.md describes the file.
#pragma once

#include "engine/scene/asset.h"

namespace Engine {

class AnimationClip : public Asset {
public:
    enum class Property { Position, Offset, Rotation, Scale, Active, Field };

    /// The keys of one property, resampled at even steps so that playing needs no search (Moment).
    struct Track {
        std::string objectPath;  // empty for the animator's own object
        Property property = Property::Position;
        std::string componentName, fieldName;
    };

    /// Where a time falls between two steps of the samples.
    struct Moment {
        const Vec4* step;  // the samples of every track at the step before, in the order of the tracks
        size_t next;       // from a sample to the same track's at the step after
        float fraction;    // of the way to the step after

        /// Rotations as x, y, z, w.
        Vec4 Sample(size_t track) const { return step[track] + (step[track + next] - step[track]) * fraction; }
    };
    Moment At(float normalizedTime) const;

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
    /// Step after step, the samples of all tracks side by side: a pose reads a few lines of them rather than one or
    /// two of each track, as a crowd plays its clips at times of their own.
    std::vector<Vec4> samples;
    size_t stepCount = 0;
};

inline AnimationClip::Moment AnimationClip::At(float normalizedTime) const {
    const float place = Clamp01(normalizedTime) * static_cast<float>(stepCount - 1);
    const size_t index = std::min(static_cast<size_t>(place), stepCount - 2);
    return {samples.data() + index * baked.size(), baked.size(), place - static_cast<float>(index)};
}

}  // namespace Engine
