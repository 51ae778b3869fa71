// Shares and bonuses are whole thousandths: 150 is 15 %.
#pragma once

#include <string>

#include "engine/base/random.h"

namespace Game::QuantizedValue {

inline constexpr int Whole = 1000;

inline int IntPercentageToQuantized(int percentage) { return percentage * (Whole / 100); }
inline float Normalize(int value) { return static_cast<float>(value) / Whole; }
inline bool Roll(int quantizedProbability) { return Engine::Random().Range(0, Whole) < quantizedProbability; }

/// These round toward zero. They stay in integers, where 290 is 29 % and not a hair less.
inline int PercentageInt(int value) { return value / (Whole / 100); }
inline std::string PercentageString(int value) { return std::to_string(PercentageInt(value)) + "%"; }
inline int CalculateBonus(int value, int bonus) { return static_cast<int>(int64_t{value} * bonus / Whole); }

}  // namespace Game::QuantizedValue
