#include "app/game_lists.h"
#include "devtools/replay/input_visualizer_mono.h"

namespace Cordon {

Engine::TypeList DevtoolsTypes() { return Engine::Types<Morva::Replay::InputVisualizerMono>(); }

}  // namespace Cordon
