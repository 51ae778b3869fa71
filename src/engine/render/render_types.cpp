/*
 * Gathers the types of the renderer into one list for its caller: the components, from the camera
 * to the trails, then the model, material and pipeline settings.
 */
#include "engine/render/render_types.h"

#include "engine/render/body_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/trail_renderer.h"

namespace Engine {

TypeList RenderTypes() {
    return Types<Camera, Lighting, PointLight, MeshRenderer, BodyRenderer, ParticleSystem, TrailRenderer, Model,
                 Material, RenderPipelineAsset>();
}

}  // namespace Engine
