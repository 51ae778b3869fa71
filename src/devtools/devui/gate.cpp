#include "devtools/devui/gate.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Morva::DevelopmentUI {
namespace {

constexpr int Rounds = 1000;
constexpr int PassPhraseLength = 20;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void Require(int result) {
    if (result != 1) throw std::runtime_error("The console's cipher failed");
}

std::string ToBase64(std::span<const unsigned char> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(length);
    return text;
}

/// How many bytes the sequence that starts with `lead` has, and the bits the lead gives; 0 bytes for no lead byte.
std::pair<int, char32_t> Lead(unsigned char lead) {
    if (lead < 0x80) return {1, lead};
    if ((lead & 0xe0) == 0xc0 && lead >= 0xc2) return {2, lead & 0x1fu};
    if ((lead & 0xf0) == 0xe0) return {3, lead & 0x0fu};
    if ((lead & 0xf8) == 0xf0 && lead <= 0xf4) return {4, lead & 0x07u};
    return {0, 0};
}

bool IsScalar(char32_t code, int length) {
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= Smallest[length] && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
}

}  // namespace

bool GateSettings::IsComplete() const {
    return hash.size() == ConsoleGate::HashLength && passPhrase.size() == PassPhraseLength &&
           salt.size() == ConsoleGate::SaltSize;
}

ConsoleGate::ConsoleGate(GateSettings settings) {
    if (!settings.IsComplete()) return;
    std::array<unsigned char, 48> derived{};
    Require(PKCS5_PBKDF2_HMAC_SHA1(settings.passPhrase.data(), static_cast<int>(settings.passPhrase.size()),
                                   settings.salt.data(), static_cast<int>(settings.salt.size()), Rounds,
                                   static_cast<int>(derived.size()), derived.data()));
    std::copy_n(derived.begin(), key.size(), key.begin());
    std::copy_n(derived.begin() + key.size(), iv.size(), iv.begin());
    OPENSSL_cleanse(derived.data(), derived.size());
    hash = std::move(settings.hash);
    ready = true;
}

std::string ConsoleGate::Encrypt(std::string_view clearText) const {
    if (!ready) return {};
    std::vector<unsigned char> bytes;
    for (const char16_t unit : ToUtf16(clearText)) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xff));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    std::vector<unsigned char> cipher(bytes.size() + 16);
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    int written = 0, last = 0;
    Require(EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()));
    Require(EVP_EncryptUpdate(context.get(), cipher.data(), &written, bytes.data(), static_cast<int>(bytes.size())));
    Require(EVP_EncryptFinal_ex(context.get(), cipher.data() + written, &last));
    OPENSSL_cleanse(bytes.data(), bytes.size());
    cipher.resize(written + last);
    return ToBase64(cipher);
}

bool ConsoleGate::Opens(std::string_view typed) const {
    if (!ready) return false;
    const std::string cipher = Encrypt(typed);
    // Both lengths are public: every check value has the same.
    return cipher.size() == hash.size() && CRYPTO_memcmp(cipher.data(), hash.data(), hash.size()) == 0;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    for (size_t i = 0; i < utf8.size();) {
        auto [length, code] = Lead(static_cast<unsigned char>(utf8[i]));
        int taken = 1;
        while (length > 0 && taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xc0) == 0x80) {
            code = code << 6 | (static_cast<unsigned char>(utf8[i + taken]) & 0x3fu);
            ++taken;
        }
        if (length == 0 || taken < length || !IsScalar(code, length)) code = 0xfffd;
        if (code >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xdc00 + ((code - 0x10000) & 0x3ff)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += taken;
    }
    return units;
}

}  // namespace Morva::DevelopmentUI
