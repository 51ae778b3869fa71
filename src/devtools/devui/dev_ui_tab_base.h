// A page of the developer console.
#pragma once

#include "engine/scene/scene_manager.h"

namespace Morva::DevelopmentUI {

/// The console calls these only while it is logged in, and only OnGUI while it is shown.
class DevUITabBase {
public:
    virtual ~DevUITabBase() = default;

    virtual void OnSceneUnloaded(Engine::Scene& /*scene*/) {}
    virtual void OnSceneLoaded(Engine::Scene& /*scene*/, Engine::LoadSceneMode /*mode*/) {}
    /// Draws into the console's scroll view; the size is in the console's units.
    virtual void OnGUI(int /*width*/, int /*height*/) {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDrawGizmos() {}
};

}  // namespace Morva::DevelopmentUI
