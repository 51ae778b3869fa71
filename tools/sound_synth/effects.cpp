/*
 * Changes whole signals, one sample after another, for filtering, distortion, reverberation and
 * fades. Filtered works on its own copy and returns it, while the other public functions change
 * the signal they are given. AddRoom combines several of the pieces: a high-passed copy feeds
 * eight echo lines side by side, their sum runs through four diffusers in a row, and the result is
 * mixed back over the dry sound.
 */
#include "sound_synth/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundSynth {
namespace {

using std::numbers::pi;

/// Echoes that come back every `delay` samples, each duller and quieter than the last.
Signal Echoes(const Signal& dry, size_t delay, const Room& room) {
    // The gain of one round trip, chosen so that the echoes fall to a thousandth, or 60 dB, after
    // room.decay seconds. With a delay of 1051 samples (0.0238 s) and a decay of 1 s it is
    // 0.001^0.0238, about 0.85.
    const double feedback = std::pow(0.001, ToSeconds(delay) / room.decay);
    // The coefficient of a one-pole low-pass at room.damping hertz; 4000 Hz gives about 0.43. It
    // sits inside the loop, so each round trip dulls the sound again.
    const double smoothing = 1 - std::exp(-2 * pi * room.damping / SampleRate);
    Signal wet(dry.size());
    double dulled = 0;
    // Starting at the delay keeps the unsigned index from wrapping. A signal no longer than the
    // delay yields silence.
    for (size_t i = delay; i < dry.size(); ++i) {
        dulled += smoothing * (dry[i - delay] + feedback * wet[i - delay] - dulled);
        wet[i] = dulled;
    }
    return wet;
}

/// An all-pass filter: it smears each echo into many without colouring it.
Signal Diffused(const Signal& input, size_t delay) {
    constexpr double Feedback = 0.6;
    Signal output(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        // The same factor, with opposite signs, must stand here and in the feedback below, or the
        // filter would no longer pass all frequencies equally.
        output[i] = -Feedback * input[i];
        if (i >= delay) output[i] += input[i - delay] + Feedback * output[i - delay];
    }
    return output;
}

}  // namespace

void MixInto(Signal& target, const Signal& source, double gain, size_t offset) {
    for (size_t i = 0; i < source.size() && offset + i < target.size(); ++i) target[offset + i] += gain * source[i];
}

void Normalise(Signal& signal, double peak) {
    double loudest = 0;
    for (const double sample : signal) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale to and would divide by zero.
    if (loudest == 0) return;
    for (double& sample : signal) sample *= peak / loudest;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its frequency sweeps.
Signal Filtered(Signal signal, const Filter& filter) {
    const double damping = 1 / filter.q;
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // Worked out for each sample so that the frequency can sweep. It must stay below half the
        // sample rate, where the tangent has its pole.
        const double g = std::tan(pi * filter.frequency.At(ToSeconds(i)) / SampleRate);
        // Solves the feedback loop for the current sample directly; band and low then follow from
        // it.
        const double high = (signal[i] - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        switch (filter.type) {
            case FilterType::LowPass: signal[i] = low; break;
            case FilterType::HighPass: signal[i] = high; break;
            // The band output peaks at q, so multiplying by 1 / q gives a gain of 1 at the centre
            // whatever the resonance.
            case FilterType::BandPass: signal[i] = band * damping; break;
        }
    }
    return signal;
}

void Saturate(Signal& signal, double drive) {
    Normalise(signal);
    // Without this, zero drive would divide 0 by 0.
    if (drive == 0) return;
    // Dividing by tanh(drive) keeps a peak of 1 at 1. With drive 1, a sample of 0.5 rises to 0.46
    // / 0.76 = 0.61.
    for (double& sample : signal) sample = std::tanh(sample * drive) / std::tanh(drive);
}

void AddRoom(Signal& signal, const Room& room) {
    // In samples. Primes, so that the echoes never fall together and ring.
    constexpr size_t EchoDelays[] = {1051, 1237, 1429, 1613, 1847, 2081, 2383, 2711};
    constexpr size_t DiffusionDelays[] = {601, 367, 223, 89};
    constexpr double LowestEcho = 140;  // hertz; bass that lingers only muddies

    const Signal sent = Filtered(signal, {FilterType::HighPass, {{{0, LowestEcho}}}, 0.707});
    Signal wet(signal.size());
    // The powers of unrelated echoes add up, so each of the eight gets 1 / sqrt(8) = 0.35 to keep
    // the level of their sum.
    for (const size_t delay : EchoDelays) MixInto(wet, Echoes(sent, delay, room), 1 / std::sqrt(std::size(EchoDelays)));
    for (const size_t delay : DiffusionDelays) wet = Diffused(wet, delay);
    // The wet signal is as long as the dry one, so a tail needs silence at the end to ring into.
    MixInto(signal, wet, room.mix);
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    // Half a cosine from 0 to 1, flat at both ends; fractions above 1 stay at 1. In a short sound
    // both ramps can cover the same sample and multiply.
    const auto ramp = [](double fraction) { return 0.5 - 0.5 * std::cos(pi * std::min(fraction, 1.0)); };
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] *= ramp(ToSeconds(i) / inSeconds) * ramp(ToSeconds(signal.size() - 1 - i) / outSeconds);
}

}  // namespace SoundSynth
