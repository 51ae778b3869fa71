// The settings popup of a level: it pauses the level while it is open, and its switches are saved at once.
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/arena.h"
#include "game/data/player_data.h"
#include "game/level/level_state.h"
#include "game/level/settings_system.h"
#include "support/fingers.h"
#include "support/saved_files.h"

namespace Game {
namespace {

using Testing::Find;

bool Paused() { return LevelStateSingleton::Instance().paused; }

// True while an entity with the popup's component exists, whether or not it is already closing.
bool IsOpen() { return !Testing::Level().GetWorld().Q().Include<SettingsPopupComp>().IsEmpty(); }

TEST(Settings, ThePopupPausesTheLevelWhileItIsOpenAndTheSoundSwitchIsSavedAtOnce) {
    Testing::GameApp app;
    Testing::Arena().Boot(app);
    app.Step();
    Testing::Finger finger(app);

    finger.Tap("SettingsButton");
    EXPECT_TRUE(IsOpen() && Paused()) << "from the end of the frame of the click";
    app.Step(5);
    // Five frames have passed with the popup open, so logging in every paused frame would give a
    // higher count.
    EXPECT_EQ(app.log.Count("[PauseSystem] Pause Changed True"), 1) << "only a change is logged";

    finger.Tap("SoundSwitch");
    EXPECT_FALSE(PlayerData::Get().soundOn);
    EXPECT_EQ(Engine::AudioListener::Volume(), 0);
    // The popup is still open here, so the switch is on disk before anything closes.
    EXPECT_THAT(Testing::SavedFiles(app.DataFolder()),
                testing::Contains(testing::Pair(testing::_, testing::ContainsRegex(R"("soundOn": ?false)"))));

    finger.Tap("CloseButton");
    // The pause and the popup's entity need not end in the same frame, so each has its own wait.
    ASSERT_TRUE(app.StepUntil([] { return !Paused(); }));
    EXPECT_EQ(app.log.Count("[PauseSystem] Pause Changed False"), 1);
    ASSERT_TRUE(app.StepUntil([] { return !IsOpen(); }));

    // Opened again, the switch stands at off already.
    finger.Tap("SettingsButton");
    // No frame is stepped after the tap. A normalizedTime of 1 or more means that the clip has
    // already reached its end, so the switch is not seen sliding over.
    const Engine::AnimatorStateInfo shown = Find<Engine::Animator>("SoundSwitch").GetCurrentStateInfo(0);
    EXPECT_TRUE(shown.IsName("Base Layer.Switch"));
    EXPECT_GE(shown.normalizedTime, 1);
}

}  // namespace
}  // namespace Game
