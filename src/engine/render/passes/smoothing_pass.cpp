#include "engine/render/passes/smoothing_pass.h"

namespace Engine {
namespace {

constexpr const char* VertexShader = R"(
void main() {
    // One triangle that covers the screen.
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Each pixel finds the way that an edge runs through it from the brightness of the four corners around it (each the
// mean of the four pixels that meet there, by the linear filter), and blends along that way: a sixth of a step each
// side of the pixel, and half a step, as far as the slope of the edge reaches. The wider blend is taken unless its
// brightness leaves the range of the pixel and its corners, which shows that it has reached across another edge. On
// a flat face the corners are alike, the way is nought, and the pixel stays as it is.
constexpr const char* FragmentShader = R"(
uniform sampler2D frame;
uniform vec2 texel;
out vec4 pixel;

const vec3 ToLuma = vec3(0.299, 0.587, 0.114);
const float StepMost = 8.0;  // pixels: the reach along the flattest edges
const float DampShare = 1.0 / 8.0;
const float DampLeast = 1.0 / 128.0;

float Luma(vec3 color) { return dot(color, ToLuma); }
float LumaAt(vec2 place) { return Luma(texture(frame, place).rgb); }

void main() {
    vec2 place = gl_FragCoord.xy * texel;
    vec3 middle = texelFetch(frame, ivec2(gl_FragCoord.xy), 0).rgb;
    float lumaM = Luma(middle);
    float lumaNW = LumaAt(place + vec2(-0.5, 0.5) * texel), lumaNE = LumaAt(place + vec2(0.5, 0.5) * texel);
    float lumaSW = LumaAt(place + vec2(-0.5, -0.5) * texel), lumaSE = LumaAt(place + vec2(0.5, -0.5) * texel);
    float least = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float most = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));

    // Along the edge: at a right angle to the way the brightness grows. Its shorter leg, damped a little so that faint
    // noise does not stretch it, sets the length of a step.
    vec2 way = vec2((lumaNW + lumaNE) - (lumaSW + lumaSE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float damp = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 * DampShare), DampLeast);
    way = clamp(way / (min(abs(way.x), abs(way.y)) + damp), -StepMost, StepMost) * texel;

    vec3 near = 0.5 * (texture(frame, place - way / 6.0).rgb + texture(frame, place + way / 6.0).rgb);
    vec3 wide = 0.5 * near + 0.25 * (texture(frame, place - way * 0.5).rgb + texture(frame, place + way * 0.5).rgb);
    float lumaWide = Luma(wide);
    pixel = vec4(lumaWide < least || lumaWide > most ? near : wide, 1.0);
}
)";

}  // namespace

SmoothingPass::SmoothingPass() : program(VertexShader, FragmentShader) {}

void SmoothingPass::Draw(const Gl::Texture& frame, Vec2i size) const {
    program.Use();
    program.Set("frame", 0);
    program.Set("texel", Vec2(1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, frame);
    glBindVertexArray(noAttributes);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // The frame is drawn into again next time: no shader may find it still bound then.
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace Engine
