/*
 * Checks when particle systems emit and die, and that an effect switched off and on again carries
 * nothing over from its earlier use. The app is stepped by hand, sixty frames to the second, so
 * counts and places can be worked out exactly.
 */
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;

TEST(ParticleSystem, EmitsOnItsSchedule) {
    // Rate 21 for 0.5 s gives 10.5, of which 10 are whole. The looping burst of 2 comes at 0, 0.3,
    // 0.6 and 0.9 s, which makes 8, and a lifetime of 9 s keeps them all.
    const struct {
        const char* fields;
        size_t afterOneFrame, afterOneSecond;
        bool alive;
    } cases[] = {
        {R"("burst": 5, "duration": 0.1)", 5, 0, false},
        {R"("burst": 5, "delay": 0.9)", 0, 5, true},
        {R"("rate": 21, "duration": 0.5, "lifetime": 9)", 0, 10, true},
        {R"("burst": 2, "duration": 0.3, "looping": true, "lifetime": 9)", 2, 8, true},
        {R"("burst": 5, "playOnEnable": false)", 0, 0, false},
    };
    Testing::TestApp app;
    for (const auto& [fields, afterOneFrame, afterOneSecond, alive] : cases) {
        SCOPED_TRACE(fields);
        app.Boot(fmt::format(R"([{{"name": "Effect", "components": {{"ParticleSystem": {{{}}}}}}}])", fields));
        // Looked up anew in each round, since Boot loads another scene.
        const ParticleSystem& system = Find<ParticleSystem>("Effect");
        app.Step();
        EXPECT_EQ(system.Particles().size(), afterOneFrame);
        app.Step(59);
        EXPECT_EQ(system.Particles().size(), afterOneSecond);
        EXPECT_EQ(system.IsAlive(), alive);
    }
}

TEST(Effects, AReusedObjectStartsAfreshAtItsNewPlaceAndLeavesTheGamesRandomAlone) {
    Testing::TestApp app;
    app.Boot(R"([{"name": "Effect", "components": {"ParticleSystem": {"burst": 3, "angle": 0, "speed": 6},
                                                   "TrailRenderer": {"time": 0.09}}}])");
    const RandomGenerator::State before = Random().GetState();
    GameObject& effect = Find("Effect");
    for (int frame = 0; frame < 20; ++frame) {
        effect.GetTransform().SetPosition({0, frame, 0});
        app.Step();
    }
    // The trail keeps 0.09 s, between five and six frames, so most of the 20 places have dropped
    // off.
    EXPECT_EQ(Find<TrailRenderer>("Effect").Points().size(), 7u);

    effect.SetActive(false);
    effect.SetActive(true);
    // Moved after it is switched on but before the next step: neither trail nor burst may begin at
    // the old place.
    effect.GetTransform().SetPositionAndRotation({50, 0, 0}, Euler(0, 90, 0));
    app.Step(11);
    EXPECT_EQ(Find<TrailRenderer>("Effect").Points().size(), 1u);
    const auto particles = Find<ParticleSystem>("Effect").Particles();
    ASSERT_EQ(particles.size(), 3u);
    // Turned by 90 degrees, it emits along +X. Ten frames of flight at speed 6 make 6 * 10 / 60 =
    // 1 metre.
    EXPECT_LT(glm::distance(particles[0].position, Vec3(51, 0, 0)), 1e-3f);
    // Emission must not draw from the game's generator, or effects would change its later random
    // numbers.
    EXPECT_EQ(Random().GetState(), before);
}

}  // namespace
}  // namespace Engine
