// The game's smoke, as it is drawn: soft puffs, never discs with a hard edge.
#include <fmt/core.h>

#include "engine/render/particle_system.h"
#include "support/game_app.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::Vec2i;

/// The largest difference of one channel between two colours.
float Difference(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

struct Edges {
    float contrast = 0;  // the most that a pixel differs from the sky behind
    float step = 0;      // the most that a pixel differs from its neighbour to the right or above
};

Edges Measure(const Engine::Picture& picture) {
    const Color sky = picture.At({0, 0});
    Edges edges;
    for (int y = 0; y + 1 < picture.size.y; ++y) {
        for (int x = 0; x + 1 < picture.size.x; ++x) {
            const Color here = picture.At({x, y});
            edges.contrast = std::max(edges.contrast, Difference(here, sky));
            edges.step = std::max(
                {edges.step, Difference(here, picture.At({x + 1, y})), Difference(here, picture.At({x, y + 1}))});
        }
    }
    return edges;
}

TEST(Smoke, IsDrawnInSoftPuffsWithoutAHardEdge) {
    const struct {
        const char* source;
        int system;  // which of its particle systems is the smoke
        int frames;  // until the smoke is at its thickest
    } cases[] = {{"templates/props/smoke", 0, 150}, {"templates/effects/blast", 0, 40}};
    for (const auto& [source, system, frames] : cases) {
        SCOPED_TRACE(source);
        Testing::GameApp app;
        app.options.size = {320, 240};
        // Before an even sky, 5 m away, and nothing else in view.
        app.Boot(fmt::format(R"([
            {{"position": [0, 2, -5], "components": {{"Camera": {{}}, "Lighting": {{"sunGlow": 0,
                "zenithColor": "#8098c0", "horizonColor": "#8098c0", "fogEnd": 1000}}}}}},
            {{"name": "Smoke", "template": "{}"}}])",
                             source));
        std::vector<Engine::ParticleSystem*> systems;
        Testing::Find("Smoke").GetComponents(systems);
        ASSERT_LT(system, std::ssize(systems));
        for (int other = 0; other < std::ssize(systems); ++other) systems[other]->SetEnabled(other == system);
        app.Step(frames);

        const Edges edges = Measure(app.App().TakeScreenshot());
        EXPECT_GT(edges.contrast, 0.1f) << "the smoke is plain to see";
        // A hard edge steps by most of the smoke's contrast from one pixel to the next; a soft one, even that of
        // a young puff a few pixels across, by a quarter at most.
        EXPECT_LT(edges.step, edges.contrast * 0.4f) << "and its edges are soft";
    }
}

}  // namespace
}  // namespace Game
