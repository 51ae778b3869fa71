#include "sound_synth/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace SoundSynth {
namespace {

using std::numbers::pi;

/// -1..1. The standard distributions differ from one library to the next; the generator does not.
double NextNoise(std::mt19937& random) { return static_cast<double>(random()) / std::mt19937::max() * 2 - 1; }

/// Glides to a new random value in -1..1, `rate` times a second.
Signal Wander(size_t length, double rate, std::mt19937& random) {
    Signal signal(length);
    double from = NextNoise(random);
    double to = NextNoise(random);
    double progress = 0;
    for (double& sample : signal) {
        sample = std::lerp(from, to, progress * progress * (3 - 2 * progress));
        progress += rate / SampleRate;
        if (progress < 1) continue;
        progress -= 1;
        from = std::exchange(to, NextNoise(random));
    }
    return signal;
}

/// The jump is rounded over two samples, or its harmonics would fold back as whistles.
double Saw(double phase, double step) {
    const double plain = 2 * phase - 1;
    if (phase < step) return plain + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return plain - std::pow(1 - (1 - phase) / step, 2);
    return plain;
}

double Shape(Wave wave, double phase, double step) {
    if (wave == Wave::Saw) return Saw(phase, step);
    if (wave == Wave::Square) return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step);
    const double sine = std::sin(2 * pi * phase);
    return wave == Wave::Triangle ? std::asin(sine) * 2 / pi : sine;
}

Signal Oscillate(const Layer& layer, double semitones, std::mt19937& random) {
    Signal signal(ToSamples(layer.attack + layer.hold + layer.decay));
    for (double& sample : signal) sample = NextNoise(random);
    if (layer.wave == Wave::Noise) return signal;

    const Signal jitter = Wander(signal.size(), layer.jitter.rate, random);
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double time = ToSeconds(i);
        const double octaves = semitones / 12 + layer.jitter.depth * jitter[i] +
                               layer.vibrato.depth * std::sin(2 * pi * layer.vibrato.rate * time);
        const double step = std::min(layer.pitch.At(time) * std::exp2(octaves) / SampleRate, 0.5);
        // Breath comes in puffs, one for each cycle, as it does through vocal folds.
        signal[i] = Shape(layer.wave, phase, step) + layer.breath * signal[i] * (1 - phase);
        phase = std::fmod(phase + step, 1);
    }
    return signal;
}

Signal ThroughFormants(const Signal& source, const std::vector<Filter>& formants) {
    if (formants.empty()) return source;
    Signal sum(source.size());
    for (const Filter& formant : formants) {
        Signal band = Filtered(source, formant);
        Normalise(band);
        MixInto(sum, band, formant.gain);
    }
    return sum;
}

/// The decay falls by 40 dB, and is lowered just enough to end on zero.
double Envelope(const Layer& layer, double time) {
    constexpr double Floor = 0.01;
    if (time < layer.attack) return std::sin(pi / 2 * time / layer.attack);
    const double decayed = std::max(time - layer.attack - layer.hold, 0.0) / layer.decay;
    return (std::pow(Floor, decayed) - Floor) / (1 - Floor);
}

/// Its peak is 1 whatever the filters took away, so that the gains of a recipe can be compared with each other.
Signal RenderNote(const Layer& layer, double semitones, std::mt19937& random) {
    Signal signal = ThroughFormants(Oscillate(layer, semitones, random), layer.formants);
    Saturate(signal, layer.drive);
    for (const Filter& filter : layer.filters) signal = Filtered(std::move(signal), filter);

    const Signal flutter = Wander(signal.size(), layer.flutter.rate, random);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double dip = 1 - layer.flutter.depth * (0.5 + 0.5 * flutter[i]);
        signal[i] *= Envelope(layer, ToSeconds(i)) * dip * dip;
    }
    Normalise(signal);
    return signal;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Signal Render(const Recipe& recipe) {
    constexpr double LowestAudible = 28;  // hertz; anything lower is an offset that only eats headroom
    constexpr double FadeInSeconds = 0.0004;
    constexpr double FadeOutShare = 0.15;

    Signal mix(ToSamples(recipe.seconds));
    std::mt19937 seeds(recipe.seed);
    for (const Layer& layer : recipe.layers) {
        // A generator of its own, so that tuning one layer does not change the noise of the others.
        std::mt19937 random(seeds());
        for (const Note& note : layer.notes) {
            MixInto(mix, RenderNote(layer, note.semitones, random), layer.gain * note.gain,
                    ToSamples(layer.start + note.start));
        }
    }
    Saturate(mix, recipe.drive);
    if (recipe.room) AddRoom(mix, *recipe.room);
    mix = Filtered(std::move(mix), {FilterType::HighPass, {{{0, LowestAudible}}}, 0.707});
    FadeEnds(mix, FadeInSeconds, recipe.seconds * FadeOutShare);
    Normalise(mix, recipe.peak);
    return mix;
}

std::string EncodeWav(const Signal& signal) {
    constexpr uint32_t Pcm = 1;
    constexpr uint32_t Channels = 1;
    constexpr uint32_t SampleBytes = 2;

    std::string format;
    AppendLittleEndian(format, Pcm, 2);
    AppendLittleEndian(format, Channels, 2);
    AppendLittleEndian(format, SampleRate, 4);
    AppendLittleEndian(format, SampleRate * Channels * SampleBytes, 4);
    AppendLittleEndian(format, Channels * SampleBytes, 2);
    AppendLittleEndian(format, SampleBytes * 8, 2);

    std::string data;
    for (const double sample : signal)
        AppendLittleEndian(data, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), SampleBytes);

    const auto chunk = [](std::string name, const std::string& body) {
        AppendLittleEndian(name, static_cast<uint32_t>(body.size()), 4);
        return name + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace SoundSynth
