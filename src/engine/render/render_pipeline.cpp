/*
 * Gives access to the pipeline settings and the device name, both of which live in the current
 * RenderScene, so it must exist before they are read or set.
 */
#include "engine/render/render_pipeline.h"

#include "engine/render/render_scene.h"
#include "engine/scene/content.h"

namespace Engine {

Ref<RenderPipelineAsset> RenderPipeline::AssetOfQualityLevel(int level) {
    return Content::TryLoad<RenderPipelineAsset>("settings/quality_" + std::to_string(level));
}

Ref<RenderPipelineAsset> RenderPipeline::Active() { return RenderScene::Current().pipeline; }

void RenderPipeline::SetActive(Ref<RenderPipelineAsset> asset) { RenderScene::Current().pipeline = asset; }

const std::string& GraphicsDevice::Name() { return RenderScene::Current().deviceName; }

void GraphicsDevice::SetName(std::string name) { RenderScene::Current().deviceName = std::move(name); }

int Shader::PropertyToId(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    // The hash wraps around in unsigned arithmetic, and the cast can make the id negative. An
    // empty name gives the starting value.
    return static_cast<int>(hash);
}

}  // namespace Engine
