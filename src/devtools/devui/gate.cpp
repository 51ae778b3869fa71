/*
 * Derives a check value from a typed text and compares it with the one in the settings. A gate
 * becomes ready only through complete settings, and both the derivation and the comparison stop
 * early without them.
 */
#include "devtools/devui/gate.h"

#include <array>
#include <span>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Morva::DevelopmentUI {
namespace {

std::string ToBase64(std::span<const unsigned char> bytes) {
    // Base64 gives 4 characters for every 3 bytes begun, and EVP_EncodeBlock also writes a closing
    // NUL. For 32 bytes that is 4 * 11 + 1 = 45, cut to 44 below.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(length);
    return text;
}

}  // namespace

bool GateSettings::IsComplete() const {
    return hash.size() == ConsoleGate::HashLength && salt.size() == ConsoleGate::SaltSize;
}

ConsoleGate::ConsoleGate(GateSettings settings) {
    if (!settings.IsComplete()) return;
    hash = std::move(settings.hash);
    salt = std::move(settings.salt);
    ready = true;
}

std::string ConsoleGate::CheckValueOf(std::string_view typed) const {
    if (!ready) return {};
    std::array<unsigned char, 32> derived{};
    if (PKCS5_PBKDF2_HMAC(typed.data(), static_cast<int>(typed.size()), salt.data(), static_cast<int>(salt.size()),
                          Rounds, EVP_sha256(), static_cast<int>(derived.size()), derived.data()) != 1) {
        throw std::runtime_error("The console's hash failed");
    }
    std::string value = ToBase64(derived);
    // A plain fill of a buffer that is not read again could be optimised away; this call is not.
    OPENSSL_cleanse(derived.data(), derived.size());
    return value;
}

bool ConsoleGate::Opens(std::string_view typed) const {
    // Needed because an unready gate has an empty hash and an empty check value: the two would
    // compare equal, and every text would open it.
    if (!ready) return false;
    const std::string value = CheckValueOf(typed);
    // Both lengths are public: every check value has the same.
    return value.size() == hash.size() && CRYPTO_memcmp(value.data(), hash.data(), hash.size()) == 0;
}

}  // namespace Morva::DevelopmentUI
