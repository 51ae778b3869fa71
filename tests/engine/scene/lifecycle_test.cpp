/*
 * Records the callbacks of probe components as lines of text and compares their order over
 * booting, stepping, scene changes and shutdown. Probes add to one shared list, which TakeCalls
 * empties, so a check sees what happened since the one before. Tests that don't care about the
 * first frame begin with BootAndSettle, which runs it and drops its calls. The last test follows a
 * coroutine by the frame numbers it notes.
 */
#include "engine/scene/hierarchy.h"
#include "engine/scene/time.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::Find;

// Outlives each test, so the fixture's constructor clears it before anything boots.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Probe : Behaviour {
    // Run after the call is noted, so that a test can destroy objects, load scenes or throw from
    // inside a callback.
    std::function<void()> onUpdate, onDestroy;

    void Note(std::string_view step) const { calls.push_back(fmt::format("{} {}", step, GetName())); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
};

struct EarlyProbe : Probe {
    // Puts B before A in the update phases although the scene lists A first.
    static constexpr int UpdateOrder = -5;
};

struct Lifecycle : testing::Test {
    Lifecycle() {
        calls.clear();
        app.Write("scenes/Other.json", R"({"objects": [{"name": "O", "components": {"Probe": {}}}]})");
    }

    void BootTwo() {
        app.Boot(R"([{"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"EarlyProbe": {}}}])");
    }

    void BootAndSettle() {
        BootTwo();
        app.Step();
        TakeCalls();
    }

    Testing::TestApp app{Types<Probe, EarlyProbe>()};
};

TEST_F(Lifecycle, CallsBackByPhaseThenUpdateOrder) {
    const auto hook = [](const char* name) { return StartupHooks::Phase{[name] { calls.push_back(name); }}; };
    // The hooks show where the phases fall: 1 to 3 before the scene's objects awake, 4 once they
    // are enabled, 5 after they are destroyed.
    app.options.hooks = {hook("1"), hook("2"), hook("3"), hook("4"), hook("5")};
    BootTwo();
    EXPECT_THAT(TakeCalls(), ElementsAre("1", "2", "3", "awake B", "enable B", "awake A", "enable A", "4"));
    app.Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("start B", "start A", "fixed B", "fixed A", "update B", "update A", "late B", "late A"));
    app.Shutdown();
    // Blur and quit go by update order, but disable and destroy run object by object with A first.
    EXPECT_THAT(TakeCalls(), ElementsAre("blur B", "blur A", "quit B", "quit A", "disable A", "destroy A", "disable B",
                                         "destroy B", "5"));
}

TEST_F(Lifecycle, AnInactiveObjectWaitsForItsActivation) {
    app.Boot(R"([{"name": "P", "active": false, "children": [{"name": "C", "components": {"Probe": {}}}]},
                 {"name": "Off", "components": {"Probe": {"enabled": false}}}])");
    app.Step();
    // A disabled component on an active object still awakes; one under an inactive parent doesn't.
    EXPECT_THAT(TakeCalls(), ElementsAre("awake Off"));
    Find("P").SetActive(true);
    Find("P").SetActive(false);
    Find("C").GetTransform().SetParent(nullptr);
    // Awake comes once, at the first activation. Leaving the inactive parent enables C again, and
    // start still waits for the next frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("awake C", "enable C", "disable C", "enable C"));
    app.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("start C", "fixed C", "update C", "late C"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndFreesLast) {
    BootAndSettle();
    const Ref<Probe> a = Find<Probe>("A"), b = Find<Probe>("B");
    b->onUpdate = [&] {
        // Destroying B twice in its own update still gives one disable and one destroy, after its
        // late update.
        Destroy(b->GetGameObject());
        Destroy(b->GetGameObject());
    };
    // Destroys A's component and not its object, so "A" can still be found further down. Asked for
    // during the clean-up, it is carried out in the same one.
    b->onDestroy = [&] { Destroy(a); };
    // B has had its OnDestroy by now but must still be readable, since memory is freed last.
    a->onDestroy = [&] { EXPECT_EQ(b->GetName(), "B"); };
    app.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("fixed B", "fixed A", "update B", "update A", "late B", "late A", "disable B",
                                         "destroy B", "disable A", "destroy A"));
    EXPECT_FALSE(a || b);
    EXPECT_THROW(b->GetName(), std::logic_error);

    GameObject::Create("Reuses the slot");
    // A new object in the freed slot must not bring the old reference back to life.
    EXPECT_FALSE(b);
    const Ref<GameObject> delayed = Find("A");
    // The counts fit frames of 1/60 s: 29 of them make 0.483 s, 30 make 0.5 s.
    Destroy(delayed, 0.49f);
    app.Step(29);
    EXPECT_TRUE(delayed);
    app.Step();
    EXPECT_FALSE(delayed);
}

TEST_F(Lifecycle, ASceneChangeInsideACallbackTakesEffectAfterTheFrame) {
    BootAndSettle();
    DontDestroyOnLoad(Find("A"));
    Find<Probe>("B").onUpdate = [] { SceneManager::LoadScene("scenes/Other"); };
    Find<Probe>("B").onDestroy = [] { GameObject::Create("Made while leaving"); };
    SceneManager::Current().sceneUnloaded.Add([](Scene& scene) { calls.push_back("unloaded " + scene.GetName()); });
    SceneManager::Current().sceneLoaded.Add(
        [](Scene& scene, LoadSceneMode) { calls.push_back("loaded " + scene.GetPath()); });
    app.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("fixed B", "fixed A", "update B", "update A", "late B", "late A", "disable B",
                                         "destroy B", "unloaded Test", "awake O", "enable O", "loaded scenes/Other"));
    // A was carried over and O loaded; the object created while B was being destroyed went with
    // the old scene.
    EXPECT_EQ(Hierarchy::Current().ObjectCount(), 2u);
}

TEST_F(Lifecycle, LoadsInTheBackgroundAdditivelyAndOnlyScenesOfTheBuild) {
    BootAndSettle();
    // A roundabout path is refused even when it leads to a scene that exists.
    for (const char* path : {"Missing", "../settings/layers", "/etc/passwd", "scenes/../scenes/Other", ""}) {
        EXPECT_THROW(SceneManager::LoadScene(path), ContentError) << path;
    }
    const auto load = SceneManager::LoadSceneAsync("Other", LoadSceneMode::Additive);
    app.Step(SceneManager::BackgroundLoadFrames - 1);
    EXPECT_FALSE(load->done);
    EXPECT_GT(load->progress, 0.5f);
    app.Step();
    EXPECT_TRUE(load->done);
    // A and B stay beside the new O, because the load is additive.
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Test");

    app.Write("scenes/Broken.json", R"({"objects": [{"name": "Fine"}, {"components": {"Nothing": {}}}]})");
    // The file exists, so the call itself doesn't throw. The error comes when the scene is read
    // during the step, and even the valid object "Fine" is not left behind.
    SceneManager::LoadScene("Broken");
    app.Step();
    EXPECT_EQ(app.log.Count("scenes/Broken.json"), 1);
    EXPECT_EQ(Hierarchy::Current().ObjectCount(), 3u) << "the scenes stay as they were";
    app.log.Clear();
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    BootAndSettle();
    Find<Probe>("B").onUpdate = [] { throw std::runtime_error("boom"); };
    app.Step();
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"update A", "late B"}));
    EXPECT_THAT(app.log.Problems(), ElementsAre("boom"));
    app.log.Clear();
}

Sequence Pause(float seconds) { co_yield WaitForSeconds(seconds); }

// Writes through the pointer as long as it runs, so the vector must outlive the routine. The loop
// has no end of its own; deactivating the object stops it.
Sequence NoteFrames(std::vector<int64_t>* frames) {
    frames->push_back(Time::FrameCount());
    co_yield NextFrame();
    frames->push_back(Time::FrameCount());
    Sequence pause = Pause(0.19f);
    co_yield std::move(pause);
    while (true) {
        frames->push_back(Time::FrameCount());
        co_yield NextFrame();
    }
}

TEST_F(Lifecycle, RoutinesWaitOnScaledTimeAndEndWithTheirObject) {
    BootAndSettle();
    Time::SetTimeScale(2);
    std::vector<int64_t> frames;
    Find<Probe>("A").StartCoroutine(NoteFrames(&frames));
    app.Step(8);
    Find("A").SetActive(false);
    Find("A").SetActive(true);
    app.Step(3);
    // Frame 1 is noted at the start and 2 after NextFrame. At double speed 0.19 s then takes six
    // frames of 1/60 s, five giving just 0.167, so it resumes in 8. Activating A again doesn't
    // revive it, so the last three frames add nothing.
    EXPECT_THAT(frames, ElementsAre(1, 2, 8, 9));
    // 8 + 3 frames with two steps each make 22.
    EXPECT_EQ(std::ranges::count(calls, "fixed A"), 22) << "two physics steps a frame";
}

}  // namespace
}  // namespace Engine
