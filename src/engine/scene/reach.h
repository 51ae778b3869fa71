// Bounds on how far the objects below a root can reach from it, whatever their turns.
#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// How much a rotation can stretch a vector. The same for all those of nearly unit length, so that turning to another
/// of them leaves a reach as it was (Transform::LayoutEdits).
float Stretch(Quat rotation);

/// Measures transforms below one root. A reach holds while the root's layout edits stay as they were.
class ReachMeter {
public:
    /// How far a transform's origin lies from its root's, and how much it stretches its own units, in the root's units.
    struct Reach {
        float offset = 0, stretch = 1;
        /// Of the points up to `distance` from the transform's origin, in its own units.
        float Of(float distance) const { return offset + stretch * distance; }
    };

    /// None when `transform` does not lie below `root`. The transforms measured since the last `Forget` must be
    /// as they were.
    std::optional<Reach> Measure(const Transform& transform, const Transform& root);
    void Forget() { measured.clear(); }

    /// In the world, around all that lies within `reach` of the origin of `root`, a transform without a parent, in its
    /// units; `padding` metres wider. Room is left for the rounding of the poses, and a reach too large to be a number
    /// gives boxes of infinite size.
    static Bounds AroundRoot(const Transform& root, float reach, float padding);

private:
    struct Measured {
        const Transform* transform;
        Reach reach;
    };
    std::vector<Measured> measured;
};

}  // namespace Engine
