// The settings that drawing follows, and what it tells about the device. All of it works headless.
#pragma once

#include "engine/scene/asset.h"

namespace Engine {

class RenderPipelineAsset : public Asset {
public:
    int msaaSampleCount = 4;   // 1 switches multisampling off; a device that has fewer takes what it has
    int shadowMapSize = 2048;  // texels a side
    // On a driver that draws on the processor, one sample a pixel and the edges smoothed afterwards, in place of
    // multisampling, which such a driver pays for on every pixel that a triangle touches.
    bool smoothOnProcessor = false;

    ENGINE_FIELDS(RenderPipelineAsset, msaaSampleCount, shadowMapSize, smoothOnProcessor)
};

namespace RenderPipeline {

/// The file "settings/quality_N"; empty when there is none.
Ref<RenderPipelineAsset> AssetOfQualityLevel(int level);
/// At first that of quality level 0. While it is empty, the asset's defaults hold.
Ref<RenderPipelineAsset> Active();
void SetActive(Ref<RenderPipelineAsset> asset);

}  // namespace RenderPipeline

namespace GraphicsDevice {

/// "Null Device" while nothing draws.
const std::string& Name();
void SetName(std::string name);

}  // namespace GraphicsDevice

namespace Shader {

/// The same number for the same name, in every run. Needs no running application.
int PropertyToId(std::string_view name);

}  // namespace Shader
}  // namespace Engine
