// Turns the scene into pixels. It exists only while there is an OpenGL context, and owns all that drawing keeps there.
#pragma once

#include <memory>

#include "engine/base/service.h"
#include "engine/render/picture.h"

namespace Engine {

class Graphics : public Service<Graphics> {
public:
    /// Compiles every shader, so that none is compiled during play.
    Graphics();
    ~Graphics();

    /// Draws what the main camera sees, or black, into a frame of the screen's size. That frame stays bound for
    /// whatever is drawn over it: one sample a pixel, no depth or stencil, a full viewport, and no test, culling or
    /// blending switched on.
    void DrawScene();
    /// Scales the frame into the window's framebuffer.
    void CopyToWindow(Vec2i windowSize) const;
    Picture ReadFrame() const;

    struct Statistics {
        int drawCalls = 0;  // of meshes, those into the shadow map included
        int triangles = 0;  // of meshes in view
    };
    /// Of the last DrawScene.
    Statistics LastStatistics() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace Engine
