// How the physics module refuses a bad argument.
#pragma once

#include <stdexcept>

namespace Engine {

inline void Require(bool holds, const char* rule) {
    if (!holds) [[unlikely]]
        throw std::invalid_argument(rule);
}

}  // namespace Engine
