/*
 * Sets the frame rate and graphics quality in Awake, then runs start-up as a coroutine from Start.
 * The coroutine calls the game's start hook, waits for the services on a device, and calls the end
 * hook last.
 */
#include "vexel/preload_mono.h"

#include "engine/base/log.h"
#include "engine/platform/app_info.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/content.h"
#include "engine/scene/time.h"
#include "vexel/device/runtime_implementation.h"
#include "vexel/instance_manager.h"
#include "vexel/user_data.h"

namespace Morva::VexelSDK {

using namespace Engine;

namespace {

constexpr int FrameRate = 60;

bool MultisamplingIsBroken() {
    std::string device(GraphicsDevice::Name());
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& letter : device) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return device.find("powervr") != std::string::npos;
}

void SwitchMultisamplingOff() {
    const Ref<RenderPipelineAsset> original = RenderPipeline::AssetOfQualityLevel(0);
    if (!original) return;
    // Works on a copy, so the quality level's own asset keeps its setting. One sample per pixel
    // means no multisampling.
    RenderPipelineAsset& copy = Content::Copy(*original);
    copy.msaaSampleCount = 1;
    RenderPipeline::SetActive(copy);
}

Sequence Preload() {
    InstanceManager::GameIntegration().OnPreloadStart();
    std::string state;
    if (!App::IsEditor()) {
        // Outside the editor the implementation must be a RuntimeImplementation; the reference
        // cast throws std::bad_cast for anything else.
        const Ref<RuntimeImplementation> device =
            dynamic_cast<RuntimeImplementation&>(InstanceManager::Implementation());
        Sequence startUp = device->Initialize();
        co_yield std::move(startUp);
        // The leading space separates it from the user id in the log line; in the editor the text
        // stays empty.
        state = " " + device->GetStateText();
    }
    Log::Info("[Vexel] Initialization Completed UserId:{}{}", UserData::Get().userId, state);
    InstanceManager::GameIntegration().OnPreloadEnd();
}

}  // namespace

void VexelPreloadMono::Awake() {
    Time::SetTargetFrameRate(FrameRate);
    if (MultisamplingIsBroken()) SwitchMultisamplingOff();
}

void VexelPreloadMono::Start() { StartCoroutine(Preload()); }

}  // namespace Morva::VexelSDK
