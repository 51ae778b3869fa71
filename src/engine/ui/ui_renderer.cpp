/*
 * Paints the canvases from back to front into one list of vertices and batches, uploads that list
 * once and draws the batches in order. Canvases that were not there at the previous Draw are first
 * walked with their hidden parts included, and the painter is cleared afterwards, so that pass
 * leaves nothing to draw. Submit ends with blending and scissoring off and no vertex array bound.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/input/screen.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_scene.h"

namespace Engine {
namespace {

// Maps pixels to clip space: on a screen 1920 wide, x = 960 becomes 0 and x = 1920 becomes 1. The
// colour is flat, so a triangle takes it from one of its vertices without blending between them.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() {
#ifdef TEXTURED
    result = texture(atlas, uv) * color;
#else
    result = color;
#endif
})";

}  // namespace

UiRenderer::UiRenderer()
    : texturedProgram(VertexShader, FragmentShader, "#define TEXTURED\n"), plainProgram(VertexShader, FragmentShader) {
    // The vertex array remembers the attribute layout and the buffer it reads, so Submit has to
    // bind just the array. The sizes 2, 2 and 4 match the shader's three inputs.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Gl::SetFloatAttributes({2, 2, 4});
    glBindVertexArray(0);
}

void UiRenderer::Draw() {
    glActiveTexture(GL_TEXTURE0);
    // Done before painting starts, because the batches gathered below rely on the atlas until
    // Submit.
    if (atlas.IsOvergrown()) atlas.Clear();
    const std::vector<const Canvas*> canvases = UiScene::Current().SortedCanvases();
    PrepareNewCanvases(canvases);
    // Drops what the preparation painted, or hidden elements would show for one frame.
    painter.Clear();
    for (const Canvas* canvas : canvases) Paint(*canvas, false);
    Submit();
}

void UiRenderer::Paint(const Canvas& canvas, bool includeHidden) {
    painter.BeginCanvas(canvas);
    const auto paint = [&](const UiElement& element, const RectTransform& rect, const UiState& state) {
        if (!includeHidden && (!element.Enabled() || state.tint.a <= 0)) return;
        painter.BeginElement(rect, state);
        CallGuarded(element, "Paint", [&] { element.Paint(painter); });
    };
    UiScene::Walk(canvas, paint, includeHidden);
}

/// Paints even the hidden parts of a canvas once, unseen, so that their pictures are ready when they appear in play.
void UiRenderer::PrepareNewCanvases(std::span<const Canvas* const> canvases) {
    // The list is rebuilt from the present canvases, so one that goes away and comes back later is
    // prepared again.
    const std::vector<int> prepared = std::exchange(preparedCanvases, {});
    for (const Canvas* canvas : canvases) {
        if (std::ranges::count(prepared, canvas->GetInstanceId()) == 0) Paint(*canvas, true);
        preparedCanvases.push_back(canvas->GetInstanceId());
    }
}

void UiRenderer::Submit() {
    if (painter.Batches().empty()) return;
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // Without a depth test, the order of the batches alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // A source factor of one takes colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    Gl::Upload(GL_ARRAY_BUFFER, vertexBuffer, painter.Vertices());

    for (const Painter::Batch& batch : painter.Batches()) {
        const Gl::Program& program = batch.texture ? texturedProgram : plainProgram;
        program.Use();
        program.Set("screenSize", Vec2(Screen::Size()));
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // Rounds the edges and not the size, so clips that share an edge still meet: 10.4 to 20.6
        // becomes 10 to 21, 11 pixels wide.
        const Vec2i min = glm::round(batch.clip.Min());
        const Vec2i max = glm::round(batch.clip.Max());
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
