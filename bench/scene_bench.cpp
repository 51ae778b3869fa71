// Cloning templates and playing animators.
#include <benchmark/benchmark.h>

#include "engine/animation/animation_world.h"
#include "engine/animation/animator.h"
#include "engine/scene/hierarchy.h"
#include "support/test_app.h"

namespace Engine {
namespace {

// Gives each cloned object a reference, a vector and a number to carry. The template sets the
// first two and leaves the weight at 0.
struct Fitting : Behaviour {
    Ref<Transform> anchor;
    Vec3 size;
    float weight = 0;
    ENGINE_FIELDS(Fitting, anchor, size, weight)
};

/// A chain of objects named "Bone0" and so on, each with these components.
std::string Chain(int count, std::string_view components) {
    std::string chain;
    // Builds from the inside out: for a count of 2, Bone1 is made first with no children, then
    // wrapped in Bone0. The outermost object is therefore Bone0, which the anchors name.
    while (count-- > 0)
        chain = fmt::format(R"({{"name": "Bone{}", "components": {}, "children": [{}]}})", count, components, chain);
    return chain;
}

void InstantiateTemplate(benchmark::State& state) {
    // The type is handed to the app so that the template can name "Fitting" as a component.
    Testing::TestApp app(Types<Fitting>());
    app.Write("chain.json", Chain(30, R"({"Fitting": {"anchor": "#Bone0", "size": 1}})"));
    app.Boot();
    const Ref<GameObject> original = Content::Load<GameObject>("chain");
    for (auto _ : state) {
        // Destroys each clone and finishes the job at once, so clones do not pile up; the time
        // covers their removal as well as their creation.
        Destroy(Instantiate(*original));
        Hierarchy::Current().FinishDestruction();
    }
}
BENCHMARK(InstantiateTemplate)->Name("Scene/Instantiate")->Unit(benchmark::kMicrosecond);

void AnimateCharacters(benchmark::State& state) {
    constexpr int Bones = 11;
    // Opens the list without a comma; each rotation adds its own. With eleven rotations the clip
    // has 12 tracks.
    std::string tracks = R"("Bone0.offset": [0, [0, 0.1, 0]])";
    for (int bone = 0; bone < Bones; ++bone)
        tracks += fmt::format(R"(, "Bone{}.rotation": [[30, 0, 0], [-30, 5, 0]])", bone);

    Testing::TestApp app;
    app.Write("run.json", fmt::format(R"({{"type": "AnimationClip", "loop": true, "tracks": {{{}}}}})", tracks));
    app.Write("body.json", fmt::format(R"({{"children": [{}], "components": {{"Animator":
        {{"controller": {{"layers": [{{"states": {{"Run": {{"clip": "run"}}}}}}]}}}}}}}})",
                                       Chain(Bones, "{}")));
    app.Boot();
    // A hundred bodies of eleven bones: 1,100 animated objects.
    for (int i = 0; i < 100; ++i) Instantiate(*Content::Load<GameObject>("body"));
    app.Step();
    // Only the animation update is timed, not a whole frame; the step above has already run the
    // new animators through one.
    for (auto _ : state) AnimationWorld::Current().Update();
}
BENCHMARK(AnimateCharacters)->Name("Animation/Characters")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
