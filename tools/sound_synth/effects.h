// What can be done to a stretch of sound: filters, distortion, reverberation.
#pragma once

#include <vector>

#include "sound_synth/recipe.h"

namespace SoundSynth {

inline constexpr int SampleRate = 44100;

/// One channel; full scale is 1.
using Signal = std::vector<double>;

inline size_t ToSamples(double seconds) { return static_cast<size_t>(seconds * SampleRate); }
inline double ToSeconds(size_t samples) { return static_cast<double>(samples) / SampleRate; }

/// What reaches beyond the end of `target` is dropped.
void MixInto(Signal& target, const Signal& source, double gain, size_t offset = 0);

/// Silence stays silence.
void Normalise(Signal& signal, double peak = 1);

/// 12 dB an octave.
Signal Filtered(Signal signal, const Filter& filter);

/// Normalises, then rounds the peaks off: 1 is warm, 5 is harsh, 0 leaves the shape alone.
void Saturate(Signal& signal, double drive);

void AddRoom(Signal& signal, const Room& room);

/// Makes the first and the last sample zero.
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);

}  // namespace SoundSynth
