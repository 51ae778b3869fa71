// Draws the canvases. It exists only while there is an OpenGL context.
#pragma once

#include "engine/base/service.h"
#include "engine/ui/painter.h"

namespace Engine {

class UiRenderer : public Service<UiRenderer> {
public:
    UiRenderer();

    /// Over what the bound framebuffer holds, which is as large as the screen.
    void Draw();
    /// Of the last Draw.
    int DrawCalls() const { return static_cast<int>(painter.Batches().size()); }

private:
    void Paint(const Canvas& canvas, bool includeHidden);
    void PrepareNewCanvases(std::span<const Canvas* const> canvases);
    void Submit();

    Gl::Program texturedProgram;
    Gl::Program plainProgram;
    Gl::VertexArray vertexArray;
    Gl::Buffer vertexBuffer;
    Atlas atlas;
    Painter painter{atlas};
    std::vector<int> preparedCanvases;  // instance ids
};

}  // namespace Engine
