/*
 * Rebuilds a big integer from its saved decimal text, and formats one by way of its text.
 */
#include "morva/core/big_number.h"

#include "morva/core/number_formatter.h"

namespace Morva::Core {

void BigNumber::OnAfterDeserialize() {
    // Not the library's parser, which reads a leading 0 as octal.
    const bool negative = serializedNumber.starts_with('-');
    const std::string_view digits = std::string_view(serializedNumber).substr(negative ? 1 : 0);
    value = 0;
    // Rejected text leaves the 0 set above. Empty text and a lone minus sign pass, and the loop
    // then adds nothing.
    if (digits.find_first_not_of("0123456789") != digits.npos) return;
    // "42" goes from 0 to 4 to 42.
    for (const char digit : digits) value = value * 10 + (digit - '0');
    if (negative) value = -value;
}

std::string NumberFormatter::FormatWithSeparator(const BigNumber& bigNumber, char separator) {
    return FormatWithSeparator(bigNumber.ToString(), separator);
}

}  // namespace Morva::Core
