#include "app/game_lists.h"

namespace Cordon {

Engine::StartupHooks StartupHooks() {
    return {.reset = {[] { Morva::Ecs::TypeManager::SetComponents(ComponentTypes()); }}};
}

}  // namespace Cordon
