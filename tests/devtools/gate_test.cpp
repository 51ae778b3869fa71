/*
 * Checks that the gate derives the same value from a text and a salt as the command line does, and
 * that it opens when that value equals the stored hash. The last test runs the real set-up tool
 * and feeds its output to the gate, so the tool and the class have to change together. Incomplete
 * settings must keep the gate shut whatever is typed.
 */
#include "devtools/devui/gate.h"

#include <cstdio>
#include <regex>

#include <gmock/gmock.h>

using Morva::DevelopmentUI::ConsoleGate;
using Morva::DevelopmentUI::GateSettings;

namespace {

const std::vector<unsigned char> TestSalt{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The expected values come from the command line, as tools/console_password computes them:
//   openssl kdf -binary -keylen 32 -kdfopt digest:SHA256 -kdfopt "hexpass:$(printf '%s' "$text" | od -An -tx1 | tr -d
//       ' \n')" -kdfopt hexsalt:000102030405060708090a0b0c0d0e0f -kdfopt iter:200000 PBKDF2 | base64 -w0
TEST(ConsoleGate, HashesAsTheCommandLineDoes) {
    const ConsoleGate gate({"LAl10xvWdrbc49e6UiUqYL1sU0gtWXKGRWIX1saOS7w=", TestSalt});
    const struct {
        std::string text, value;
    } cases[] = {{"opensesame", "LAl10xvWdrbc49e6UiUqYL1sU0gtWXKGRWIX1saOS7w="},
                 {"pässwörd€𝄞", "oLmMm0lyTK+cSM++bcv1Jrcoqe020BXtkMm2N0MEy3Q="},
                 {"OPENSESAME", "7HMjTA06rQ4FSIXKsnRdD9yRnc5ojQqZPwEF9YSILKI="}};
    // The second text holds characters of two, three and four bytes in UTF-8, so a different
    // encoding of the text would change its value. The third differs from the first in case alone.
    for (const auto& [text, value] : cases) EXPECT_EQ(gate.CheckValueOf(text), value) << text;

    std::vector<unsigned char> otherSalt = TestSalt;
    // Changes a single salt byte from 15 to 16; the same text must then give another value.
    otherSalt.back() = 16;
    EXPECT_EQ(ConsoleGate({"LAl10xvWdrbc49e6UiUqYL1sU0gtWXKGRWIX1saOS7w=", otherSalt}).CheckValueOf("opensesame"),
              "/je6icEknGjYW+eEb68mdxajEY+Ipua7qWkN5BgJK9k=");
}

TEST(ConsoleGate, OpensOnlyForTheRightTextAndNeverWithoutItsSettings) {
    const GateSettings settings{"LAl10xvWdrbc49e6UiUqYL1sU0gtWXKGRWIX1saOS7w=", TestSalt};
    EXPECT_TRUE(ConsoleGate(settings).Opens("opensesame"));
    for (const char* wrong : {"", "opensesam", "opensesame ", "OPENSESAME"})
        EXPECT_FALSE(ConsoleGate(settings).Opens(wrong));

    // Each copy spoils one thing: no salt, a hash of 24 characters instead of 44, or a salt of
    // fifteen bytes instead of sixteen.
    GateSettings noSalt = settings, shortHash = settings, shortSalt = settings;
    noSalt.salt.clear();
    shortHash.hash = "SyHHxsWnc7/Rn/5AuVW7qw==";
    shortSalt.salt.pop_back();
    for (const GateSettings& incomplete : {GateSettings{}, noSalt, shortHash, shortSalt}) {
        const ConsoleGate gate(incomplete);
        EXPECT_FALSE(gate.IsSetUp());
        EXPECT_FALSE(gate.Opens("opensesame"));
        // An empty text must not match an empty hash.
        EXPECT_FALSE(gate.Opens(""));
    }
}

/// The settings that tools/console_password prints for the password; empty when it refuses it.
GateSettings SetUpWithTheTool(const std::string& password) {
    // The password stands between single quotes in a shell command, so it must not contain one
    // itself. Passing it as an argument to printf keeps a percent sign literal.
    const std::string command =
        "printf '%s\\n' '" + password + "' | " CORDON_SOURCE_DIR "/tools/console_password 2>/dev/null";
    std::string output(512, '\0');
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    // Cuts the buffer to what was read; leftover zero bytes would make the match below fail.
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    pclose(pipe);
    std::smatch found;
    // The pattern has to cover the whole output with its line end, so a refusal or any extra text
    // yields empty settings.
    if (!std::regex_match(output, found,
                          std::regex("-DCORDON_CONSOLE_HASH=(\\S+) -DCORDON_CONSOLE_SALT=([0-9a-f]+)\n"))) {
        return {};
    }
    std::vector<unsigned char> salt;
    // Two hex digits make one byte: "0f" becomes 15.
    for (size_t i = 0; i < found[2].str().size(); i += 2)
        salt.push_back(std::stoi(found[2].str().substr(i, 2), nullptr, 16));
    return {found[1], salt};
}

TEST(ConsoleGate, IsSetUpByItsCommand) {
    const GateSettings settings = SetUpWithTheTool("pässwörd€𝄞");
    ASSERT_TRUE(settings.IsComplete());
    EXPECT_TRUE(ConsoleGate(settings).Opens("pässwörd€𝄞"));
    EXPECT_NE(SetUpWithTheTool("pässwörd€𝄞").salt, settings.salt) << "each run draws its own";
    // Five characters are too few and 65 too many for the tool.
    for (const std::string& refused : {std::string("short"), std::string(65, 'x')})
        EXPECT_FALSE(SetUpWithTheTool(refused).IsComplete()) << refused;
}

}  // namespace
