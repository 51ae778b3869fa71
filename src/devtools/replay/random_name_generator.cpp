/*
 * Builds a name letter by letter, switching between two alphabets after each one; the length and
 * the first alphabet are drawn at random.
 */
#include "devtools/replay/random_name_generator.h"

#include <random>
#include <string_view>

namespace Morva::Replay {
namespace {

constexpr std::string_view Consonants = "bcdfghjklmnprstvwxyz";  // no "q"
constexpr std::string_view Vowels = "aeiou";

}  // namespace

RandomNameGenerator::RandomNameGenerator() : random(std::random_device()()) {}

std::string RandomNameGenerator::GenerateName(int minLength, int maxLength) {
    // Range leaves out its upper bound, hence the + 1: for 5 and 5 it draws from 5 up to 6, which
    // gives 5.
    const int length = random.Range(minLength, maxLength + 1);
    bool vowel = random.Range(0, 2) == 1;
    std::string name;
    while (static_cast<int>(name.size()) < length) {
        const std::string_view letters = vowel ? Vowels : Consonants;
        name += letters[random.Range(0, static_cast<int>(letters.size()))];
        vowel = !vowel;
    }
    return name;
}

}  // namespace Morva::Replay
