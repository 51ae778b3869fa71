#include "app/game_lists.h"

namespace Cordon {

Engine::TypeList LoadableTypes() {
    // One list for each layer, each in a file of its own so that they compile side by side.
    return Engine::JoinTypes({FrameworkTypes(), ServicesTypes(), DevtoolsTypes(), GameTypes()});
}

}  // namespace Cordon
