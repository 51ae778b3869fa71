/*
 * Drives an animator by hand to check when its listeners fire and when a cross-fade starts. The
 * fixture's animator stands at speed 0, so its time moves when a test plays a state at a given
 * time. Fires turns a row of such times into a row of letters and then checks that its listener is
 * gone, so that several calls can follow in one test.
 */
#include "morva/animation/animator_event_listener.h"
#include "morva/animation/animator_extensions.h"
#include "support/game_app.h"

namespace Morva::Animation {
namespace {

using namespace Engine;

constexpr int Loop = AnimatorHash("Base Layer.Loop");
constexpr int Once = AnimatorHash("Base Layer.Once");

struct AnimatorHelpers : testing::Test {
    AnimatorHelpers() {
        app.Boot(R"([{"name": "A", "components": {"Animator": {"speed": 0, "controller": {"layers": [{"states":
                      {"Loop": {"clip": {"loop": true}}, "Once": {"clip": {}}}}]}}}}])");
        animator = Testing::Find<Animator>("A");
    }

    /// One letter for each check: whether the listener fired.
    std::string Fires(int state, float time, bool looped, std::initializer_list<std::pair<int, float>> checks) {
        std::string fired;
        MorAddListener(
            *animator, state, time, [&fired] { fired.back() = 'X'; }, looped, 0);
        // The dash goes in before the step, so the callback, which overwrites the last letter,
        // marks the check that is running.
        for (const auto& [playing, at] : checks) {
            fired += '-';
            animator->Play(playing, 0, at);
            app.Step();
        }
        animator->GetGameObject().SetActive(false);
        animator->GetGameObject().SetActive(true);
        app.Step();
        EXPECT_FALSE(animator->GetComponent<AnimatorEventListenerMono>());
        return fired;
    }

    Testing::GameApp app;
    Ref<Animator> animator;
};

// Looped at 0.5, a listener fires on passing 0.5 (0.4 to 0.6) and again on passing 1.5 (1.45 to
// 2.05). Without looping, leaving Once at 0.6 fires although 0.9 was not reached, and the later
// 0.95 stays silent.
TEST_F(AnimatorHelpers, ListenersFireAtTheTimeOverAWrapAndOnLeaving) {
    EXPECT_EQ(
        Fires(Loop, 0.5f, true, {{Loop, 0.4f}, {Loop, 0.6f}, {Loop, 0.9f}, {Loop, 1.1f}, {Loop, 1.45f}, {Loop, 2.05f}}),
        "-X---X");
    EXPECT_EQ(Fires(Once, 0.9f, false, {{Once, 0.6f}, {Loop, 0}, {Once, 0.95f}}), "-X-");
    EXPECT_EQ(Fires(Once, 0.5f, true, {{Once, 0.6f}, {Once, 0.8f}, {Once, 0.1f}, {Once, 0.7f}}), "X--X");
    EXPECT_EQ(Fires(Once, 1, false, {{Once, 0.99f}, {Once, 1.01f}}), "-X");
}

TEST_F(AnimatorHelpers, ACrossFadeStartsOnlyOnce) {
    EXPECT_FALSE(MorCrossFadeOnce(*animator, Loop, 1));
    EXPECT_TRUE(MorCrossFadeOnce(*animator, Once, 1));
    animator->speed = 1;
    animator->Advance(0.5f);
    EXPECT_FALSE(MorCrossFadeOnce(*animator, Once, 1));
    // A fade that had started again would stand at 0.
    EXPECT_EQ(animator->GetNextStateInfo(0).normalizedTime, 0.5f);
}

}  // namespace
}  // namespace Morva::Animation
