// Distances as seen from above.
#pragma once

#include "engine/base/math.h"

namespace Game::PositionUtils {

/// Without its height.
inline Engine::Vec3 Flat(Engine::Vec3 v) { return {v.x, 0, v.z}; }

inline float GroundDistance(Engine::Vec3 a, Engine::Vec3 b) { return glm::length(Flat(a - b)); }

}  // namespace Game::PositionUtils
