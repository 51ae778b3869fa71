// Turns a recipe into samples, and samples into a WAV file.
#pragma once

#include <string>

#include "sound_synth/effects.h"

namespace SoundSynth {

/// The same recipe always gives the same sound. It has no offset, starts and ends at zero, and has the recipe's peak.
Signal Render(const Recipe& recipe);

/// Mono, 16 bits.
std::string EncodeWav(const Signal& signal);

}  // namespace SoundSynth
