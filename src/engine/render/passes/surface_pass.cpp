#include "engine/render/passes/surface_pass.h"

namespace Engine {
namespace {

constexpr size_t MaxLamps = 16;    // in view at once
constexpr float NormalOffset = 2;  // shadow texels; less and surfaces shadow themselves in stripes

// Faces are flat, so all light that is even over a face is worked out for its corners.
constexpr const char* VertexShader = R"(
uniform mat4 viewProjection, shadowProjection;
uniform vec3 toSun, sunLight, skyLight, groundLight, emission;
uniform vec4 materialColor;
uniform vec2 fogRamp;
uniform float unlit, normalOffset;

out vec4 shadedAndAlpha;
out vec3 sunlit;
out vec4 shadowAndFog;
#ifdef LAMPS
out vec3 world;
flat out vec3 facing;
flat out vec3 lampAlbedo;
#endif

void main() {
    vec3 place = ToWorld(vec4(position, 1.0));
    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    vec3 n = normalize(ToWorld(vec4(normal / max(squaredScale, 1e-10), 0.0)));
    gl_Position = viewProjection * vec4(place, 1.0);

    vec4 paint = color * materialColor * mix(vec4(1.0), tint, glowAndTinted.y);
    vec3 albedo = paint.rgb * paint.rgb;
    float glow = max(glowAndTinted.x, unlit);
    vec3 reflecting = albedo * max(1.0 - glow, 0.0);
    // The sky is brighter on the sun's side, which tells walls in shadow apart.
    float sunward = dot(n, toSun);
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.2 * (sunward - n.y * toSun.y));
    shadedAndAlpha = vec4(reflecting * ambient + albedo * glow + emission, paint.a);
    sunlit = reflecting * sunLight * max(sunward, 0.0);

    vec3 inShadowMap = (shadowProjection * vec4(place + n * normalOffset, 1.0)).xyz * 0.5 + 0.5;
    // What glows shines through the fog.
    float fog = (gl_Position.w * fogRamp.x + fogRamp.y) * (1.0 - 0.6 * min(glowAndTinted.x, 1.0));
    shadowAndFog = vec4(inShadowMap, fog);
#ifdef LAMPS
    world = place;
    facing = n;
    lampAlbedo = reflecting;
#endif
}
)";

constexpr const char* FragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;
uniform float shadowTexel, covering, blended;

in vec4 shadedAndAlpha;
in vec3 sunlit;
in vec4 shadowAndFog;
out vec4 pixel;

#ifdef LAMPS
uniform int lampCount;
uniform vec4 lampPlaces[LAMPS];  // w is one over the squared range
uniform vec4 lampLights[LAMPS];
in vec3 world;
flat in vec3 facing;
flat in vec3 lampAlbedo;

vec3 LampLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - world;
        float squared = dot(toLamp, toLamp) + 0.01;
        float falloff = max(1.0 - squared * lampPlaces[i].w, 0.0);
        float slant = max(dot(facing, toLamp) * inversesqrt(squared) * 0.85 + 0.15, 0.0);
        sum += lampLights[i].rgb * (falloff * falloff * slant);
    }
    return sum;
}
#endif

float Sunshine() {
    vec3 at = shadowAndFog.xyz;
    vec3 apart = vec3(0.35, 0.35, 0.0) * shadowTexel;
    float shine = (texture(shadowMap, at + apart) + texture(shadowMap, at - apart)) * 0.5;
    vec2 fromCenter = abs(at.xy - 0.5);
    float outside = clamp(max(fromCenter.x, fromCenter.y) * 16.0 - 7.0, 0.0, 1.0);
    return mix(shine, 1.0, outside);
}

void main() {
    vec3 light = shadedAndAlpha.rgb + sunlit * Sunshine();
#ifdef LAMPS
    light += lampAlbedo * LampLight();
#endif
    float clear = 1.0 - clamp(shadowAndFog.w, 0.0, 1.0);
    vec3 shown = mix(fogColor * covering, sqrt(clamp(light, 0.0, 1.0)), clear * (0.5 + 0.5 * clear));
    pixel = vec4(shown, covering) * mix(1.0, shadedAndAlpha.a, blended);
}
)";

Gl::Program Compile(std::string_view prelude) {
    return {std::string(MeshAttributesGlsl) + VertexShader, FragmentShader, prelude};
}

void SetLight(const Gl::Program& program, const View& view, const ShadowPass& shadows) {
    const Atmosphere& air = view.atmosphere;
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("toSun", air.ToSun());
    program.Set("sunLight", Linear(air.sunColor) * air.sunIntensity);
    program.Set("skyLight", Linear(air.skyLight));
    program.Set("groundLight", Linear(air.groundLight));
    program.Set("fogColor", Vec3(air.horizonColor.ToVec4()));
    program.Set("shadowProjection", shadows.Projection());
    program.Set("shadowTexel", 1.0f / static_cast<float>(shadows.Size()));
    program.Set("normalOffset", NormalOffset * shadows.MetresPerTexel());
}

}  // namespace

SurfacePass::SurfacePass()
    : sunOnly(Compile("")), withLamps(Compile("#define LAMPS " + std::to_string(MaxLamps) + "\n")) {}

int SurfacePass::Prepare(const View& view, const ShadowPass& shadows, std::span<PointLight* const> lights,
                         std::span<const MeshItem> scenery, std::span<const MeshItem> moving) {
    SetLight(sunOnly, view, shadows);
    SetLight(withLamps, view, shadows);
    glBindTexture(GL_TEXTURE_2D, shadows.Map());
    fogRamp = view.FogRamp();
    ChooseLamps(view, lights);
    return Enqueue(view, moving, true) + Enqueue(view, scenery, false);
}

void SurfacePass::ChooseLamps(const View& view, std::span<PointLight* const> lights) {
    lamps.clear();
    for (const PointLight* light : lights) {
        const Vec3 position = light->GetTransform().Position();
        const auto outside = [&](const Plane& plane) { return plane.SignedDistance(position) < -light->range; };
        if (light->range <= 0 || std::ranges::any_of(view.planes, outside)) continue;
        lamps.push_back({position, light->range, Linear(light->color) * light->intensity});
    }
    std::ranges::stable_sort(lamps, {}, [&](const Lamp& lamp) { return SqrLength(lamp.position - view.eye); });
    lamps.resize(std::min(lamps.size(), MaxLamps));
}

int SurfacePass::Enqueue(const View& view, std::span<const MeshItem> items, bool instanced) {
    int triangles = 0;
    for (MeshItem item : items) {
        if (!TestPlanesAABB(view.planes, item.bounds)) continue;
        triangles += item.mesh->indexCount / 3;
        const float distance = glm::distance(item.bounds.center, view.eye);
        if (!item.material || item.material->IsOpaque()) {
            // Near things first and the ground last, so that hidden pixels are not shaded.
            item.rank = instanced ? 0 : distance + glm::length(item.bounds.extents);
            opaque.Add(item);
        } else {
            // Far things first; light adds up in any order.
            item.rank = item.material->mode == MaterialMode::Additive ? 0 : -distance;
            blended.Add(item);
        }
    }
    return triangles;
}

int SurfacePass::Draw(MeshQueue& queue) {
    return queue.Flush([this](const Material* material, const Bounds& bounds) {
        const MaterialMode mode = material ? material->mode : MaterialMode::Lit;
        const bool lit = mode == MaterialMode::Lit || mode == MaterialMode::Transparent;
        const Gl::Program& program = UseProgramFor(bounds, lit);
        program.Set("materialColor", material ? material->color.ToVec4() : Vec4(1));
        program.Set("emission", material ? Linear(material->emission) : Vec3(0));
        program.Set("fogRamp", !material || material->fog ? fogRamp : Vec2(0));
        program.Set("unlit", lit ? 0.0f : 1.0f);
        program.Set("covering", mode == MaterialMode::Additive ? 0.0f : 1.0f);
        program.Set("blended", !material || material->IsOpaque() ? 0.0f : 1.0f);
    });
}

const Gl::Program& SurfacePass::UseProgramFor(const Bounds& bounds, bool lit) {
    lampPlaces.clear();
    lampLights.clear();
    for (const auto& [position, range, light] : lamps) {
        if (!lit || glm::distance(glm::clamp(position, bounds.Min(), bounds.Max()), position) >= range) continue;
        lampPlaces.emplace_back(position, 1 / (range * range));
        lampLights.emplace_back(light, 0);
    }
    if (lampPlaces.empty()) {
        sunOnly.Use();
        return sunOnly;
    }
    withLamps.Use();
    withLamps.Set("lampCount", static_cast<int>(lampPlaces.size()));
    withLamps.Set("lampPlaces", lampPlaces);
    withLamps.Set("lampLights", lampLights);
    return withLamps;
}

}  // namespace Engine
