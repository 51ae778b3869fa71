// The console's password check: a typed text opens it when its slow, salted hash equals the check value of the build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morva::DevelopmentUI {

/// Kept out of the sources: the build's configuration supplies them (see docs/devtools.md).
struct GateSettings {
    std::string hash;  // Base64 of 32 bytes: the check value of the password
    std::vector<unsigned char> salt;

    /// Empty when the build was configured without them.
    static GateSettings FromBuild();
    /// Settings of the right sizes; a hash of another size could never match.
    bool IsComplete() const;
};

class ConsoleGate {
public:
    static constexpr int SaltSize = 16;    // bytes
    static constexpr int HashLength = 44;  // Base64 characters
    /// Of PBKDF2, some tenth of a second on a desktop: every build holds the check value, and guessing the password
    /// from it must cost that much a guess.
    static constexpr int Rounds = 200'000;

    /// One that nothing opens.
    ConsoleGate() = default;
    explicit ConsoleGate(GateSettings settings);

    bool IsSetUp() const { return ready; }

    /// PBKDF2 with HMAC-SHA256 and `Rounds` rounds over the text's UTF-8 bytes and the salt, 32 bytes, in Base64.
    /// Empty when the gate is not set up.
    std::string CheckValueOf(std::string_view typed) const;
    /// In a time that does not depend on how much of the text is right.
    bool Opens(std::string_view typed) const;

private:
    std::string hash;
    std::vector<unsigned char> salt;
    bool ready = false;
};

}  // namespace Morva::DevelopmentUI
