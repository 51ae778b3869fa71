/*
 * Names the devtools layer's two loadable types, the part of the list that LoadableTypes takes
 * from the devtools.
 */
#include "app/game_lists.h"
#include "devtools/kelvane/kelvane.h"
#include "devtools/replay/input_visualizer_mono.h"

namespace Cordon {

Engine::TypeList DevtoolsTypes() {
    return Engine::Types<Morva::Kelvane::KelvaneReportScriptable, Morva::Replay::InputVisualizerMono>();
}

}  // namespace Cordon
