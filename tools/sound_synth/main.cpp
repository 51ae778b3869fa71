// sound_synth RECIPE.json OUTPUT.wav
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "sound_synth/synth.h"

// Returns 2 for a wrong call, 1 when any stage throws and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: sound_synth RECIPE.json OUTPUT.wav\n");
        return 2;
    }
    try {
        const SoundSynth::Recipe recipe = SoundSynth::ParseRecipe(Engine::Files::ReadAll(argv[1]));
        // Rendering and encoding finish before Replace is called, so a bad recipe leaves an
        // existing output file untouched.
        Engine::Files::Replace(argv[2], SoundSynth::EncodeWav(SoundSynth::Render(recipe)));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
