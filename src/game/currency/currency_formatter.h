// Amounts as the player sees them: 1.234.567.
#pragma once

#include <string>

#include "morva/core/number_formatter.h"

namespace Game::Currency::CurrencyFormatter {

inline constexpr char Separator = '.';

// Spells out the plain digits first, then lets the shared formatter group them.
inline std::string Format(int price) {
    return Morva::Core::NumberFormatter::FormatWithSeparator(std::to_string(price), Separator);
}

// Hands the big number over as it is, with no detour through int, which could not hold every
// amount.
inline std::string FormatPrice(const Morva::Core::BigNumber& price) {
    return Morva::Core::NumberFormatter::FormatWithSeparator(price, Separator);
}

// Goes through FormatPrice, so a change there reaches drops as well.
inline std::string FormatDrop(const Morva::Core::BigNumber& drop) { return FormatPrice(drop); }
inline std::string FormatRevivePrice(const Morva::Core::BigNumber& price) { return FormatPrice(price); }

}  // namespace Game::Currency::CurrencyFormatter
