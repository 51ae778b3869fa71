// The console's password check: a typed text opens it when its cipher text equals the check value of the build.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Morva::DevelopmentUI {

/// Kept out of the sources: the build's configuration supplies them (see docs/devtools.md).
struct GateSettings {
    std::string hash;        // Base64 of 32 bytes: the cipher text of the password
    std::string passPhrase;  // 20 characters
    std::vector<unsigned char> salt;

    /// Empty when the build was configured without them.
    static GateSettings FromBuild();
    /// Settings of the right sizes; a hash of another size could never match.
    bool IsComplete() const;
};

class ConsoleGate {
public:
    static constexpr int SaltSize = 13;    // bytes
    static constexpr int HashLength = 44;  // Base64 characters

    /// One that nothing opens.
    ConsoleGate() = default;
    /// Derives the key once, here.
    explicit ConsoleGate(GateSettings settings);

    bool IsSetUp() const { return ready; }

    /// UTF-16LE of the text, enciphered with AES-256 in CBC mode with PKCS#7 padding under a key and an initialisation
    /// vector from PBKDF2 with HMAC-SHA1 and 1000 rounds over the pass phrase and the salt; in Base64. Empty when the
    /// gate is not set up.
    std::string Encrypt(std::string_view clearText) const;
    /// In a time that does not depend on how much of the text is right.
    bool Opens(std::string_view typed) const;

private:
    std::string hash;
    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 16> iv{};
    bool ready = false;
};

/// Invalid sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

}  // namespace Morva::DevelopmentUI
