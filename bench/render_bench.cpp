// A busy frame, timed until its last pixel is done.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "support/test_app.h"

namespace Engine {
namespace {

constexpr int Props = 1000;
constexpr int Bodies = 30;
constexpr int Bones = 11;

/// Some 400 triangles on eleven bones.
std::string BodyTemplate() {
    // Eleven parts repeated three times are 33 shapes; at the 12 triangles of a box that makes
    // 396.
    std::string parts, bones;
    for (int bone = 0; bone < Bones; ++bone) {
        const char* comma = bone > 0 ? "," : "";
        // Bones 4 and 5 are pair 2: both at height 0.15 + 2 * 0.32 = 0.79, at x 0 and 0.22. Bone
        // 10 is left alone at the top, at 1.75.
        const int pair = bone / 2;  // the bones stand two by two
        parts += fmt::format(R"({}{{"bone": "Bone{}", "size": [0.2, 0.3, 0.06], "color": "#6fae4a",
                                    "repeat": {{"count": 3, "offset": [0, 0, 0.08]}}}})",
                             comma, bone);
        bones += fmt::format(R"({}{{"name": "Bone{}", "position": [{}, {}, 0]}})", comma, bone, bone % 2 * 0.22f,
                             0.15f + static_cast<float>(pair) * 0.32f);
    }
    return fmt::format(R"({{"components": {{"BodyRenderer": {{"model": {{"parts": [{}]}}}}}}, "children": [{}]}})",
                       parts, bones);
}

/// Everything stands in view, between 6 and 70 metres ahead.
std::string Street(int lamps) {
    // The array stays open here. Each scattered object brings its own leading comma, which is
    // valid because two objects already stand in the list; the return closes it.
    std::string objects = R"([
        {"name": "Camera", "position": [0, 3, 0], "rotation": [10, 0, 0], "components": {"Camera": {}}},
        {"components": {"MeshRenderer": {"isStatic": true, "castShadows": false,
                                         "model": {"parts": [{"shape": "Quad", "size": 300}]}}}})";
    RandomGenerator random;
    // A count of 0 adds nothing, which is how the day scene goes without lamps.
    const auto scatter = [&](int count, std::string_view keys, float height, float farthest) {
        while (count-- > 0) {
            // Drawn first, because the sideways range grows with it: up to 8 m to either side at
            // 10 m ahead, 56 m at 70.
            const float ahead = random.Range(6.0f, farthest);
            objects += fmt::format(R"(, {{{}, "position": [{}, {}, {}]}})", keys, ahead * random.Range(-0.8f, 0.8f),
                                   height, ahead);
        }
    };
    scatter(Props, R"("template": "prop")", 0, 70);
    scatter(Bodies, R"("template": "body")", 0, 30);
    // The lamps come last, so that their number does not change the draws that place the props and
    // bodies.
    scatter(lamps, R"("components": {"PointLight": {}})", 5, 70);
    return objects + "]";
}

void DrawStreet(benchmark::State& state, int lamps) {
    Testing::TestApp app;
    // Both templates are written before Boot, because the scene it starts names them.
    app.Write("body.json", BodyTemplate());
    app.Write("prop.json", R"({"components": {"MeshRenderer": {"isStatic": true, "model": {"parts": [
        {"base": [0, 0, 0], "size": 0.6, "color": "#b08a55"}]}}}})");
    app.Boot(Street(lamps));
    // Declared before the graphics, so that it is destroyed after them and they still have a
    // context while they clean up.
    const OffscreenContext context;
    Graphics graphics;
    // An untimed first frame, which keeps one-off work of the first draw out of the measurement.
    graphics.DrawScene();

    Transform& camera = Testing::Find("Camera").GetTransform();
    float time = 0;
    for (auto _ : state) {
        // A fixed step rather than the clock, so that a given iteration shows the same view on a
        // fast machine and a slow one.
        time += 1.0f / 60;
        // The camera sways 3 m to either side and turns 8 degrees each way at twice that pace, so
        // what is in view keeps changing.
        camera.SetPositionAndRotation({3 * std::sin(time), 3, -2}, Euler(10, 8 * std::sin(2 * time), 0));
        graphics.DrawScene();
        // Waits for the GPU; without it only the issuing of the commands would be timed.
        glFinish();
    }
    // Read after the loop, so these describe the last view alone, not an average.
    state.counters["triangles"] = graphics.LastStatistics().triangles;
    state.counters["draws"] = graphics.LastStatistics().drawCalls;
}
// Real time, because the thread may sleep in glFinish, and its processor time would leave that
// out.
BENCHMARK_CAPTURE(DrawStreet, day, 0)->Name("Render/Scene")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawStreet, night, 10)->Name("Render/Floodlit")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Engine
