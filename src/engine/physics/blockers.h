// The surfaces that a character is up against.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Blockers {
public:
    void Add(Vec3 normal) { normals.push_back(normal); }

    /// What is left of `v` when it may not go into any of them. With the normal of a `ground` it may not leave that
    /// either, so that a steep slope is a wall.
    Vec3 Clip(Vec3 v, std::optional<Vec3> ground = {}) const;

private:
    bool Allow(Vec3 v) const;

    std::vector<Vec3> normals;
};

}  // namespace Engine
