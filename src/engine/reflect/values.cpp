/*
 * Turns engine values into JSON and back. The vector overloads go through ReadComponents and
 * WriteComponents, which pair component i with key i; reading then hands each number to the scalar
 * ReadValue overloads. Quat, Color and Rect copy themselves into a Vec4 for this, so keys left out
 * of an object keep their old values, and a read that throws leaves the target untouched.
 */
#include "engine/reflect/values.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

namespace Engine {
namespace {

using Keys = std::array<const char*, 4>;
constexpr Keys VectorKeys{"x", "y", "z", "w"};
constexpr Keys ColorKeys{"r", "g", "b", "a"};
constexpr Keys RectKeys{"x", "y", "width", "height"};

template <glm::length_t N, class T>
void ReadComponents(const Json& json, glm::vec<N, T>& value, const Keys& keys = VectorKeys) {
    // Checked before the loop, which indexes the array without looking at its size again.
    if (json.IsArray() && json.AsArray().size() != N) throw JsonError(fmt::format("expected {} numbers", N));
    for (glm::length_t i = 0; i < N; ++i) {
        // A lone number serves every component, so 2 read into a Vec3 gives (2, 2, 2). A key that
        // is not found yields null, and that component stays as it was.
        const Json* component = json.IsArray() ? &json.AsArray()[i] : json.IsNumber() ? &json : json.Find(keys[i]);
        if (component) ReadValue(*component, value[i]);
    }
}

template <glm::length_t N, class T>
Json WriteComponents(glm::vec<N, T> value, const Keys& keys = VectorKeys) {
    Json::Members members;
    for (glm::length_t i = 0; i < N; ++i) members.push_back({keys[i], value[i]});
    return members;
}

bool HasThreeItems(const Json& json) { return json.IsArray() && json.AsArray().size() == 3; }

Color ParseHexColor(const std::string& text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // One '#' with six or eight digits. Parsing must stop exactly at the end, so "#ff88zz" is
    // refused; eight hex digits just fill the 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw JsonError("expected a colour such as \"#ff8800\"");
    }
    // Six digits carry no alpha, so an opaque one is appended: 0xFF8800 becomes 0xFF8800FF, which
    // gives (255, 136, 0, 255) / 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color::FromVec4(Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f);
}

}  // namespace

void ReadValue(const Json& json, bool& value) { value = json.AsBool(); }
void ReadValue(const Json& json, float& value) { value = json.AsFloat(); }
void ReadValue(const Json& json, double& value) { value = json.AsDouble(); }
void ReadValue(const Json& json, std::string& value) { value = json.AsString(); }
void ReadValue(const Json& json, Json& value) { value = json; }
void ReadValue(const Json& json, Vec2& value) { ReadComponents(json, value); }
void ReadValue(const Json& json, Vec3& value) { ReadComponents(json, value); }
void ReadValue(const Json& json, Vec4& value) { ReadComponents(json, value); }
void ReadValue(const Json& json, Vec2i& value) { ReadComponents(json, value); }
void ReadValue(const Json& json, Vec3i& value) { ReadComponents(json, value); }

void ReadValue(const Json& json, Quat& value) {
    // Has to come before ReadComponents, which refuses three items for four components.
    if (HasThreeItems(json)) {
        value = Euler(ValueFrom<Vec3>(json));
        return;
    }
    Vec4 components(value.x, value.y, value.z, value.w);
    ReadComponents(json, components);
    // The constructor takes w first, while the Vec4 holds it last.
    value = Quat(components.w, components.x, components.y, components.z);
}

void ReadValue(const Json& json, Color& value) {
    if (json.IsString()) {
        value = ParseHexColor(json.AsString());
    } else if (HasThreeItems(json)) {
        // Three numbers make the colour opaque, whereas an object without "a" keeps the alpha it
        // had.
        value = Color::FromVec4(Vec4(ValueFrom<Vec3>(json), 1));
    } else {
        Vec4 components = value.ToVec4();
        ReadComponents(json, components, ColorKeys);
        value = Color::FromVec4(components);
    }
}

void ReadValue(const Json& json, Rect& value) {
    Vec4 components(value.Min(), value.Size());
    ReadComponents(json, components, RectKeys);
    value = {components.x, components.y, components.z, components.w};
}

Json WriteValue(const std::string& value) { return value; }
Json WriteValue(const Json& value) { return value; }
Json WriteValue(Vec2 value) { return WriteComponents(value); }
Json WriteValue(Vec3 value) { return WriteComponents(value); }
Json WriteValue(Vec4 value) { return WriteComponents(value); }
Json WriteValue(Vec2i value) { return WriteComponents(value); }
Json WriteValue(Vec3i value) { return WriteComponents(value); }
// Written with four keys, so that it is read back as components and not as Euler angles.
Json WriteValue(Quat value) { return WriteComponents(Vec4(value.x, value.y, value.z, value.w)); }
Json WriteValue(Color value) { return WriteComponents(value.ToVec4(), ColorKeys); }
Json WriteValue(Rect value) { return WriteComponents(Vec4(value.Min(), value.Size()), RectKeys); }

}  // namespace Engine
