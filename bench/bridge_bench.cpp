// Taking an object from its pool, and giving it back.
#include <benchmark/benchmark.h>

#include "support/world_app.h"

namespace {

void TakeAndRelease(benchmark::State& state) {
    Testing::WorldApp app;
    app.BootBound();
    const auto bullet = Engine::Content::Load<Engine::GameObject>("templates/guns/bullet");
    for (auto _ : state)
        Morva::EcsScene::GameObjectEntityCreation::InstantiatePooled(app.World(), bullet, {0, 1, 0}, {}).Destroy();
}
BENCHMARK(TakeAndRelease)->Name("Bridge/Pooled")->Unit(benchmark::kMicrosecond);

}  // namespace
