// Draws the last GUI pass over the frame. It exists only while there is an OpenGL context.
#pragma once

#include <map>

#include "engine/gui/gui_canvas.h"
#include "engine/render/gl.h"

namespace Engine {

class GuiRenderer {
public:
    GuiRenderer();

    void Draw(GuiCanvas& canvas);

private:
    void Bind(const GuiCanvas::Texture& texture, GuiCanvas& canvas);

    Gl::Program program;
    Gl::VertexArray vertexArray;
    Gl::Buffer vertexBuffer;
    Gl::Buffer indexBuffer;
    std::map<std::pair<int, int>, Gl::Texture> textures;  // by the sprite's instance id, or -1, and pixels
};

}  // namespace Engine
