/*
 * Logs an error when the sample integration object wakes, naming the path to copy.
 */
#include "vexel/game_integration_base.h"

#include "engine/base/log.h"

namespace Morva::VexelSDK {

void TemplatePrefabMono::Awake() {
    Engine::Log::Error("[Vexel] {} must not be used directly: make a copy of it", pathToCopy);
}

}  // namespace Morva::VexelSDK
