// Groups the digits of displayed amounts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Morva::Core {

struct BigNumber;

namespace NumberFormatter {

/// The letter that abbreviates numbers of at least that many digits.
struct FormatItem {
    int nDigits;
    char character;
};

inline constexpr std::array<FormatItem, 4> FormatItems{{{13, 'T'}, {10, 'B'}, {7, 'M'}, {4, 'K'}}};

/// Between groups of three, counted from the right. A leading minus sign is no digit.
inline std::string FormatWithSeparator(std::string_view number, char separator) {
    constexpr int GroupSize = 3;
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    std::string text(number);
    for (auto at = std::ssize(number) - GroupSize; at > firstDigit; at -= GroupSize)
        text.insert(text.begin() + at, separator);
    return text;
}

std::string FormatWithSeparator(const BigNumber& bigNumber, char separator);

}  // namespace NumberFormatter
}  // namespace Morva::Core
