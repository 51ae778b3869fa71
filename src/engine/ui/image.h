// Shows a sprite, or without one a plain rectangle.
#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/ui_element.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial)

class Image : public Graphic {
public:
    void Paint(Painter& painter) const override;

    /// One with a border is nine-sliced.
    Ref<Sprite> sprite;
    /// Canvas units to a unit of the sprite's border.
    float borderScale = 1;
    /// Fits the sprite inside the rectangle, in place of stretching it.
    bool preserveAspect = false;
    /// The share that is shown: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillReversed = false;

    ENGINE_DERIVED_FIELDS(Image, Graphic, sprite, borderScale, preserveAspect, fillAmount, fillMethod, fillReversed)
};

}  // namespace Engine
