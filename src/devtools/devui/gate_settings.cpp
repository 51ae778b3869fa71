// The build passes the two settings in as definitions of this one file (src/CMakeLists.txt).
#include <cctype>

#include "devtools/devui/gate.h"

namespace Morva::DevelopmentUI {
namespace {

std::vector<unsigned char> FromHex(std::string_view hex) {
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return {};
        bytes.push_back(static_cast<unsigned char>(digit(hex[i]) << 4 | digit(hex[i + 1])));
    }
    return bytes;
}

}  // namespace

GateSettings GateSettings::FromBuild() { return {CORDON_CONSOLE_HASH, FromHex(CORDON_CONSOLE_SALT)}; }

}  // namespace Morva::DevelopmentUI
