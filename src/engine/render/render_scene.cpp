/*
 * Starts the scene with the settings of quality level 0, and moves first all particle systems,
 * then all trails, by the same time step.
 */
#include "engine/render/render_scene.h"

#include "engine/render/particle_system.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/trail_renderer.h"

namespace Engine {

RenderScene::RenderScene() : pipeline(RenderPipeline::AssetOfQualityLevel(0)) {}

void RenderScene::AdvanceEffects(float deltaTime) {
    for (ParticleSystem* system : particleSystems) system->Advance(deltaTime);
    for (TrailRenderer* trail : trails) trail->Advance(deltaTime);
}

}  // namespace Engine
