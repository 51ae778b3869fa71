/*
 * Checks the core helpers one by one: timers, coroutines, random picks, arrays, number texts,
 * casts and scene searches. Plain values are driven directly, while the routine and the scene
 * helpers boot an app for its frame time or its colliders. Where order matters, a test gathers
 * what happened into a short string and compares it whole, so that a swapped or repeated step
 * shows up.
 */
#include <set>

#include "engine/reflect/serializer.h"
#include "engine/scene/time.h"
#include "morva/core/big_number.h"
#include "morva/core/bucket.h"
#include "morva/core/contact_relays.h"
#include "morva/core/dynamic_array.h"
#include "morva/core/number_formatter.h"
#include "morva/core/physics_utils.h"
#include "morva/core/routine.h"
#include "morva/core/scene_extensions.h"
#include "morva/core/timer.h"
#include "support/game_app.h"

namespace Morva::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::Find;

TEST(Timer, ReportsOneCallAfterItsDurationAndTheFirstTimeOnce) {
    Timer timer(1);
    for (int run = 0; run < 2; ++run) {
        std::string reports;
        // The second call brings the time to 1.2 and the timer is done, yet it still returns
        // false. The third returns true with first set, the fourth true without it.
        for (int call = 0; call < 4; ++call) {
            bool first = false;
            reports += timer.Update(0.6f, first) ? (first ? 'F' : 'T') : (timer.Done() ? 'd' : '-');
        }
        EXPECT_EQ(reports, "-dFT");
        timer.Restart();
    }
}

TEST(Timer, LoopsInTheSameCallAndKeepsTheRest) {
    Timer timer(1);
    EXPECT_FALSE(timer.UpdateLooped(0.75f));
    // 0.75 + 2.5 = 3.25 holds three durations, but the call reports a single true and keeps 0.25.
    EXPECT_TRUE(timer.UpdateLooped(2.5f));
    EXPECT_EQ(timer.ToString(), "0.25/1");
    Timer instant;
    EXPECT_TRUE(instant.UpdateLooped(0.1f));
    EXPECT_EQ(instant.ToString(), "0/0");
}

Sequence WaitThenDropHolder(std::optional<Routine>* holder, int* stage) {
    co_yield 42;
    co_yield NextFrame();
    *stage = 1;
    Sequence wait = Routine::WaitSeconds(0.25f);
    co_yield std::move(wait);
    // Destroys the Routine whose Update is running this very code. The body still has to reach
    // stage 2, so the coroutine must outlive its holder for the rest of that call.
    holder->reset();
    co_yield 42;
    *stage = 2;
}

TEST(Routine, StopsOnlyAtItsMarkerAndSurvivesLosingItsHolder) {
    Testing::TestApp app;
    app.Boot();
    Time::SetCaptureDeltaTime(0.1f);
    app.Step();
    int stage = 0;
    std::optional<Routine> holder;
    holder.emplace(WaitThenDropHolder(&holder, &stage));
    // The yielded 42 holds nothing up, so the first Update stops at NextFrame(). The next two add
    // 0.1 s each to the wait, in the same frame, as nothing steps the app. The fourth brings 0.3,
    // past 0.25, and runs to the end.
    for (int step = 0; step < 3; ++step) EXPECT_FALSE(holder->Update());
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(holder->Update());
    EXPECT_EQ(stage, 2);
}

TEST(Bucket, GivesEachElementItsCountInEveryCycle) {
    Bucket<char> bucket;
    // A count of 0 puts nothing in, and a pick from an empty bucket gives the type's default
    // value.
    bucket.Add('x', 0);
    EXPECT_EQ(bucket.PickRandom(), '\0');
    bucket.Add('a', 2);
    bucket.Add('b', 1);
    std::set<std::string> orders;
    // Braces evaluate the picks from left to right, so a string is one cycle in pick order. Two a
    // and one b have three orders; another string would mean that a cycle ran into the next.
    for (int cycle = 0; cycle < 50; ++cycle)
        orders.insert({bucket.PickRandom(), bucket.PickRandom(), bucket.PickRandom()});
    EXPECT_THAT(orders, ElementsAre("aab", "aba", "baa"));
}

TEST(DynamicArray, KeepsOrderAndOldSlots) {
    DynamicArray<char> letters(2);
    for (const char letter : {'a', 'b', 'c'}) letters.Add(letter);
    letters.Insert(1, 'x');
    letters.RemoveAt(0);
    EXPECT_TRUE(letters.Remove('b'));
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "xc");
    letters.Clear();
    EXPECT_THROW(MorLast(letters), std::out_of_range);
    // Clear leaves the slots as they were, so Add without a value hands out slot 0 with the x of
    // "xc" still in it.
    EXPECT_EQ(letters.Add(), 'x');
    EXPECT_THROW(letters[4], std::out_of_range);
}

TEST(DynamicArray, AnEnumeratorVisitsWhatIsAddedDuringTheWalk) {
    DynamicArray<char> letters(2);
    letters.Add('a');
    letters.Add('b');
    std::string visited;
    auto walk = letters.GetEnumerator();
    EXPECT_THROW(walk.Current(), std::out_of_range);
    // The walk has to read through the array and not through a pointer to its storage, which is
    // replaced while the first letter is visited.
    while (walk.MoveNext()) {
        visited += walk.Current();
        if (walk.Current() == 'a')
            for (const char letter : {'c', 'd', 'e'}) letters.Add(letter);  // the storage grows twice
    }
    EXPECT_EQ(visited, "abcde");
    walk.Reset();
    EXPECT_TRUE(walk.MoveNext() && walk.Current() == 'a');
    walk.Dispose();
    EXPECT_THROW(walk.MoveNext(), std::logic_error);
}

TEST(Numbers, AreGroupedInThreesAndBigOnesSurviveJson) {
    // The sign does not count as a digit: -123 must not become -.123.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"999", "999"}, {"1000", "1.000"}, {"-123", "-123"}, {"-1234567", "-1.234.567"}};
    for (const auto& [digits, grouped] : cases) EXPECT_EQ(NumberFormatter::FormatWithSeparator(digits, '.'), grouped);

    BigNumber big;
    big.value = BigNumber::Integer(1) << 70;
    EXPECT_EQ(NumberFormatter::FormatWithSeparator(FromJson<BigNumber>(ToJson(big)), ' '),
              "1 180 591 620 717 411 303 424");
    // A leading zero does not mean octal, which would give 8, and a text that is no number reads
    // as 0 without a throw.
    EXPECT_EQ(FromJson<BigNumber>(R"({"serializedNumber": "010"})").ToString(), "10");
    EXPECT_EQ(FromJson<BigNumber>(R"({"serializedNumber": "12x"})").ToString(), "0");
}

TEST(SceneHelpers, AWidenedCastForATargetIsBlockedOnlyByWhatLiesBeforeIt) {
    const struct {
        const char* scene;
        const char* found;  // empty for nothing
    } cases[] = {
        // A thin sphere meets the wall far behind first; a wider one meets the near miss before the wall.
        {R"({"name": "Wall", "position": [0, 0, 17], "components": {"BoxCollider": {"size": [4, 4, 1]}}},
            {"name": "Target", "position": [0.6, 0, 5], "components": {"SphereCollider": {"radius": 0.2}}})",
         "Target"},
        {R"({"name": "Wall", "position": [0, 0, 5], "components": {"BoxCollider": {"size": [4, 4, 1]}}},
            {"name": "Target", "position": [0.3, 0, 9], "components": {"SphereCollider": {"radius": 0.2}}})",
         ""},
        // Off to one side, the post hides nothing that a thinner sphere reaches past it.
        {R"({"name": "Post", "position": [0.9, 0, 3], "components": {"SphereCollider": {"radius": 0.2}}},
            {"name": "Target", "position": [0.2, 0, 9], "components": {"SphereCollider": {"radius": 0.2}}})",
         "Target"},
        {R"({"name": "Post", "position": [0, 0, 3], "components": {"SphereCollider": {"radius": 0.2}}},
            {"name": "Target", "position": [0.2, 0, 9], "components": {"SphereCollider": {"radius": 0.2}}})",
         ""},
    };
    const PhysicsUtils::HitFilter isTarget = [](const RaycastHit& hit) { return hit.collider->GetName() == "Target"; };
    for (const auto& [scene, found] : cases) {
        Testing::GameApp app;
        app.Boot(std::string("[") + scene + "]");
        // Spheres of growing radius are tried, up to 1 in ten steps. In the first scene the
        // target's edge lies 0.6 - 0.2 = 0.4 off the axis, so thin spheres reach the wall at z
        // 16.5, and a wider one finds the target.
        const auto hit = PhysicsUtils::SphereCast({}, 20, 1, LayerMask::All(), 10, isTarget);
        EXPECT_EQ(hit ? hit->collider->GetName() : "", found) << scene;
    }
}

TEST(SceneHelpers, CastTurnSearchAndRelay) {
    Testing::GameApp app;
    app.Boot(R"([{"name": "Root", "components": {"TriggerEnterMono": {}}, "children": [
      {"name": "Aside", "position": [0.9, 0, 5], "components": {"SphereCollider": {}},
       "children": [{"name": "Deep", "position": [50, 0, 0], "components": {"SphereCollider": {}}}]},
      {"name": "Behind", "position": [0.65, 0, 9], "components": {"SphereCollider": {}}}]}])");
    // Behind is farther away but closer to the axis, 0.65 against 0.9, so a growing sphere touches
    // it first. A single step casts the full radius at once and meets the nearer Aside; with no
    // steps nothing is found.
    EXPECT_EQ(PhysicsUtils::SphereCast({}, 20, 1, LayerMask::All(), 10)->collider->GetName(), "Behind")
        << "the thinnest sphere wins";
    EXPECT_EQ(PhysicsUtils::SphereCast({}, 20, 1, LayerMask::All(), 1)->collider->GetName(), "Aside");
    EXPECT_FALSE(PhysicsUtils::SphereCast({}, 20, 1, LayerMask::All(), 0));

    Transform& root = Find("Root").GetTransform();
    std::string names;
    for (const Ref<Collider>& collider : MorGetComponentsInChildOnly<Collider>(root)) names += collider->GetName();
    // The search goes level by level: Deep, a child of Aside, comes after Behind.
    EXPECT_EQ(names, "AsideBehindDeep");

    // The third turn stops at the target's 90, where a full 40 would reach 120, and the fourth
    // stays there.
    for (const float yaw : {40.0f, 80.0f, 90.0f, 90.0f}) {
        MorRotateTowards(root, Euler(0, 90, 0), 40);
        EXPECT_NEAR(EulerAngles(root.Rotation()).y, yaw, 0.01f);
    }
    // The turn is not clamped below: a negative angle turns away from the target.
    const struct { float from, angle, reached; } turns[] = {{60, -10, 50}, {60, 10, 70}, {60, 45, 90}, {90, -10, 90}};
    // Exactly on the target there is no direction to turn away in, so -10 leaves 90 as it is.
    for (const auto& [from, angle, reached] : turns) {
        root.SetRotation(Euler(0, from, 0));
        MorRotateTowards(root, Euler(0, 90, 0), angle);
        EXPECT_NEAR(EulerAngles(root.Rotation()).y, reached, 0.01f) << "from " << from << " by " << angle;
    }

    int entered = 0;
    Find<TriggerEnterMono>("Root").listener.Add([&](Ref<Collider>) { ++entered; });
    for (const ContactPhase phase : {ContactPhase::Enter, ContactPhase::Stay})
        DeliverTrigger(Find("Root"), phase, Find<Collider>("Deep"));
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace Morva::Core
