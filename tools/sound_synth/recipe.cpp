/*
 * Turns the JSON text of a recipe into plain structures and rejects whatever it does not
 * understand. ParseRecipe wraps the root object in Fields and hands it to a reader function, which
 * takes its keys and passes nested objects and lists to further readers, each with a Fields of its
 * own. Taking a key removes it, so ReadAll can report leftovers once a reader is done. Every error
 * carries the path of the place where it arose.
 */
#include "sound_synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace SoundSynth {
namespace {

using Json = nlohmann::json;

struct Range {
    double min, max;
};

constexpr Range Fraction{0, 1};
constexpr Range Time{0, 30};
// Excludes zero because lengths such as a room's decay are divided by.
constexpr Range Duration{0.0001, 30};
// Above zero because Curve::At works with ratios, and below half the sample rate because the
// filters need that.
constexpr Range Hertz{10, 20000};
constexpr Range Amount{0, 100};

/// One JSON object, from which each key is taken as it is read, so that what is left over is a mistake.
class Fields {
public:
    Fields(Json object, std::string place) : object(std::move(object)), place(std::move(place)) {
        // The parameter of the same name has been moved from, hence this->.
        if (!this->object.is_object()) Fail("", "expected an object");
    }

    bool Has(const char* key) const { return object.contains(key); }

    double Number(const char* key, Range range) { return Checked(Take(key), key, range); }
    // The fallback covers only a missing key. A value that is present but wrong, null included,
    // still throws.
    double Number(const char* key, Range range, double fallback) { return Has(key) ? Number(key, range) : fallback; }

    // The position of the matching name becomes the enum value, so the names must be listed in the
    // order of the enumerators: "highpass" is at index 1 and gives FilterType::HighPass. A value
    // that is not a string matches none.
    template <class Enum>
    Enum Choice(const char* key, std::initializer_list<const char*> names) {
        const Json value = Take(key);
        const auto found = std::ranges::find_if(names, [&](const char* name) { return value == name; });
        if (found == names.end()) Fail(key, "unknown choice " + value.dump());
        return static_cast<Enum>(found - names.begin());
    }

    Curve Frequency(const char* key) {
        const Json value = Take(key);
        // A plain number becomes one point, a constant frequency. An empty array also lands here
        // and is refused as not being a number, so a curve read from a recipe has at least one
        // point.
        if (!value.is_array() || value.empty()) return {{{0, Checked(value, key, Hertz)}}};
        Curve curve;
        for (const Json& point : value) {
            if (!point.is_array() || point.size() != 2) Fail(key, "expected [seconds, hertz]");
            const double time = Checked(point[0], key, Time);
            // Equal times are refused too, since Curve::At divides by the distance between
            // neighbours.
            if (!curve.points.empty() && time <= curve.points.back().first) Fail(key, "the times must rise");
            curve.points.emplace_back(time, Checked(point[1], key, Hertz));
        }
        return curve;
    }

    template <class T>
    std::optional<T> Object(const char* key, T (*read)(Fields&)) {
        if (!Has(key)) return std::nullopt;
        // The path grows with each level, so a room without its mix is reported as "/room/mix:
        // missing".
        return Fields(Take(key), place + "/" + key).ReadAll(read);
    }

    template <class T>
    std::vector<T> List(const char* key, T (*read)(Fields&)) {
        const Json list = Has(key) ? Take(key) : Json::array();
        if (!list.is_array()) Fail(key, "expected a list");
        std::vector<T> items;
        // The size before the push is the index of the item being read: the third layer is
        // "/layers/2".
        for (const Json& item : list)
            items.push_back(Fields(item, fmt::format("{}/{}/{}", place, key, items.size())).ReadAll(read));
        return items;
    }

    template <class T>
    T ReadAll(T (*read)(Fields&)) {
        T result = read(*this);
        // Checked after the reader, which must therefore take every key it allows.
        if (!object.empty()) Fail(object.begin().key(), "unknown key");
        return result;
    }

private:
    Json Take(const char* key) {
        // Comes first because operator[] would insert a null for a missing key.
        if (!Has(key)) Fail(key, "missing");
        Json value = std::move(object[key]);
        object.erase(key);
        return value;
    }

    double Checked(const Json& value, const char* key, Range range) const {
        // Both ends of the range are allowed. A number written as a string is refused.
        if (!value.is_number() || value < range.min || value > range.max)
            Fail(key, fmt::format("expected a number from {} to {}", range.min, range.max));
        return value;
    }

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}/{}: {}", place, key, problem));
    }

    Json object;
    std::string place;
};

// Above zero because the filter divides by q.
constexpr Range Resonance{0.1, 50};

// The gain is fixed at 1 and not read, so a "gain" key in a filter is an unknown key. A formant,
// in turn, accepts a gain but no type.
Filter ReadFilter(Fields& fields) {
    return {fields.Choice<FilterType>("type", {"lowpass", "highpass", "bandpass"}), fields.Frequency("frequency"),
            fields.Number("q", Resonance, 0.707), 1};
}

Filter ReadFormant(Fields& fields) {
    return {FilterType::BandPass, fields.Frequency("frequency"), fields.Number("q", Resonance, 6),
            fields.Number("gain", Amount, 1)};
}

// Neither key has a fallback: a wobble may be left out, but not half given.
Wobble ReadWobble(Fields& fields) { return {fields.Number("rate", {0.1, 2000}), fields.Number("depth", Fraction)}; }

Note ReadNote(Fields& fields) {
    return {fields.Number("start", Time, 0), fields.Number("semitones", {-48, 48}, 0),
            fields.Number("gain", Amount, 1)};
}

Layer ReadLayer(Fields& fields) {
    // Read first because it decides about the pitch. Noise does not take that key, so a noise
    // layer with a pitch is rejected as having an unknown one.
    const Wave wave = fields.Choice<Wave>("wave", {"sine", "triangle", "saw", "square", "noise"});
    Layer layer{
        .wave = wave,
        .pitch = wave == Wave::Noise ? Curve{} : fields.Frequency("pitch"),
        .vibrato = fields.Object("vibrato", ReadWobble).value_or(Wobble{}),
        .jitter = fields.Object("jitter", ReadWobble).value_or(Wobble{}),
        .flutter = fields.Object("flutter", ReadWobble).value_or(Wobble{}),
        .breath = fields.Number("breath", Amount, 0),
        .formants = fields.List("formants", ReadFormant),
        .filters = fields.List("filters", ReadFilter),
        .drive = fields.Number("drive", Amount, 0),
        .attack = fields.Number("attack", Duration, 0.001),
        .hold = fields.Number("hold", Time, 0),
        .decay = fields.Number("decay", Duration),
        .gain = fields.Number("gain", Amount, 1),
        .start = fields.Number("start", Time, 0),
        .notes = fields.List("notes", ReadNote),
    };
    // A layer without notes gets a single default one: start 0, no transposition, gain 1.
    if (layer.notes.empty()) layer.notes.emplace_back();
    return layer;
}

Room ReadRoom(Fields& fields) {
    return {fields.Number("mix", Amount), fields.Number("decay", Duration), fields.Number("damping", Hertz, 4000)};
}

Recipe ReadRecipe(Fields& fields) {
    // The seed is read as a number and loses any fraction, so 2.7 becomes 2. Its upper limit fits
    // an unsigned int.
    return {
        .seconds = fields.Number("seconds", {0.01, 30}),
        .peak = fields.Number("peak", {0.01, 0.95}, 0.85),
        .drive = fields.Number("drive", Amount, 0),
        .seed = static_cast<unsigned>(fields.Number("seed", {0, 1e9}, 1)),
        .room = fields.Object("room", ReadRoom),
        .layers = fields.List("layers", ReadLayer),
    };
}

}  // namespace

// Needs at least one point, which the empty pitch of a noise layer does not have.
double Curve::At(double time) const {
    // The first point later than the time, so a time exactly on a point starts from that point.
    const auto next = std::ranges::upper_bound(points, time, {}, &std::pair<double, double>::first);
    if (next == points.begin()) return next->second;
    const auto [fromTime, from] = next[-1];
    if (next == points.end()) return from;
    // From 200 Hz at 0 s to 800 Hz at 1 s, the value at 0.5 s is 200 * 4^0.5 = 400 Hz, not the 500
    // of a straight line.
    return from * std::pow(next->second / from, (time - fromTime) / (next->first - fromTime));
}

// Comments are allowed in the text. The root has an empty place, so paths begin with a slash.
Recipe ParseRecipe(std::string_view text) {
    return Fields(Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true), "")
        .ReadAll(ReadRecipe);
}

}  // namespace SoundSynth
