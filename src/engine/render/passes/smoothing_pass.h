// Smooths the stair-steps along the edges of a frame drawn with one sample a pixel, for a driver that draws on the
// processor, which pays for four samples on every pixel that a triangle touches.
#pragma once

#include "engine/render/gl.h"

namespace Engine {

class SmoothingPass {
public:
    SmoothingPass();

    /// Draws `frame`, of `size` texels, into the bound framebuffer over the whole viewport.
    void Draw(const Gl::Texture& frame, Vec2i size) const;

private:
    Gl::Program program;
    Gl::VertexArray noAttributes;
};

}  // namespace Engine
