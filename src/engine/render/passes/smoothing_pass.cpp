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
// mean of the four pixels that meet there, by the linear filter), and takes the mean of two points on that way, a
// sixth of a step to each side of its centre, where the linear filter mixes in its neighbours across the edge as far
// as a step reaches. On a flat face the corners are alike, the way is nought, and the pixel stays as it is.
constexpr const char* FragmentShader = R"(
uniform sampler2D frame;
uniform vec2 texel;
out vec4 pixel;

const vec3 ToLuma = vec3(0.299, 0.587, 0.114);
const float StepMost = 8.0;  // pixels: the reach along the flattest edges
const float DampShare = 1.0 / 8.0;
const float DampLeast = 1.0 / 128.0;

float LumaAt(vec2 place) { return dot(texture(frame, place).rgb, ToLuma); }

void main() {
    vec2 place = gl_FragCoord.xy * texel;
    float lumaNW = LumaAt(place + vec2(-0.5, 0.5) * texel), lumaNE = LumaAt(place + vec2(0.5, 0.5) * texel);
    float lumaSW = LumaAt(place + vec2(-0.5, -0.5) * texel), lumaSE = LumaAt(place + vec2(0.5, -0.5) * texel);

    // Along the edge: at a right angle to the way the brightness grows. Its shorter leg, damped a little so that faint
    // noise does not stretch it, sets the length of a step.
    vec2 way = vec2((lumaNW + lumaNE) - (lumaSW + lumaSE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float damp = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 * DampShare), DampLeast);
    way = clamp(way / (min(abs(way.x), abs(way.y)) + damp), -StepMost, StepMost) * texel;

    pixel = vec4(0.5 * (texture(frame, place - way / 6.0).rgb + texture(frame, place + way / 6.0).rgb), 1.0);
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
