#include "app/game_lists.h"
#include "devtools/kelvane/kelvane.h"

namespace Cordon {

Engine::TypeList DevtoolsTypes() { return Engine::Types<Morva::Kelvane::KelvaneReportScriptable>(); }

}  // namespace Cordon
