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
// mean of the four pixels that meet there), and takes the mean of two points on that way, a sixth of a step to each
// side of its centre, where the linear filter mixes in its neighbours across the edge as far as a step reaches. On a
// flat face the corners are alike, the way is nought, and the pixel stays as it is.
//
// Without a GPU the look-ups of this pass take most of its time, a filtered one more than the fetch of one texel, and
// pixels are shaded in squares of two by two whose values reach each other through the derivatives. So there each
// pixel of a square fetches the two by two pixels of the frame on its side of the square's centre, whose brightness
// sums to its outer corner; the sums of the pixels nearest that centre, handed on along the rows and the columns,
// make the square's middle corner and the corners halfway along its sides. Four fetches of one texel a pixel give
// the nine corners of a square, where each pixel had made a filtered look-up for each of its four.
constexpr const char* FragmentShader = R"(
uniform sampler2D frame;
uniform vec2 texel;
out vec4 pixel;

const vec3 ToLuma = vec3(0.299, 0.587, 0.114);
const float StepMost = 8.0;  // pixels: the reach along the flattest edges
const float DampShare = 1.0 / 8.0;
const float DampLeast = 1.0 / 128.0;

#ifdef SQUARES_SHARE
float LumaAt(ivec2 at) { return dot(texelFetch(frame, at, 0).rgb, ToLuma); }

// The value of the pixel beside this one in its square, along the row or along the column.
float AlongRow(float value, float toPartner) { return value + dFdx(value) * toPartner; }
float AlongColumn(float value, float toPartner) { return value + dFdy(value) * toPartner; }
#else
float LumaAt(vec2 place) { return dot(texture(frame, place).rgb, ToLuma); }
#endif

void main() {
    vec2 place = gl_FragCoord.xy * texel;
#ifdef SQUARES_SHARE
    ivec2 last = textureSize(frame, 0) - 1;
    ivec2 side = ivec2(gl_FragCoord.xy) & 1;  // within the square: 0 left or below, 1 right or above
    ivec2 outward = 2 * side - 1;
    vec2 toPartner = -vec2(outward);
    // Past the frame's edge, as the linear filter's clamp: a pixel of a square that lies outside it stands in for its
    // neighbour inside.
    ivec2 at = min(ivec2(gl_FragCoord.xy), last);
    ivec2 far = clamp(at + outward, ivec2(0), last);

    float inner = LumaAt(at), besideInRow = LumaAt(ivec2(far.x, at.y));
    float besideInColumn = LumaAt(ivec2(at.x, far.y)), across = LumaAt(far);
    // The corners, as sums of four: away from the square's centre, at its centre, and halfway along its sides, the
    // one between its columns on this pixel's side of the rows and the one between its rows on this side of the
    // columns. Summed in pairs, so that a flat face sums to the same everywhere.
    float column = inner + besideInColumn, row = inner + besideInRow;
    float outer = row + (besideInColumn + across);
    float innerPair = inner + AlongRow(inner, toPartner.x);
    float middle = innerPair + AlongColumn(innerPair, toPartner.y);
    float betweenColumns = column + AlongRow(column, toPartner.x);
    float betweenRows = row + AlongColumn(row, toPartner.y);
    // Each the sum of two corners' means.
    float top = 0.25 * (outward.y > 0 ? outer + betweenColumns : middle + betweenRows);
    float bottom = 0.25 * (outward.y > 0 ? middle + betweenRows : outer + betweenColumns);
    float left = 0.25 * (outward.x < 0 ? outer + betweenRows : middle + betweenColumns);
    float right = 0.25 * (outward.x < 0 ? middle + betweenColumns : outer + betweenRows);
#else
    float lumaNW = LumaAt(place + vec2(-0.5, 0.5) * texel), lumaNE = LumaAt(place + vec2(0.5, 0.5) * texel);
    float lumaSW = LumaAt(place + vec2(-0.5, -0.5) * texel), lumaSE = LumaAt(place + vec2(0.5, -0.5) * texel);
    float top = lumaNW + lumaNE, bottom = lumaSW + lumaSE, left = lumaNW + lumaSW, right = lumaNE + lumaSE;
#endif

    // Along the edge: at a right angle to the way the brightness grows. Its shorter leg, damped a little so that faint
    // noise does not stretch it, sets the length of a step.
    vec2 way = vec2(top - bottom, left - right);
    float damp = max((top + bottom) * (0.25 * DampShare), DampLeast);
    way = clamp(way / (min(abs(way.x), abs(way.y)) + damp), -StepMost, StepMost) * texel;

    pixel = vec4(0.5 * (texture(frame, place - way / 6.0).rgb + texture(frame, place + way / 6.0).rgb), 1.0);
}
)";

/// The corners are shared in squares where the derivatives of each row and each column are apart; a driver that takes
/// one difference for the whole square gets the filtered look-ups.
std::string_view Prelude() { return Gl::DerivesByRowAndColumn() ? "#define SQUARES_SHARE\n" : ""; }

}  // namespace

SmoothingPass::SmoothingPass() : program(VertexShader, FragmentShader, Prelude()) {}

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
