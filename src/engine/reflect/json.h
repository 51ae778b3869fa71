// A JSON value whose keys keep their order.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A text that is not JSON, or a value that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, const std::string& place = {});

    /// The same problem as seen from the array or object around the value.
    JsonError Within(std::string_view step) const;

private:
    std::string problem;
    std::string place;  // keys and indices joined by "/"
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    // Defined below Member, which the value must know in full.
    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array value);
    Json(Members value);

    /// Comments are allowed. Nesting deeper than any of our files needs is an error.
    static Json Parse(std::string_view text);
    /// Floats print in their shortest exact form.
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    // Each throws JsonError for a value of another kind, or one out of range.
    bool AsBool() const;
    int64_t AsInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// Null when the object lacks the key.
    const Json* Find(std::string_view key) const;

private:
    [[noreturn]] void Expected(std::string_view what) const;
    void DumpTo(std::string& text, int depth) const;

    std::variant<std::monostate, bool, int64_t, float, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;
};

inline Json::Json() = default;
inline Json::Json(bool value) : value(value) {}
inline Json::Json(int value) : value(int64_t{value}) {}
inline Json::Json(int64_t value) : value(value) {}
inline Json::Json(float value) : value(value) {}
inline Json::Json(double value) : value(value) {}
inline Json::Json(std::string value) : value(std::move(value)) {}
inline Json::Json(const char* value) : value(std::string(value)) {}

/// Runs `read`, and adds `step` to the place of a JsonError that it throws.
template <class Step, class Read>
decltype(auto) Within(const Step& step, Read&& read) {
    try {
        return read();
    } catch (const JsonError& error) {
        if constexpr (std::is_integral_v<Step>) {
            throw error.Within(std::to_string(step));
        } else {
            throw error.Within(step);
        }
    }
}

}  // namespace Engine
