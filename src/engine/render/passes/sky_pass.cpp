/*
 * Draws the sky as a strip of four corners, which the vertex shader makes from their numbers
 * alone, and colours each pixel by the direction of its ray. The strip runs from the horizon's
 * lowest point on the screen up to the top, so fewer pixels are shaded as the camera looks down.
 * The costlier program with stars is used only while the atmosphere shows some.
 */
#include "engine/render/passes/sky_pass.h"

namespace Engine {
namespace {

constexpr const char* VertexShader = R"(
uniform mat4 screenToRay;
uniform float bottom;
out vec3 ray;

void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? bottom : 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = (screenToRay * vec4(corner, 1.0, 0.0)).xyz;
}
)";

// The horizon's share is (1 - y) to the fourth power: at a height of 0.5 it is down to 0.06. The
// sun's disc begins about 2.1 degrees from its centre.
constexpr const char* FragmentShader = R"(
uniform vec3 zenith, horizon, toSun, sunGlow;
uniform float stars;
in vec3 ray;
out vec4 pixel;

float Star(vec3 direction) {
    vec3 grid = direction * 70.0;
    vec3 hash = fract(floor(grid) * vec3(0.1031, 0.1030, 0.0973));
    hash += dot(hash, hash.yzx + 33.33);
    float chance = fract((hash.x + hash.y) * hash.z);
    vec3 fromCenter = fract(grid) - 0.5;
    return max(chance * 8.0 - 7.0, 0.0) * max(1.0 - dot(fromCenter, fromCenter) * 25.0, 0.0);
}

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    low *= low;
    vec3 sky = mix(zenith, horizon, low);

    float sunward = dot(direction, toSun);
    float halo = 0.045 / (1.05 - sunward);
    float disc = clamp(sunward * 36000.0 - 35975.0, 0.0, 3.0);
    // The glow dies at the horizon, where the sky must meet the fog.
    float risen = clamp(direction.y * 14.0, 0.0, 1.0);
    sky += (1.0 - sky) * min(sunGlow * ((halo + disc) * risen), 1.0);
#ifdef STARS
    // Half a step of noise hides the bands of a dark gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    sky += stars * Star(direction) * (1.0 - low) + noise / 255.0;
#endif
    pixel = vec4(sky, 1.0);
}
)";

/// The lowest point of the horizon on the screen, from -1 to 1.
float HorizonHeight(const View& view) {
    const Vec3 up = Inverse(view.rotation) * Axis::Up;
    if (up.y < 0.01f) return -1;
    // Solves for the height at which a ray is at a right angle to up, at whichever side edge is
    // lower. A level camera gives 0, the upper half; at 1 the strip has no area.
    return std::clamp((-up.z - std::abs(up.x) * view.halfSize.x) / (up.y * view.halfSize.y), -1.0f, 1.0f);
}

}  // namespace

SkyPass::SkyPass() : starless(VertexShader, FragmentShader), starry(VertexShader, FragmentShader, "#define STARS\n") {}

void SkyPass::Draw(const View& view) const {
    const Atmosphere& air = view.atmosphere;
    const Gl::Program& program = air.stars > 0 ? starry : starless;
    program.Use();
    program.Set("screenToRay", Trs({}, view.rotation, Vec3(view.halfSize, 1)));
    program.Set("bottom", HorizonHeight(view));
    program.Set("zenith", Vec3(air.zenithColor.ToVec4()));
    program.Set("horizon", Vec3(air.horizonColor.ToVec4()));
    program.Set("toSun", air.ToSun());
    program.Set("sunGlow", Vec3(air.sunColor.ToVec4()) * air.sunGlow);
    program.Set("stars", air.stars);
    glBindVertexArray(noAttributes);
    // The strip's corners run counterclockwise, while MeshQueue leaves GL_CW set after a mesh that
    // is not mirrored.
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace Engine
