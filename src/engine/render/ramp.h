// Values that are spread evenly over a life or a length.
#pragma once

#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// Blends between the two keys around `t`, which is clamped to 0..1. Without keys, the type's default.
template <class T>
T SampleRamp(const std::vector<T>& keys, float t) {
    if (keys.empty()) return {};
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

}  // namespace Engine
