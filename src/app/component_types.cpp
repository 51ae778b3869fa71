#include "app/game_lists.h"

namespace Cordon {

std::vector<Morva::Ecs::ComponentType> ComponentTypes() { return {}; }

}  // namespace Cordon
