#include "engine/render/graphics.h"

#include "engine/input/screen.h"
#include "engine/render/passes/effect_pass.h"
#include "engine/render/passes/frame_target.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/passes/smoothing_pass.h"
#include "engine/render/passes/surface_pass.h"
#include "engine/render/render_pipeline.h"

namespace Engine {
namespace {

constexpr int MinShadowMapSize = 16;
constexpr int MaxShadowMapSize = 4096;

void SwitchTo(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Blended drawing tests the depth and leaves it as it is.
void SetBlending(bool blending) {
    SwitchTo(GL_BLEND, blending);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!blending);
}

void SetSceneState(bool on) {
    SwitchTo(GL_DEPTH_TEST, on);
    SwitchTo(GL_CULL_FACE, on);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    SetBlending(false);
}

}  // namespace

struct Graphics::Passes {
    void FollowSettings();
    void Draw(const View& view, const RenderScene& scene);
    void DrawSkyUntested(const View& view) const;
    void WarmUp();

    std::optional<FrameTarget> target;
    std::optional<ShadowPass> shadows;
    MeshCollector meshes;
    SurfacePass surfaces;
    SkyPass sky;
    EffectPass effects;
    SmoothingPass smoothing;
    Statistics statistics;
};

void Graphics::Passes::FollowSettings() {
    const RenderPipelineAsset defaults;
    const RenderPipelineAsset& settings = RenderPipeline::Active() ? *RenderPipeline::Active() : defaults;
    const int shadowMapSize = std::clamp(settings.shadowMapSize, MinShadowMapSize, MaxShadowMapSize);
    if (!shadows || shadows->Size() != shadowMapSize) shadows.emplace(shadowMapSize);
    const bool smoothed = settings.smoothOnProcessor && Gl::DrawsOnProcessor();
    if (!target || !target->Matches(Screen::Size(), settings.msaaSampleCount, smoothed)) {
        target.emplace(Screen::Size(), settings.msaaSampleCount, smoothed);
    }
}

void Graphics::Passes::Draw(const View& view, const RenderScene& scene) {
    // A driver that draws on the processor clears the frame on its threads while the shadow casters are prepared, and
    // draws the sky there while the surfaces are prepared (the surfaces' pass takes the shadow map over first, see
    // there). The sky lies behind everything, so that it needs no depth test there, which such a driver would make
    // for every sample of it. A GPU that draws in tiles clears for nothing at the start of the frame's pass, and would
    // load a frame cleared before the shadow pass; it draws the sky last, only where nothing else is.
    const bool skyFirst = Gl::DrawsOnProcessor();
    if (skyFirst) {
        target->BeginScene(view.atmosphere.horizonColor);
        glFlush();
    }
    meshes.Collect(scene);
    statistics.drawCalls = shadows->Draw(view, meshes.Scenery(), meshes.Moving());

    if (skyFirst) {
        target->ResumeScene();
    } else {
        target->BeginScene(view.atmosphere.horizonColor);
    }
    statistics.triangles = surfaces.Prepare(view, *shadows, scene.pointLights, meshes.Scenery(), meshes.Moving());
    if (skyFirst) {
        DrawSkyUntested(view);
        glFlush();
    }
    statistics.drawCalls += surfaces.DrawOpaque();
    if (!skyFirst) sky.Draw(view);

    SetBlending(true);
    statistics.drawCalls += surfaces.DrawBlended();
    glDisable(GL_CULL_FACE);
    effects.DrawEffects(view, scene);

    glEnable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    effects.DrawGizmos(view, scene.gizmos);
}

void Graphics::Passes::DrawSkyUntested(const View& view) const {
    glDisable(GL_DEPTH_TEST);
    sky.Draw(view);
    glEnable(GL_DEPTH_TEST);
}

/// Drivers finish a shader when it first draws, and again for each state that it draws in.
void Graphics::Passes::WarmUp() {
    const MeshItem cube[] = {{.mesh = &meshes.Cube(), .castsShadow = true}};
    SetSceneState(true);
    shadows->Draw({}, {}, cube);
    target->BeginScene();
    surfaces.Prepare({}, *shadows, {}, {}, {});
    View night;
    night.atmosphere.stars = 1;
    for (const View& view : {View(), night}) {
        sky.Draw(view);
        DrawSkyUntested(view);
    }
    for (const bool blending : {false, true}) {
        SetBlending(blending);
        surfaces.WarmUp(cube[0], blending);
    }
    glDisable(GL_CULL_FACE);
    effects.DrawGizmos({}, {.triangles = {{Axis::Right}, {Axis::Up}, {Axis::Forward}}});
    SetSceneState(false);
    target->EndScene(smoothing);
}

Graphics::Graphics() : passes(std::make_unique<Passes>()) {
    if (const GLubyte* name = glGetString(GL_RENDERER)) GraphicsDevice::SetName(reinterpret_cast<const char*>(name));
    passes->FollowSettings();
    passes->WarmUp();
}

Graphics::~Graphics() = default;

void Graphics::DrawScene() {
    const RenderScene& scene = RenderScene::Current();
    passes->FollowSettings();
    passes->statistics = {};
    SetSceneState(true);
    if (const Ref<Camera> camera = Camera::Main()) {
        passes->Draw(View(*camera, scene.lightings.empty() ? Atmosphere() : *scene.lightings.back()), scene);
    } else {
        passes->target->BeginScene();
    }
    SetSceneState(false);
    passes->target->EndScene(passes->smoothing);
}

void Graphics::CopyToWindow(Vec2i windowSize) const { passes->target->CopyToWindow(windowSize); }

Picture Graphics::ReadFrame() const { return passes->target->Read(); }

Graphics::Statistics Graphics::LastStatistics() const { return passes->statistics; }

}  // namespace Engine
