/*
 * Renders short recipes and checks the sound by counting its cycles, and checks that faulty
 * recipes are refused with a message that names the place.
 */
#include "sound_synth/synth.h"

#include <cmath>

#include <gmock/gmock.h>

namespace SoundSynth {
namespace {

/// Of one second of the layer, at full level throughout.
Signal RenderLayer(const std::string& keys) {
    // The keys are pasted into the layer's object after a comma, so they must be a bare list of
    // members without braces.
    return Render(ParseRecipe(R"({"seconds": 1, "layers": [{"hold": 1, "decay": 0.1, )" + keys + "}]}"));
}

int Cycles(const Signal& signal) {
    int cycles = 0;
    // Counts the steps from below zero to zero or above: -1, 0, 1 is one cycle, and a signal of
    // fewer than two samples has none.
    for (size_t i = 1; i < signal.size(); ++i) cycles += signal[i - 1] < 0 && signal[i] >= 0;
    return cycles;
}

TEST(SoundSynth, PlaysThePitchItIsAskedFor) {
    // In one second the cycles equal the mean pitch. Twelve semitones down halve 440, and so does
    // a start at 0.5. The glide must rise by equal ratios, which gives 200 / ln 2, about 288.5; a
    // straight line would give 300.
    const struct {
        const char* keys;
        double cycles, tolerance;
    } cases[] = {
        {R"("wave": "sine", "pitch": 440)", 440, 1},
        {R"("wave": "square", "pitch": 440, "notes": [{"semitones": -12}])", 220, 1},
        {R"("wave": "triangle", "pitch": 440, "start": 0.5)", 220, 1},
        {R"("wave": "sine", "pitch": [[0, 200], [1, 400]])", 200 / std::log(2), 1},
        {R"("wave": "noise", "formants": [{"frequency": 2000, "q": 50}])", 2000, 100},
    };
    for (const auto& [keys, cycles, tolerance] : cases)
        EXPECT_NEAR(Cycles(RenderLayer(keys)), cycles, tolerance) << keys;
}

TEST(SoundSynth, NamesThePlaceOfAMistake) {
    // Only a part of each message is compared. Two points at time 1 are refused because equal
    // times do not rise.
    const std::pair<const char*, const char*> cases[] = {
        {R"("wave": "sine")", "/layers/0/pitch: missing"},
        {R"("wave": "hum")", "/layers/0/wave: unknown choice"},
        {R"("wave": "noise", "gian": 1)", "/layers/0/gian: unknown key"},
        {R"("wave": "sine", "pitch": [[1, 200], [1, 400]])", "the times must rise"},
        {R"("wave": "noise", "filters": [{"type": "lowpass", "frequency": 0}])", "/filters/0/frequency: expected"},
    };
    for (const auto& [keys, problem] : cases) {
        const char* layer = keys;  // a binding of its own, which a lambda may capture
        EXPECT_THAT([&] { RenderLayer(layer); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace SoundSynth
