// Finds every place of the loaded level to which the player can get.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Testing {

struct PlayerReach {
    std::vector<Engine::Vec3> standingPlaces;
    /// A point outside the level to which he can get, if there is one. The search ends there.
    std::optional<Engine::Vec3> escape;
};

/// Floods the free space with a ball of the player's radius, up to `climb` metres above the highest place found to
/// stand on. That errs on the safe side: the ball gets under whatever he can, and carries the top of a jump any
/// distance.
PlayerReach FindPlayerReach(Engine::Vec3 start, float radius, float climb, float maxSlopeAngle);

}  // namespace Testing
