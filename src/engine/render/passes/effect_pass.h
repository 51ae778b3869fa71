// Draws what is unlit and made anew each frame: billboard particles and trails in one draw, and the gizmos.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/passes/view.h"
#include "engine/render/render_scene.h"

namespace Engine {

/// Its output is premultiplied by alpha.
class EffectPass {
public:
    EffectPass();

    void DrawEffects(const View& view, const RenderScene& scene);
    void DrawGizmos(const View& view, const GizmoSketch& sketch);

private:
    struct Vertex {
        Vec3 position;
        Vec4 color;
        Vec2 corner;  // -1..1 across a billboard
        float look;
    };
    struct Quad {
        std::array<Vertex, 4> corners;  // a strip
        float distance;
    };

    void AddBillboards(const View& view, const ParticleSystem& system);
    void AddRibbon(const View& view, const TrailRenderer& trail);
    void Flush(const View& view, GLenum mode);

    Gl::Program program;
    Gl::Buffer buffer;
    Gl::VertexArray layout;
    std::vector<Quad> quads;
    std::vector<Vertex> vertices;
};

}  // namespace Engine
