// The named layers that scene objects lie on, from content/settings/layers.json.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/reflect/json.h"

namespace Engine {

inline constexpr int LayerCount = 32;

/// -1 for a name that the project lacks.
int NameToLayer(std::string_view name);

/// Reads a layer's name or number; throws JsonError for one that the project lacks.
int ReadLayer(const Json& json);

/// A layer's number as a field, which content writes by name. -1 stands for none.
struct Layer {
    int index = 0;

    operator int() const { return index; }
    void ReadJson(const Json& json) { index = ReadLayer(json); }
    Json WriteJson() const { return index; }
};

/// A set of layers. Content writes it as an array of names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Names that the project lacks add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < LayerCount && (bits >> layer & 1); }
    bool operator==(const LayerMask&) const = default;

    void ReadJson(const Json& json);
    Json WriteJson() const { return int64_t{bits}; }
};

}  // namespace Engine
