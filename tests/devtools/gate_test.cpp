#include "devtools/devui/gate.h"

#include <cstdio>
#include <regex>

#include <gmock/gmock.h>

using Morva::DevelopmentUI::ConsoleGate;
using Morva::DevelopmentUI::GateSettings;

namespace {

const std::vector<unsigned char> TestSalt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The expected texts come from the command line, as tools/console_password computes them:
//   d=$(openssl kdf -binary -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:com.example.testgate
//       -kdfopt hexsalt:000102030405060708090a0b0c -kdfopt iter:1000 PBKDF2 | od -An -v -tx1 | tr -d ' \n')
//   printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE | openssl enc -aes-256-cbc -K ${d:0:64} -iv ${d:64:32} -base64 -A
TEST(ConsoleGate, EnciphersAsTheCommandLineDoes) {
    const ConsoleGate gate({"GxpJKl73QqmII07AEUU6Cau3KOmw8cIf7E/oYV3MxgU=", "com.example.testgate", TestSalt});
    const struct {
        std::string text, cipher;
    } cases[] = {{"opensesame", "GxpJKl73QqmII07AEUU6Cau3KOmw8cIf7E/oYV3MxgU="},
                 {"pässwörd€𝄞", "vcbJTxHq4vlzUbv94mjCCvQayErzvPs1GEy+Kmg7x0s="},
                 {"", "SyHHxsWnc7/Rn/5AuVW7qw=="},
                 {"a-sixteen-char-x", "OBi2HCtP8QfFP4RBGc8VhCY3xI9fgH9aI9+kOYsR+I/A9k9SZhg8M+5DLfXHwsZ0"}};
    for (const auto& [text, cipher] : cases) EXPECT_EQ(gate.Encrypt(text), cipher) << text;

    const ConsoleGate otherPhrase({"GxpJKl73QqmII07AEUU6Cau3KOmw8cIf7E/oYV3MxgU=", "com.example.testgatf", TestSalt});
    EXPECT_EQ(otherPhrase.Encrypt("opensesame"), "U7GxEmB93x/NOUOSNwPYMxD4jCb8/sUUqa//faXTuV0=");
}

TEST(ConsoleGate, OpensOnlyForTheRightTextAndNeverWithoutItsSettings) {
    const GateSettings settings{"GxpJKl73QqmII07AEUU6Cau3KOmw8cIf7E/oYV3MxgU=", "com.example.testgate", TestSalt};
    EXPECT_TRUE(ConsoleGate(settings).Opens("opensesame"));
    for (const char* wrong : {"", "opensesam", "opensesame ", "OPENSESAME"})
        EXPECT_FALSE(ConsoleGate(settings).Opens(wrong));

    GateSettings noSalt = settings, shortHash = settings;
    noSalt.salt.clear();
    shortHash.hash = "SyHHxsWnc7/Rn/5AuVW7qw==";
    for (const GateSettings& incomplete : {GateSettings{}, noSalt, shortHash}) {
        const ConsoleGate gate(incomplete);
        EXPECT_FALSE(gate.IsSetUp());
        EXPECT_FALSE(gate.Opens("opensesame"));
        EXPECT_FALSE(gate.Opens(""));
    }
}

/// The settings that tools/console_password prints for the password; empty when it refuses it.
GateSettings SetUpWithTheTool(const std::string& password) {
    const std::string command =
        "printf '%s\\n' '" + password + "' | " CORDON_SOURCE_DIR "/tools/console_password 2>/dev/null";
    std::string output(512, '\0');
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    pclose(pipe);
    std::smatch found;
    if (!std::regex_match(output, found,
                          std::regex("-DCORDON_CONSOLE_HASH=(\\S+) -DCORDON_CONSOLE_PASS_PHRASE=(\\S+) "
                                     "-DCORDON_CONSOLE_SALT=([0-9a-f]+)\n"))) {
        return {};
    }
    std::vector<unsigned char> salt;
    for (size_t i = 0; i < found[3].str().size(); i += 2)
        salt.push_back(std::stoi(found[3].str().substr(i, 2), nullptr, 16));
    return {found[1], found[2], salt};
}

TEST(ConsoleGate, IsSetUpByItsCommand) {
    const GateSettings settings = SetUpWithTheTool("pässwörd€𝄞");
    ASSERT_TRUE(settings.IsComplete());
    EXPECT_THAT(settings.passPhrase, testing::StartsWith("com.viviradode."));
    EXPECT_TRUE(ConsoleGate(settings).Opens("pässwörd€𝄞"));
    EXPECT_NE(SetUpWithTheTool("pässwörd€𝄞").salt, settings.salt) << "each run draws its own";
    for (const char* refused : {"short", "sixteen-letters!"}) EXPECT_FALSE(SetUpWithTheTool(refused).IsComplete());
}

}  // namespace
