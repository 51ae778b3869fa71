/*
 * Feeds the sampler unscaled frame times, so slowing or speeding the game leaves the drawn frame
 * rates true.
 */
#include "devtools/devui/performance_tab.h"

#include <climits>

#include "devtools/devui/default_hud_mono.h"
#include "engine/scene/time.h"

namespace Morva::DevelopmentUI {

void PerformanceTab::Update() { fpsSampler.Update(Engine::Time::UnscaledDeltaTime()); }

void PerformanceTab::OnGUI(int /*width*/, int /*height*/) { DrawFPSSample(fpsSampler.Sample(INT_MAX)); }

}  // namespace Morva::DevelopmentUI
