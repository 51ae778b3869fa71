// Everything that is there to be drawn. It needs no OpenGL context, and runs in a headless game too.
#pragma once

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/base/service.h"
#include "engine/reflect/object.h"
#include "engine/render/mesh.h"

namespace Engine {

class Camera;
class Lighting;
class ParticleSystem;
class PointLight;
class Renderer;
class RenderPipelineAsset;
class TrailRenderer;

/// The gizmos of one frame, in the world.
struct GizmoSketch {
    struct Vertex {
        Vec3 position;
        Color color;
    };

    Color color;
    Mat4 matrix;
    std::vector<Vertex> lines;
    std::vector<Vertex> triangles;
};

/// Components enter its lists while they are enabled, and stand there in the order they came.
class RenderScene : public Service<RenderScene> {
public:
    /// Needs the Content.
    RenderScene();

    /// Moves particles and trails.
    void AdvanceEffects(float deltaTime);

    std::vector<Camera*> cameras;
    std::vector<Lighting*> lightings;
    std::vector<PointLight*> pointLights;
    std::vector<Renderer*> movingRenderers;
    std::vector<Renderer*> staticRenderers;
    int staticVersion = 0;  // grows with every change to or among the static renderers
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TrailRenderer*> trails;
    GizmoSketch gizmos;

    RandomGenerator effectRandom;
    Ref<RenderPipelineAsset> pipeline;
    std::string deviceName = "Null Device";
};

}  // namespace Engine
