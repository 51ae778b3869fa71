// Markers for the members that the cheat registry lists, each with the keys that work it.
#pragma once

#include <vector>

#include "engine/input/key_code.h"

namespace Morva::Cheat {

/// On a field, to show and edit it; on a method, to run it.
struct CheatAttribute {
    std::vector<Engine::KeyCode> shortCut;
};

/// On a boolean field: a one-shot switch.
struct CheatTriggerAttribute {
    std::vector<Engine::KeyCode> shortCut;
};

}  // namespace Morva::Cheat
