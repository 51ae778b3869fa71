// A gun table of a test's own, with one step for every stat, so that balancing the game's guns moves no test.
#pragma once

#include <optional>

#include "support/test_app.h"

namespace Testing {

struct SteadyGun {
    int damage = 0;    // a shot
    int fireRate = 0;  // rounds a minute
    float reloadSeconds = 1;
    std::optional<int> magazines;  // read for the rifle only; -1 never runs out
};

/// Writes the table of the rifle and the pistol.
void WriteSteadyGuns(const TestApp& app, const SteadyGun& rifle, const SteadyGun& pistol);

}  // namespace Testing
