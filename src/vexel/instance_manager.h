// Makes the SDK's three objects, on first use and once in a run. They outlive scene changes.
#pragma once

#include "vexel/game_integration_base.h"
#include "vexel/implementation.h"

namespace Morva::VexelSDK::InstanceManager {

/// The game's integration, the implementation and the input blocker, in that order.
void Init();
/// Start-up hook.
void Reset();

/// These run Init, and throw when it has failed.
IVexelImplementation& Implementation();
GameIntegrationBase& GameIntegration();

}  // namespace Morva::VexelSDK::InstanceManager
