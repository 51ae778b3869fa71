/*
 * Turns layer names into numbers by their place in the project's list, and sets of layers into bit
 * masks.
 */
#include "engine/scene/layers.h"

#include "engine/scene/content.h"

namespace Engine {

int NameToLayer(std::string_view name) {
    const std::vector<std::string>& names = Content::Current().LayerNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ReadLayer(const Json& json) {
    const int layer = json.IsString() ? NameToLayer(json.AsString()) : ValueFrom<int>(json);
    // Also catches the -1 of an unknown name.
    if (layer < 0 || layer >= LayerCount) throw JsonError("there is no layer " + json.Dump());
    return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) mask.bits |= 1u << layer;
    }
    return mask;
}

void LayerMask::ReadJson(const Json& json) {
    // A bare number is the mask itself, as WriteJson writes it: 5 means layers 0 and 2, whereas
    // [5] means layer 5 and gives 32.
    if (json.IsNumber()) return ReadValue(json, bits);
    bits = 0;
    for (const Json& layer : json.AsArray()) bits |= 1u << ReadLayer(layer);
}

}  // namespace Engine
