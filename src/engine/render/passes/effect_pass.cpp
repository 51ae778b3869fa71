/*
 * Draws billboards, trails and gizmos with one shader program and one vertex buffer, refilled for
 * each draw. DrawEffects collects quads from AddBillboards and AddRibbon, sorts them together from
 * far to near, and splits them into triangles for Flush. DrawGizmos skips the quads and fills
 * `vertices` directly. Flush empties `vertices`, so each draw starts with none. No blending is set
 * up here; the caller's must suit colours premultiplied by alpha.
 */
#include "engine/render/passes/effect_pass.h"

#include "engine/render/ramp.h"
#include "engine/render/trail_renderer.h"

namespace Engine {
namespace {

// Under a perspective projection gl_Position.w is the depth in front of the eye, which `fogRamp`
// maps to an amount of fog. Fog fades the paint to nothing instead of toward a fog colour: all
// four channels shrink together, so what lies behind shows through.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 cornerAndLook;
uniform mat4 viewProjection;
uniform vec2 fogRamp;
out vec4 paint;
out vec3 shape;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    paint = color * (1.0 - clamp(gl_Position.w * fogRamp.x + fogRamp.y, 0.0, 1.0));
    shape = cornerAndLook;
}
)";

// `shape.xy` runs from -1 to 1 across the quad, and `shape.z` is the look, equal at all corners,
// so the thresholds lie halfway between whole numbers. The disc is solid up to a squared radius of
// 0.9 and gone at 1. The ring is that disc with a hole: nothing below a squared radius of 0.53,
// full from about 0.87.
constexpr const char* FragmentShader = R"(
in vec4 paint;
in vec3 shape;
out vec4 pixel;

void main() {
    float squared = dot(shape.xy, shape.xy);
    float inside = max(1.0 - squared, 0.0);
    float disc = min(inside * 10.0, 1.0);
    float ring = disc * clamp(squared * 3.0 - 1.6, 0.0, 1.0);
    vec2 roots = sqrt(abs(shape.xy));
    float star = clamp((1.05 - roots.x - roots.y) * 6.0, 0.0, 1.0);
    // A puff's rim lies between 0.83 and 1 of the radius; the particle's own angle turns its lumps.
    float turn = atan(shape.y, shape.x);
    float lumps = 1.0 + 0.05 * (1.0 + sin(turn * 5.0)) + 0.05 * (1.0 + sin(turn * 3.0 + 1.7));
    float puff = 1.0 - smoothstep(0.3, 1.0, sqrt(squared) * lumps);
    // In the order of ParticleLook; Cube is drawn as a mesh.
    pixel = paint * (shape.z < 0.5   ? inside * inside
                     : shape.z < 1.5 ? disc
                     : shape.z < 2.5 ? ring
                     : shape.z < 3.5 ? star
                                     : puff);
}
)";

// With premultiplied blending, alpha says how much of the background is covered, so 0 makes the
// colour purely additive. White at alpha 0.5 becomes 0.5 in all channels, or 0.5 with alpha 0 when
// additive; both kinds can therefore share one sorted draw.
Vec4 Premultiplied(Color color, bool additive) { return {Vec3(color.ToVec4()) * color.a, additive ? 0 : color.a}; }

}  // namespace

EffectPass::EffectPass() : program(VertexShader, FragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The layout records the buffer bound at this moment. The last three floats are `corner` and
    // `look`, read by the shader as one vector.
    Gl::SetFloatAttributes({3, 4, 3});
}

void EffectPass::DrawEffects(const View& view, const RenderScene& scene) {
    quads.clear();
    for (const ParticleSystem* system : scene.particleSystems) {
        if (system->look != ParticleLook::Cube) AddBillboards(view, *system);
    }
    for (const TrailRenderer* trail : scene.trails) AddRibbon(view, *trail);
    // Blending needs the farthest first. A stable sort keeps quads at equal distances in the order
    // they were added.
    std::ranges::stable_sort(quads, std::greater(), &Quad::distance);
    for (const Quad& quad : quads) {
        // Splits the strip into triangles 0 1 2 and 2 1 3, which wind the same way.
        for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(quad.corners[corner]);
    }
    Flush(view, GL_TRIANGLES);
}

void EffectPass::AddBillboards(const View& view, const ParticleSystem& system) {
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const auto [position, velocity, size, color] = system.AppearanceOf(particle);
        // Only motion across the line of sight draws a particle out; at 5 metres a second sideways
        // and a stretch of 0.1 the streak is 0.5 metres.
        const Vec3 streak = ProjectOnPlane(velocity, position - view.eye) * system.stretch;
        if (!TestPlanesAABB(view.planes, {position, Vec3(size) + glm::abs(streak)})) continue;

        const Quat facing = view.rotation * AngleAxis(particle.angle, Axis::Forward);
        Vec3 along = facing * Axis::Up * size, across = facing * Axis::Right * size;
        // A streak replaces the particle's own angle. With a size of 0.1 and a streak of 0.5, the
        // quad is 0.6 long and 0.1 wide. A streak near zero has no usable direction, so the facing
        // above stays.
        if (SqrLength(streak) > 1e-8f) {
            along = Normalized(streak) * size + streak;
            across = Normalized(glm::cross(Normalized(streak), position - view.eye)) * size;
        }
        Quad& quad = quads.emplace_back(Quad{.distance = glm::distance(position, view.eye)});
        for (int i = 0; i < 4; ++i) {
            // Counts through (-1, -1), (1, -1), (-1, 1) and (1, 1), the order of a strip.
            const Vec2 corner = Vec2(i & 1, i >> 1) * 2.0f - 1.0f;
            quad.corners[i] = {position + (across * corner.x + along * corner.y) / 2.0f,
                               Premultiplied(color, system.additive), corner, static_cast<float>(system.look)};
        }
    }
}

void EffectPass::AddRibbon(const View& view, const TrailRenderer& trail) {
    const std::deque<TrailRenderer::Point>& points = trail.Points();
    if (points.size() < 2 || trail.time <= 0) return;
    // A young trail is as wide and as faded at its end as a grown one.
    const float oldest = std::clamp(points.back().age, 1e-6f, std::max(trail.time, 1e-6f));
    Quad quad{};
    for (size_t i = 0; i < points.size(); ++i) {
        auto [position, age] = points[i];
        const TrailRenderer::Point &newer = points[i > 0 ? i - 1 : 0],
                                   &older = points[std::min(i + 1, points.size() - 1)];
        // Cuts the last segment where the trail's time runs out: with a time of 1 and ages of 0.9
        // and 1.1, the end is drawn halfway between the two points.
        if (age > oldest && age > newer.age)
            position = Lerp(newer.position, position, (oldest - newer.age) / (age - newer.age));
        // The neighbours on both sides give the direction at this point, and an end point stands
        // in for the neighbour it lacks.
        const Vec3 across = Normalized(glm::cross(newer.position - older.position, position - view.eye)) *
                            (SampleRamp(trail.widths, age / oldest) / 2);
        const Vec4 color = Premultiplied(SampleRamp(trail.colors, age / oldest), trail.additive);
        constexpr auto Look = static_cast<float>(ParticleLook::Disc);
        // The previous point's two corners become the first two of this quad, so that segments
        // join without a gap. The corner's y stays 0, which softens the ribbon's sides but not its
        // ends. After the first point only half a quad exists, so nothing is added yet.
        quad = {{quad.corners[2], quad.corners[3], Vertex{position - across, color, {-1, 0}, Look},
                 Vertex{position + across, color, {1, 0}, Look}},
                glm::distance(position, view.eye)};
        if (i > 0) quads.push_back(quad);
    }
}

void EffectPass::DrawGizmos(const View& view, const GizmoSketch& sketch) {
    const auto draw = [&](const std::vector<GizmoSketch::Vertex>& marks, GLenum mode) {
        // `corner` and `look` stay zero, which the shader takes as the centre of a soft particle,
        // where the factor is 1: gizmos show their plain colour.
        for (const auto& [position, color] : marks) vertices.push_back({position, Premultiplied(color, false)});
        Flush(view, mode);
    };
    glFrontFace(GL_CW);
    draw(sketch.triangles, GL_TRIANGLES);
    draw(sketch.lines, GL_LINES);
}

void EffectPass::Flush(const View& view, GLenum mode) {
    if (vertices.empty()) return;
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("fogRamp", view.FogRamp());
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, buffer, vertices);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

}  // namespace Engine
