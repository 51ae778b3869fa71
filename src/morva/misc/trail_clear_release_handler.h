// Keeps a pooled object's trails from reaching back to where it was last used.
#pragma once

#include "engine/render/trail_renderer.h"
#include "morva/ecsscene/pool_manager.h"

namespace Morva::Misc {

struct TrailClearPooledObjectReleaseHandler : EcsScene::PooledObjectReleaseHandler {
    std::vector<Engine::Ref<Engine::TrailRenderer>> trailRenderers;
    ENGINE_FIELDS(TrailClearPooledObjectReleaseHandler, trailRenderers)

    void OnRelease() override {
        for (const auto& trail : trailRenderers) trail->Clear();
    }
};

}  // namespace Morva::Misc
