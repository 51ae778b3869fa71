/*
 * Records shapes and text in a Dear ImGui draw list, without an ImGui context. Clear starts a
 * pass, Text, Fill and Image append to it, and Vertices and Batches expose the result as views
 * that last until the next change. Draw commands name their texture by the address of a Texture
 * inside State, so those entries must outlive the pass.
 */
#include "engine/gui/gui_canvas.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/scene/content.h"
#include "engine/ui/font.h"

namespace Engine {
namespace {

constexpr size_t MaxFontSizes = 6;  // more pile up while the window is resized
constexpr int FirstFontSize = 14;
constexpr float CurveError = 0.3f;  // pixels
// Latin, punctuation, and the marks of a tree.
constexpr ImWchar GlyphRanges[] = {0x20, 0x17f, 0x2010, 0x2026, 0x25b6, 0x25b6, 0x25bc, 0x25bc, 0};

// Vertices reinterprets ImGui's vertices as its own type, and Batches hands out ImGui's indices as
// 16-bit numbers.
static_assert(sizeof(GuiCanvas::Vertex) == sizeof(ImDrawVert) && sizeof(ImDrawIdx) == sizeof(uint16_t));

ImVec2 ToIm(Vec2 v) { return {v.x, v.y}; }
ImU32 ToIm(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

/// The glyphs of one size, so that text is never stretched.
struct SizedFont {
    // The atlas is identified by the address of a member, so a SizedFont must stay where it was
    // built, as it does in a map node.
    explicit SizedFont(int size) : texture{nullptr, size} {
        const auto file = Content::FindFile(std::string(Fonts::Console).append(Font::FileExtension));
        if (!file) throw std::runtime_error("The console's font is missing");
        ImFontConfig config;
        config.OversampleH = 2;
        atlas.Flags = ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
        font = atlas.AddFontFromFileTTF(file->c_str(), static_cast<float>(size), &config, GlyphRanges);
        if (!font || !atlas.Build()) throw std::runtime_error("The console's font cannot be read");
        atlas.ClearInputData();
        atlas.TexID = &texture;
    }

    GuiCanvas::Texture texture;
    ImFontAtlas atlas;
    ImFont* font = nullptr;
};

}  // namespace

struct GuiCanvas::State {
    // Builds a size on its first use and remembers it for Fill. Measuring counts as a use too.
    SizedFont& FontOf(int size) {
        lastFontSize = size;
        return fonts.try_emplace(size, size).first->second;
    }

    // Nothing is popped, because Clear resets both stacks. Consecutive shapes with the same
    // texture and clip share one command.
    void Use(Texture& texture, const Rect& clip) {
        list.PushTextureID(&texture);
        list.PushClipRect(ToIm(clip.Min()), ToIm(clip.Max()));
    }

    ImDrawListSharedData shared;
    ImDrawList list{&shared};
    std::map<int, SizedFont> fonts;
    std::map<std::pair<int, int>, Texture> sprites;  // by instance id and width
    int lastFontSize = FirstFontSize;
};

GuiCanvas::GuiCanvas() : state(std::make_unique<State>()) {
    // The reset in Clear copies these flags into the list, so they have to be set first. It also
    // opens the first command.
    state->shared.InitialFlags = ImDrawListFlags_AntiAliasedFill;
    state->shared.SetCircleTessellationMaxError(CurveError);
    Clear();
}

GuiCanvas::~GuiCanvas() = default;

void GuiCanvas::Clear() {
    state->list._ResetForNewFrame();
    state->sprites.clear();
    // Dropped here rather than in FontOf, since commands of a running pass still point to these
    // fonts.
    if (state->fonts.size() > MaxFontSizes) state->fonts.clear();
}

Vec2 GuiCanvas::Measure(std::string_view text, int fontSize, float wrapWidth) {
    const ImFont& font = *state->FontOf(fontSize).font;
    // An empty view may hold a null pointer, and ImGui takes a null end to mean zero-terminated
    // text.
    if (text.empty()) return {0, font.FontSize};
    const ImVec2 size = font.CalcTextSizeA(font.FontSize, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
    return {size.x, size.y};
}

void GuiCanvas::Text(std::string_view text, int fontSize, float wrapWidth, Vec2 position, Color color,
                     const Rect& clip) {
    if (text.empty()) return;
    SizedFont& sized = state->FontOf(fontSize);
    state->Use(sized.texture, clip);
    state->list.AddText(sized.font, sized.font->FontSize, ToIm(position), ToIm(color), text.data(),
                        text.data() + text.size(), wrapWidth);
}

void GuiCanvas::Fill(const Rect& rect, float rounding, Color color, const Rect& clip) {
    // Every font has a white texel; that of the last one keeps the batch going.
    SizedFont& sized = state->FontOf(state->lastFontSize);
    // Filled shapes read this texture coordinate from the shared data, so it has to match the
    // atlas that is about to be used.
    state->shared.TexUvWhitePixel = sized.atlas.TexUvWhitePixel;
    state->Use(sized.texture, clip);
    state->list.AddRectFilled(ToIm(glm::round(rect.Min())), ToIm(glm::round(rect.Max())), ToIm(color), rounding);
}

void GuiCanvas::Image(const Rect& rect, const Sprite& sprite, const Rect& clip) {
    const int width = RoundToInt(rect.width);
    // Keyed by the rounded width: 39.8 and 40 share a texture, while 80 gets its own.
    Texture& texture = state->sprites[{sprite.GetInstanceId(), width}] = {&sprite, width};
    state->Use(texture, clip);
    // The flipped v puts the picture's first row at the bottom of the rectangle.
    state->list.AddImage(&texture, ToIm(glm::round(rect.Min())), ToIm(glm::round(rect.Max())), {0, 1}, {1, 0});
}

std::span<const GuiCanvas::Vertex> GuiCanvas::Vertices() const {
    const ImVector<ImDrawVert>& vertices = state->list.VtxBuffer;
    return {reinterpret_cast<const Vertex*>(vertices.Data), static_cast<size_t>(vertices.Size)};
}

std::vector<GuiCanvas::Batch> GuiCanvas::Batches() const {
    std::vector<Batch> batches;
    for (const ImDrawCmd& command : state->list.CmdBuffer) {
        if (command.ElemCount == 0) continue;
        const ImVec4 clip = command.ClipRect;
        batches.push_back({*static_cast<const Texture*>(command.TextureId),
                           {clip.x, clip.y, clip.z - clip.x, clip.w - clip.y},
                           {state->list.IdxBuffer.Data + command.IdxOffset, command.ElemCount}});
    }
    return batches;
}

// A sprite 200 wide that is wanted at 50 pixels is drawn at scale 0.25. A font size must still be
// in the map, or the lookup throws.
Picture GuiCanvas::Rasterise(const Texture& texture) {
    if (texture.sprite) return texture.sprite->Rasterise(static_cast<float>(texture.pixels) / texture.sprite->Size().x);
    const ImFontAtlas& atlas = state->fonts.at(texture.pixels).atlas;
    Picture picture{{atlas.TexWidth, atlas.TexHeight}, {}};
    for (const uint8_t cover : std::span(atlas.TexPixelsAlpha8, size_t(atlas.TexWidth) * atlas.TexHeight)) {
        // Coverage in all four channels is premultiplied white, which the vertex colour then
        // tints.
        picture.pixels.push_back({cover, cover, cover, cover});
    }
    return picture;
}

}  // namespace Engine
