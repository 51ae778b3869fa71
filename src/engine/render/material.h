// How the surfaces of a model are shaded.
#pragma once

#include "engine/scene/asset.h"

namespace Engine {

/// Transparent surfaces are lit and additive ones are not; neither casts a shadow.
enum class MaterialMode { Lit, Unlit, Transparent, Additive };
ENGINE_ENUM(MaterialMode, Lit, Unlit, Transparent, Additive)

class Material : public Asset {
public:
    bool IsOpaque() const { return mode == MaterialMode::Lit || mode == MaterialMode::Unlit; }

    MaterialMode mode = MaterialMode::Lit;
    Color color;                     // multiplies the model's colours
    Color emission = Colors::Black;  // is added to them, whatever the light
    bool fog = true;

    ENGINE_FIELDS(Material, mode, color, emission, fog)
};

}  // namespace Engine
