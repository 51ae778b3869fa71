/*
 * Turns JSON text into Json values and back. Parse runs the library's event parser into a Builder,
 * whose stack of open containers folds each closed one into its parent; Dump walks the finished
 * value recursively. The typed getters convert where nothing is misread and otherwise throw a
 * JsonError through Expected, to which Within adds the path from the inside outwards.
 */
#include "engine/reflect/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr size_t MaxDepth = 128;  // readers recurse, so depth must be bounded
constexpr int IndentWidth = 4;

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // Written by the Add that finds no open container, so it is complete only after the outermost
    // value has ended.
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here, so 5 arrives this way too. Up to
    // 9223372036854775807 they stay integers; larger ones become doubles and may lose their last
    // digits.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        // The null value holds the place until the next Add at this level fills it. Duplicate keys
        // are all kept.
        open.back().members.push_back({key, {}});
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages start with an identifier in square brackets.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // Only one of the two lists is filled, as isObject says.
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Members members;
    };

    bool Open(bool isObject) {
        // Tested before the push, so 128 containers may be open at once and the 129th throws.
        if (open.size() == MaxDepth) throw JsonError("nested too deeply");
        open.push_back({isObject});
        return true;
    }

    bool Close() {
        Container closed = std::move(open.back());
        // Popped before Add, which must see the parent on top: in [1,[2]] the inner array is then
        // appended to the outer one's items.
        open.pop_back();
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().value = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 become the replacement character; the library's default is to
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Real>
std::string Shortest(Real value) {
    // JSON has no infinity and no not-a-number.
    if (std::isnan(value)) value = 0;
    // Infinity becomes the largest finite value. Not-a-number had to go first, since clamp cannot
    // order it.
    value = std::clamp(value, std::numeric_limits<Real>::lowest(), std::numeric_limits<Real>::max());
    char digits[32];
    // These are the fewest digits that read back as the same Real. A float is therefore not
    // widened first: 0.1f gives 0.1, but as a double it would give 0.10000000149011612.
    std::string text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    // A whole value such as 2 becomes "2.0", so that it is read back as a real number and not as
    // an integer. "1e+20" needs no addition.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

/// A negative depth stands for the compact form.
template <class Items, class DumpItem>
void DumpItems(std::string& text, int depth, std::string_view brackets, const Items& items, DumpItem dumpItem) {
    // The compact form's -1 is passed down unchanged, so no level breaks a line. From depth 0 the
    // items stand at level 1, four spaces in, and the closing bracket at level 0.
    const int inner = depth < 0 ? depth : depth + 1;
    const auto breakLine = [&text](int level) {
        if (level >= 0) text.append("\n").append(static_cast<size_t>(level) * IndentWidth, ' ');
    };
    text += brackets.front();
    for (const auto& item : items) {
        // Comparing addresses finds the first item without a counter, even among equal values.
        if (&item != &items.front()) text += ',';
        breakLine(inner);
        dumpItem(item, inner);
    }
    // An empty container stays on one line, as "[]" or "{}".
    if (!items.empty()) breakLine(depth);
    text += brackets.back();
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& place)
    : std::runtime_error(place.empty() ? problem : "at " + place + ": " + problem), problem(problem), place(place) {}

JsonError JsonError::Within(std::string_view step) const {
    // Called while the error travels outwards: "range" within "lamp" gives "lamp/range".
    return JsonError(problem, place.empty() ? std::string(step) : std::string(step) + "/" + place);
}

Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Members value) : value(std::move(value)) {}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The last two arguments demand that nothing follows the value and let comments be skipped.
    // The returned bool is not needed for syntax errors, since parse_error throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.result);
}

std::string Json::Dump(bool indented) const {
    std::string text;
    DumpTo(text, indented ? 0 : -1);
    return text;
}

void Json::DumpTo(std::string& text, int depth) const {
    if (IsArray()) {
        DumpItems(text, depth, "[]", AsArray(), [&](const Json& item, int inner) { item.DumpTo(text, inner); });
    } else if (IsObject()) {
        DumpItems(text, depth, "{}", AsObject(), [&](const Member& member, int inner) {
            text.append(Quoted(member.key)).append(depth < 0 ? ":" : ": ");
            member.value.DumpTo(text, inner);
        });
    } else if (IsString()) {
        text += Quoted(AsString());
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (const auto* integer = std::get_if<int64_t>(&value)) {
        text += std::to_string(*integer);
    } else if (const auto* single = std::get_if<float>(&value)) {
        text += Shortest(*single);
    } else {
        // Only null and double are left here.
        text += IsNull() ? "null" : Shortest(AsDouble());
    }
}

bool Json::IsNumber() const {
    return std::holds_alternative<int64_t>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<double>(value);
}

void Json::Expected(std::string_view what) const {
    // Containers are named without being dumped, and other values are cut to 40 bytes to keep the
    // message short.
    const std::string found = IsArray() ? "an array" : IsObject() ? "an object" : Dump().substr(0, 40);
    throw JsonError("expected " + std::string(what) + ", found " + found);
}

bool Json::AsBool() const {
    if (!IsBool()) Expected("true or false");
    return std::get<bool>(value);
}

int64_t Json::AsInteger() const {
    if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
    // 3.0 is accepted as 3, while 3.5 and not-a-number fail the comparison with their truncated
    // value. The limit of 1e18 lies below the largest int64_t, about 9.2e18, so the cast cannot
    // overflow.
    if (!IsNumber() || std::trunc(AsDouble()) != AsDouble() || std::abs(AsDouble()) > 1e18) Expected("a whole number");
    return static_cast<int64_t>(AsDouble());
}

double Json::AsDouble() const {
    if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* single = std::get_if<float>(&value)) return *single;
    if (!IsNumber()) Expected("a number");
    return std::get<double>(value);
}

float Json::AsFloat() const {
    const auto single = static_cast<float>(AsDouble());
    // A number such as 1e39 is a valid double but beyond the range of a float.
    if (!std::isfinite(single)) Expected("a smaller number");
    return single;
}

const std::string& Json::AsString() const {
    if (!IsString()) Expected("a text");
    return std::get<std::string>(value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) Expected("an array");
    return std::get<Array>(value);
}

const Json::Members& Json::AsObject() const {
    if (!IsObject()) Expected("an object");
    return std::get<Members>(value);
}

const Json* Json::Find(std::string_view key) const {
    // The first of several equal keys wins. A value that is not an object throws here, so null
    // means only that the key is absent.
    for (const Member& member : AsObject()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

}  // namespace Engine
