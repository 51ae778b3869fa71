// Fills what no surface covers with the sky: a gradient, the sun and the stars.
#pragma once

#include "engine/render/passes/view.h"

namespace Engine {

class SkyPass {
public:
    SkyPass();

    /// Leaves out most of what lies below the horizon: the frame is cleared to the horizon's colour.
    void Draw(const View& view) const;

private:
    Gl::Program starless, starry;
    Gl::VertexArray noAttributes;
};

}  // namespace Engine
