#include "app/game_lists.h"

namespace Cordon {

Engine::TypeList LoadableTypes() { return {}; }

}  // namespace Cordon
