// The JSON forms of the plain values. Vectors are written as objects, and read as objects or arrays.
#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/type_name.h"
#include "engine/reflect/json.h"

namespace Engine {

template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Exact case.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        // Compares the text, not the pointers. The loop has no early exit and visits every
        // described enumerator.
        if (name == entry.name) found = entry.value;
    });
    return found;
}

/// The number, for a value that has no name.
template <DescribedEnum E>
std::string EnumName(E value) {
    std::string name = std::to_string(static_cast<int64_t>(value));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        // Where two enumerators share a value, the one described last gives the name.
        if (value == entry.value) name = entry.name;
    });
    return name;
}

// bool satisfies std::integral too, but a plain function is preferred over a template that matches
// equally well. The template could not serve it, as std::in_range does not accept bool.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
/// A single number stands for all components.
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Vec2i& value);
void ReadValue(const Json& json, Vec3i& value);
/// Three numbers are Euler angles.
void ReadValue(const Json& json, Quat& value);
/// Also "#rrggbb" and "#rrggbbaa".
void ReadValue(const Json& json, Color& value);
void ReadValue(const Json& json, Rect& value);

// Preferred over the integral template in the same way, which would write true as the number 1.
inline Json WriteValue(bool value) { return value; }
inline Json WriteValue(float value) { return value; }
inline Json WriteValue(double value) { return value; }
Json WriteValue(const std::string& value);
Json WriteValue(const Json& value);
Json WriteValue(Vec2 value);
Json WriteValue(Vec3 value);
Json WriteValue(Vec4 value);
Json WriteValue(Vec2i value);
Json WriteValue(Vec3i value);
Json WriteValue(Quat value);
Json WriteValue(Color value);
Json WriteValue(Rect value);

template <std::integral T>
void ReadValue(const Json& json, T& value) {
    // Checked before the cast, which would wrap: 300 read into a uint8_t throws instead of
    // becoming 44, and -1 throws for an unsigned type.
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("the number is out of range");
    value = static_cast<T>(json.AsInteger());
}

template <std::integral T>
Json WriteValue(T value) {
    return static_cast<int64_t>(value);
}

template <DescribedEnum E>
void ReadValue(const Json& json, E& value) {
    if (json.IsString()) {
        const std::optional<E> named = EnumFromName<E>(json.AsString());
        if (!named) throw JsonError(std::string(TypeName<E>()) + " has no value " + json.Dump());
        value = *named;
    } else {
        // Reading through the underlying type brings in the range check of the integral overload:
        // 256 throws for an enum over uint8_t. A number in range is taken even when no enumerator
        // has it, and EnumName then gives its digits.
        std::underlying_type_t<E> number{};
        ReadValue(json, number);
        value = static_cast<E>(number);
    }
}

template <DescribedEnum E>
Json WriteValue(E value) {
    // Stored as a number, so renaming an enumerator leaves the output as it is, while renumbering
    // it changes what stored data means.
    return static_cast<int64_t>(value);
}

template <class T>
requires requires(T& value, const Json& json) { value.ReadJson(json); }
// A ReadJson member is enough for a type to join the overloads. It runs on the existing object, so
// whatever it does not touch keeps its value.
void ReadValue(const Json& json, T& value) { value.ReadJson(json); }

template <class T>
requires requires(const T& value) { value.WriteJson(); }
// WriteJson must be const to be found here.
Json WriteValue(const T& value) { return value.WriteJson(); }

template <class T>
T ValueFrom(const Json& json) {
    // Value-initialised, so that a key missing from the JSON leaves a zero in a vector and not an
    // undefined number.
    T value{};
    ReadValue(json, value);
    return value;
}

}  // namespace Engine
