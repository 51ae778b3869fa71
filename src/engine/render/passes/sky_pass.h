// Fills what no surface covers with the sky: a gradient, the sun and the stars.
#pragma once

#include "engine/render/passes/view.h"

namespace Engine {

class SkyPass {
public:
    SkyPass();

    void Draw(const View& view) const;

private:
    Gl::Program program;
    Gl::VertexArray noAttributes;
};

}  // namespace Engine
