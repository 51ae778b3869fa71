#include "engine/render/passes/surface_pass.h"

#include <limits>

namespace Engine {
namespace {

constexpr size_t MaxLamps = 8;     // in view at once
constexpr float NormalOffset = 2;  // shadow texels; less and surfaces shadow themselves in stripes
constexpr float MovingLastRank = std::numeric_limits<float>::max();

// Without a GPU every operation on a pixel counts, so all light that is even over a face is worked out for its
// corners. With LAMPS defined (as their number), the shaders also take lamps, and with BLENDED blending too; with
// VERTEX_LAMPS instead, lamps are worked out at the corners, for opaque faces too small for their light to change
// across them. With UNSHADOWED they skip the shadow map, for surfaces that it does not reach or that the sun does
// not light.
constexpr const char* LampGlsl = R"(
#if defined(LAMPS) && LAMPS > 0
uniform vec4 lampPlaces[LAMPS];  // w is one over the squared range
uniform vec4 lampLights[LAMPS];

vec3 Lamp(int i, vec3 place, vec3 facing) {
    vec3 toLamp = lampPlaces[i].xyz - place;
    float squared = dot(toLamp, toLamp) + 0.01;
    float falloff = max(1.0 - squared * lampPlaces[i].w, 0.0);
    float slant = max(dot(facing, toLamp) * inversesqrt(squared) * 0.85 + 0.15, 0.0);
    return lampLights[i].rgb * (falloff * falloff * slant);
}
#endif
)";

/// Without a GPU a loop over the lamps costs more than the light of several, so each number of lamps has shaders
/// of its own, with the lamps written out one by one.
std::string LampSumGlsl(size_t count) {
    std::string sum = "vec3 LampLight(vec3 place, vec3 facing) {\n    return vec3(0.0)";
    for (size_t i = 0; i < count; ++i) sum += " + Lamp(" + std::to_string(i) + ", place, facing)";
    return sum + ";\n}\n";
}

constexpr const char* VertexShader = R"(
uniform mat4 viewProjection, shadowProjection;
uniform vec3 toSun, sunLight, skyLight, groundLight, emission;
uniform vec4 materialColor;
uniform vec2 fogRamp;
uniform float unlit, normalOffset;

out vec3 shaded;        // as shown where the sun does not reach
flat out vec3 sunGain;  // what the sun adds, as a share of that
out vec4 shadowAndFog;
#ifdef VERTEX_LAMPS
out vec3 lampLit;  // what the lamps add, as a share of the shaded light squared
#elif defined(LAMPS)
out vec3 world;
flat out vec3 facing;
flat out vec3 lampGain;
#endif
#ifdef BLENDED
out float alpha;
#endif

void main() {
    vec3 place = ToWorld(vec4(position, 1.0));
    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    vec3 n = normalize(ToWorld(vec4(normal / max(squaredScale, 1e-10), 0.0)));
    gl_Position = viewProjection * vec4(place, 1.0);

    vec4 paint = color * materialColor * mix(vec4(1.0), tint, glowAndTinted.y);
    vec3 albedo = paint.rgb * paint.rgb + 1e-5;
    float glow = max(glowAndTinted.x, unlit);
    vec3 reflecting = albedo * max(1.0 - glow, 0.0);
    // The sky is brighter on the sun's side, which tells walls in shadow apart.
    float sunward = dot(n, toSun);
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.2 * (sunward - n.y * toSun.y)) + 1e-4;
    vec3 inShade = reflecting * ambient + albedo * glow + emission;
    vec3 gain = reflecting / inShade;
    shaded = sqrt(inShade);
    sunGain = sqrt(1.0 + gain * sunLight * max(sunward, 0.0)) - 1.0;

    vec3 inShadowMap = (shadowProjection * vec4(place + n * normalOffset, 1.0)).xyz * 0.5 + 0.5;
    // What glows shines through the fog.
    float fog = (gl_Position.w * fogRamp.x + fogRamp.y) * (1.0 - 0.6 * min(glowAndTinted.x, 1.0));
    shadowAndFog = vec4(inShadowMap, fog);
#ifdef VERTEX_LAMPS
    lampLit = gain * LampLight(place, n);
#elif defined(LAMPS)
    world = place;
    facing = n;
    lampGain = gain;
#endif
#ifdef BLENDED
    alpha = paint.a;
#endif
}
)";

constexpr const char* FragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;

in vec3 shaded;
flat in vec3 sunGain;
in vec4 shadowAndFog;
out vec4 pixel;

#ifdef VERTEX_LAMPS
in vec3 lampLit;
#elif defined(LAMPS)
in vec3 world;
flat in vec3 facing;
flat in vec3 lampGain;
#endif
#ifdef BLENDED
uniform float covering;  // 0 where light is only added
in float alpha;
#endif

float Sunshine() {
#ifdef UNSHADOWED
    return 1.0;
#else
    vec2 fromCenter = abs(shadowAndFog.xy - 0.5);
    float outside = min(max(fromCenter.x, fromCenter.y) * 16.0 - 7.0, 1.0);
    return max(textureLod(shadowMap, shadowAndFog.xyz, 0.0), outside);
#endif
}

void main() {
    vec3 light = 1.0 + sunGain * Sunshine();
    float fog = clamp(shadowAndFog.w, 0.0, 1.0);
#ifdef VERTEX_LAMPS
    pixel = vec4(mix(min(shaded * sqrt(light * light + lampLit), 1.0), fogColor, fog), 1.0);
#elif defined(BLENDED)
    vec3 shown = min(shaded * sqrt(light * light + lampGain * LampLight(world, facing)), 1.0);
    pixel = vec4(mix(shown, fogColor * covering, fog), covering) * alpha;
#elif defined(LAMPS)
    vec3 shown = min(shaded * sqrt(light * light + lampGain * LampLight(world, facing)), 1.0);
    pixel = vec4(mix(shown, fogColor, fog), 1.0);
#else
    pixel = vec4(mix(shaded * light, fogColor, fog), 1.0);
#endif
}
)";

enum class Shading { Plain, LitByPixel, LitAtCorners, Blended };

/// The plain shaders take neither lamps nor blending.
Gl::Program Compile(Shading shading, size_t lamps = 0, bool shadowed = true) {
    std::string prelude = shadowed ? "" : "#define UNSHADOWED\n";
    std::string lampGlsl = LampGlsl;
    if (shading != Shading::Plain) {
        prelude += "#define LAMPS " + std::to_string(lamps) + "\n";
        if (shading == Shading::LitAtCorners) prelude += "#define VERTEX_LAMPS\n";
        if (shading == Shading::Blended) prelude += "#define BLENDED\n";
        lampGlsl += LampSumGlsl(lamps);
    }
    return {std::string(MeshAttributesGlsl) + lampGlsl + VertexShader, lampGlsl + FragmentShader, prelude};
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
    program.Set("normalOffset", NormalOffset * shadows.MetresPerTexel());
}

}  // namespace

SurfacePass::SurfacePass()
    : plain(Compile(Shading::Plain)),
      plainUnshadowed(Compile(Shading::Plain, 0, false)),
      blendedUnshadowed(Compile(Shading::Blended, 0, false)) {
    for (size_t lamps = 0; lamps <= MaxLamps; ++lamps) {
        blendedLit.push_back(Compile(Shading::Blended, lamps));
        if (lamps == 0) continue;
        pixelLit.push_back(Compile(Shading::LitByPixel, lamps));
        cornerLit.push_back(Compile(Shading::LitAtCorners, lamps));
    }
}

void SurfacePass::ForEachProgram(bool blending, const std::function<void(const Gl::Program&)>& visit) const {
    if (blending) {
        visit(blendedUnshadowed);
        for (const Gl::Program& program : blendedLit) visit(program);
        return;
    }
    visit(plain);
    visit(plainUnshadowed);
    for (const Gl::Program& program : pixelLit) visit(program);
    for (const Gl::Program& program : cornerLit) visit(program);
}

int SurfacePass::Prepare(const View& view, const ShadowPass& shadows, std::span<PointLight* const> lights,
                         std::span<const MeshItem> scenery, std::span<const MeshItem> moving) {
    for (const bool blending : {false, true}) {
        ForEachProgram(blending, [&](const Gl::Program& program) { SetLight(program, view, shadows); });
    }
    glBindTexture(GL_TEXTURE_2D, shadows.Map());
    if (Gl::DrawsOnProcessor()) TakeOverShadowMap();
    this->shadows = &shadows;
    fogRamp = view.FogRamp();
    ChooseLamps(view, lights);
    return Enqueue(view, moving, true) + Enqueue(view, scenery, false);
}

void SurfacePass::TakeOverShadowMap() const {
    plain.Use();
    glBindVertexArray(0);
    // Three corners in one place, from the attributes' default values: a triangle of no area, that draws nothing.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SurfacePass::WarmUp(const MeshItem& item, bool blending) {
    ForEachProgram(blending, [&](const Gl::Program& program) {
        program.Use();
        opaque.Add(item);
        opaque.Flush();
    });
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
    const bool movingLast = Gl::DrawsOnProcessor();
    int triangles = 0;
    for (MeshItem item : items) {
        if (!TestPlanesAABB(view.planes, item.bounds)) continue;
        triangles += item.mesh->indexCount / 3;
        const float distance = glm::distance(item.bounds.center, view.eye);
        if (!item.material || item.material->IsOpaque()) {
            // Near things first and the ground last, so that hidden pixels are not shaded. A driver that draws on the
            // processor shades them all the same, and its threads had best start on the large faces of the scenery,
            // so it gets what moves, with the many small faces of bodies, last.
            item.rank = !instanced ? distance + glm::length(item.bounds.extents) : movingLast ? MovingLastRank : 0;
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
    return queue.Flush([this](const MeshItem& first, const Bounds& bounds) {
        const Material* material = first.material;
        const MaterialMode mode = material ? material->mode : MaterialMode::Lit;
        const bool lit = mode == MaterialMode::Lit || mode == MaterialMode::Transparent;
        const bool isOpaque = !material || material->IsOpaque();
        const Gl::Program& program = UseProgramFor(*first.mesh, bounds, lit, isOpaque);
        program.Set("materialColor", material ? material->color.ToVec4() : Vec4(1));
        program.Set("emission", material ? Linear(material->emission) : Vec3(0));
        program.Set("fogRamp", !material || material->fog ? fogRamp : Vec2(0));
        program.Set("unlit", lit ? 0.0f : 1.0f);
        if (!isOpaque) program.Set("covering", mode == MaterialMode::Additive ? 0.0f : 1.0f);
    });
}

const Gl::Program& SurfacePass::UseProgramFor(const GpuMesh& mesh, const Bounds& bounds, bool lit, bool isOpaque) {
    // Parts, where a mesh has them, tell what the box alone would not.
    const auto reachedAsParts = [&](const auto& reaches) {
        return reaches(bounds) && (mesh.parts.empty() || std::ranges::any_of(mesh.parts, reaches));
    };
    lampPlaces.clear();
    lampLights.clear();
    for (const Lamp& lamp : lamps) {
        if (!lit || !reachedAsParts([&](const Bounds& part) { return lamp.Reaches(part); })) continue;
        lampPlaces.emplace_back(lamp.position, 1 / (lamp.range * lamp.range));
        lampLights.emplace_back(lamp.light, 0);
    }
    const size_t count = lampPlaces.size();
    if (count == 0) {
        const float margin = NormalOffset * shadows->MetresPerTexel();
        const bool shadowed = lit && reachedAsParts([&](const Bounds& part) { return shadows->Covers(part, margin); });
        const Gl::Program& program =
            isOpaque ? (shadowed ? plain : plainUnshadowed) : (shadowed ? blendedLit[0] : blendedUnshadowed);
        program.Use();
        return program;
    }
    const Gl::Program& program = !isOpaque ? blendedLit[count] : mesh.fine ? cornerLit[count - 1] : pixelLit[count - 1];
    program.Use();
    program.Set("lampPlaces", lampPlaces);
    program.Set("lampLights", lampLights);
    return program;
}

}  // namespace Engine
