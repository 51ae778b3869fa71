// The waves' clocks: whole seconds, idle stretches skipped, events started and ended, and the move to the next wave.
#include "engine/scene/time.h"
#include "game/wave/wave_system.h"
#include "support/world_app.h"

namespace Game {
namespace {

using Testing::EntityOf;

// Looked up anew at each call, so a check reads the component as the last Update left it.
const WaveTimedEventComp& Event(std::string_view name) { return EntityOf(name).GetComponent<WaveTimedEventComp>(); }
int64_t Clock(std::string_view wave) { return EntityOf(wave).GetComponent<WaveComp>().secondCounter; }

TEST(Waves, CountWholeSecondsSkipIdleTimeAndMoveOnWhenACardIsPicked) {
    Testing::WorldApp app;
    app.BootBound(R"([
      {"name": "First", "components": {"GameObjectEntity": {}, "WaveSerialized": {"component": {"waveNumber": 1}}},
       "children": [{"name": "Half", "components": {"GameObjectEntity": {}, "WaveTestEventSerialized": {},
                                                    "WaveTimedEventSerialized": {"startInMinutes": 0.5}}}]},
      {"name": "Second", "components": {"GameObjectEntity": {}, "WaveSerialized": {"component": {"waveNumber": 2}}},
       "children": [{"name": "AtOnce", "components": {"GameObjectEntity": {}, "WaveTestEventSerialized": {},
                                                      "WaveTimedEventSerialized": {}}}]}])");
    WaveSystem& waves = app.Get<WaveSystem>();
    const WaveInfoSingleton& info = WaveInfoSingleton::Instance();
    waves.Awake();
    EXPECT_EQ(info.numberOfWaves, 2);
    // The 0.5 minutes are 30 whole seconds by the end of Awake.
    EXPECT_EQ(Event("Half").startInSeconds, 30);

    const auto frame = [&](float seconds) {
        // Update is called directly after the delta time is set, so the clocks move by just the
        // seconds given here.
        Engine::Clock::Current().deltaTime = seconds;
        waves.Update();
    };
    // The first second of the level, and the call that reaches it, leave every clock alone.
    frame(0.5f);
    frame(0.5f);
    EXPECT_EQ(app.log.Count("Skip to next event"), 0);
    // With nothing due before second 30, the clock jumps to 30 - 2 = 28 and does not count the
    // idle seconds one by one.
    frame(0.5f);
    EXPECT_EQ(Clock("First"), 28) << "two seconds before the event";
    EXPECT_EQ(app.log.Count("Skip to next event.0->28"), 1);

    // The 0.5 s left over from the call before and these 2.5 s make up the 3.
    frame(2.5f);  // 3 seconds owed: two are counted, and a whole one is kept
    EXPECT_EQ(Clock("First"), 30);
    EXPECT_TRUE(Event("Half").startedThisFrame);
    EXPECT_EQ(app.log.Count("WaveTestEvent Started: Half"), 1);

    frame(0.01f);
    EXPECT_TRUE(Event("Half").endedThisFrame && Event("Half").done) << "one frame after its start, with no duration";
    EXPECT_FALSE(info.currentWaveIsCompleted) << "the wave sees it done in the next frame";
    frame(0.01f);
    EXPECT_TRUE(info.currentWaveIsCompleted);
    frame(0.01f);
    EXPECT_EQ(info.currentWave, 1) << "it waits for a card";

    // The test sets the flag itself, in place of a picked card; info refers to the same singleton
    // and sees the change.
    WaveInfoSingleton::Instance().moveToNextWave = true;
    frame(0.01f);
    EXPECT_EQ(info.currentWave, 2);
    EXPECT_FALSE(info.currentWaveIsCompleted);
    EXPECT_TRUE(Event("AtOnce").startedThisFrame) << "the next wave runs in the same pass";
    // The four short frames since the event's start add up to 0.04 s, so the step from 30 to 31
    // comes from the whole second kept back there.
    EXPECT_EQ(Clock("First"), 31);
}

}  // namespace
}  // namespace Game
