// A dimmed screen under a panel with every widget.
#include <benchmark/benchmark.h>

#include "engine/ui/event_system.h"
#include "engine/ui/ui_renderer.h"
#include "support/ui_gallery.h"

namespace Engine {
namespace {

// Draws the interface alone, without stepping the app, and glFinish holds each iteration until the
// GPU is done.
void DrawGallery(benchmark::State& state) {
    Testing::TestApp app;
    Testing::BootUiGallery(app);
    app.App().TakeScreenshot();
    for ([[maybe_unused]] auto iteration : state) {
        UiRenderer::Current().Draw();
        glFinish();
    }
    // The count belongs to the last draw, since it is read after the loop.
    state.counters["drawCalls"] = UiRenderer::Current().DrawCalls();
}
BENCHMARK(DrawGallery)->Name("Ui/Draw")->Unit(benchmark::kMillisecond)->UseRealTime();

void HitTestGallery(benchmark::State& state) {
    Testing::TestApp app;
    Testing::BootUiGallery(app);
    // Asks about the same point each time; keeping the result stops the compiler from discarding
    // the search.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(EventSystem::Raycast({400, 120}));
}
BENCHMARK(HitTestGallery)->Name("Ui/HitTest")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
