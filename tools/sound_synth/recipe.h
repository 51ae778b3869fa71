// A sound described as layers of oscillators and noise. docs/sound.md explains every key.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace SoundSynth {

/// A frequency over time: constant before the first point and after the last.
struct Curve {
    std::vector<std::pair<double, double>> points;  // seconds, hertz

    /// Moves between two points in equal ratios, which the ear hears as an even glide.
    double At(double time) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterType { LowPass, HighPass, BandPass };

struct Filter {
    FilterType type;
    Curve frequency;
    double q;
    double gain;
};

struct Wobble {
    double rate = 0;  // hertz
    double depth = 0;
};

struct Note {
    double start = 0;
    double semitones = 0;
    double gain = 1;
};

struct Layer {
    Wave wave;
    Curve pitch;
    Wobble vibrato;  // regular, of the pitch
    Wobble jitter;   // random, of the pitch
    Wobble flutter;  // random, of the level
    double breath;
    std::vector<Filter> formants;  // side by side
    std::vector<Filter> filters;   // one after another
    double drive;
    double attack;
    double hold;
    double decay;
    double gain;
    double start;
    std::vector<Note> notes;
};

struct Room {
    double mix;
    double decay;
    double damping;  // hertz
};

struct Recipe {
    double seconds;
    double peak;
    double drive;
    unsigned seed;
    std::optional<Room> room;
    std::vector<Layer> layers;
};

/// Throws, naming the place, for bad JSON, an unknown key or a value out of range.
Recipe ParseRecipe(std::string_view text);

}  // namespace SoundSynth
