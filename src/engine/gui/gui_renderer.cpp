/*
 * Draws the batches of a canvas with a single shader program. The vertices are uploaded once, then
 * each batch binds its texture, sets its scissor box and uploads its own indices. Textures are
 * rasterised by the canvas when first needed and kept across frames.
 */
#include "engine/gui/gui_renderer.h"

#include "engine/input/screen.h"

namespace Engine {
namespace {

constexpr size_t MaxTextures = 32;

// Maps pixels from the top left to clip space: on a screen of 800 by 600, (200, 150) becomes
// (-0.5, 0.5). Colours are premultiplied here to match the textures and the blend function.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = positionAndUv.zw;
    color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
    gl_Position = vec4((positionAndUv.xy / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

}  // namespace

GuiRenderer::GuiRenderer() : program(VertexShader, FragmentShader) {
    using Vertex = GuiCanvas::Vertex;
    glBindVertexArray(vertexArray);
    // glVertexAttribPointer records the buffer bound at that moment, so this comes first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          // GL takes an offset into the bound buffer as a pointer.
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));  // NOLINT(performance-no-int-to-ptr)
    glBindVertexArray(0);
}

void GuiRenderer::Draw(GuiCanvas& canvas) {
    if (canvas.Vertices().empty()) return;
    // Emptied before the first Bind, so one frame may exceed the limit without losing a texture it
    // is drawing with.
    if (textures.size() > MaxTextures) textures.clear();
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    program.Use();
    program.Set("screenSize", Vec2(Screen::Size()));
    // The index buffer's binding belongs to the vertex array, so this must stay bound while
    // indices are uploaded and drawn.
    glBindVertexArray(vertexArray);
    Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, canvas.Vertices());

    for (const auto& [texture, clip, indices] : canvas.Batches()) {
        Bind(texture, canvas);
        const Vec2i min = glm::round(clip.Min());
        const Vec2i max = glm::round(clip.Max());
        // GL counts from the bottom: at a height of 600, a clip from 20 to 70 starts at 530 and is
        // 50 high.
        glScissor(min.x, Screen::Height() - max.y, max.x - min.x, max.y - min.y);
        Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void GuiRenderer::Bind(const GuiCanvas::Texture& texture, GuiCanvas& canvas) {
    const int id = texture.sprite ? texture.sprite->GetInstanceId() : -1;
    // Glyphs have the id -1 and their font size as the key. A canvas that rebuilds a font size
    // gets the texture uploaded earlier, so its atlas must come out the same again.
    const auto [entry, isNew] = textures.try_emplace({id, texture.pixels});
    if (!isNew) return glBindTexture(GL_TEXTURE_2D, entry->second);
    const Picture picture = canvas.Rasterise(texture);
    Gl::Allocate(entry->second, GL_RGBA8, picture.size);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

}  // namespace Engine
