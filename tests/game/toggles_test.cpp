// The toggles of a level: each shows its state in its shape, not in its colour alone, and the state it shows is true.
#include <set>

#include "engine/ui/image.h"
#include "game/arena.h"
#include "game/character/character_controller_system.h"
#include "support/fingers.h"

namespace Game {
namespace {

using Testing::Find;

constexpr int SettleFrames = 30;  // longer than any toggle's animation

/// The drawings that it shows now, by name: what a glance takes in, whatever their colours and places.
std::multiset<std::string> Drawings(std::string_view toggle) {
    std::multiset<std::string> names;
    for (const Engine::Image* image : Find(toggle).GetComponentsInChildren<Engine::Image>()) {
        if (image->IsActiveAndEnabled() && image->sprite) names.insert(image->sprite->GetName());
    }
    return names;
}

bool Crouching() {
    bool crouching = false;
    Testing::Level().GetWorld().Q().For<CharacterControllerComp>(
        [&crouching](CharacterControllerComp& character) { crouching = character.controller->isCrouching; });
    return crouching;
}

TEST(Toggles, ShowEachStateInADrawingOfItsOwnAlsoWhenOpenedAgain) {
    const struct {
        const char* toggle;
        bool inSettings;
    } cases[] = {{"SoundSwitch", true}, {"VibrationSwitch", true}, {"CrouchButton", false}};
    for (const auto& [toggle, inSettings] : cases) {
        SCOPED_TRACE(toggle);
        Testing::GameApp app;
        Testing::Arena().Boot(app);
        app.Step();
        Testing::Finger finger(app);
        if (inSettings) finger.Tap("SettingsButton");
        app.Step(SettleFrames);
        const std::multiset<std::string> first = Drawings(toggle);

        finger.Tap(toggle);
        app.Step(SettleFrames);
        const std::multiset<std::string> second = Drawings(toggle);
        EXPECT_NE(second, first);
        if (inSettings) {
            finger.Tap("CloseButton");
            app.Step(SettleFrames);
            finger.Tap("SettingsButton");
            app.Step();
            EXPECT_EQ(Drawings(toggle), second) << "opened again, at once";
        }

        finger.Tap(toggle);
        app.Step(SettleFrames);
        EXPECT_EQ(Drawings(toggle), first);
    }
}

TEST(Toggles, AJumpThatStandsTheSoldierUpTurnsCrouchOffAndItsNextPressCrouchesHim) {
    Testing::GameApp app;
    Testing::Arena().Boot(app);
    app.Step();
    Testing::Finger finger(app);
    const std::multiset<std::string> standing = Drawings("CrouchButton");
    finger.Tap("CrouchButton");
    ASSERT_TRUE(Crouching());

    finger.Tap("JumpButton");
    ASSERT_TRUE(app.StepUntil([] { return !Crouching(); }));
    app.Step(SettleFrames);
    EXPECT_EQ(Drawings("CrouchButton"), standing);

    finger.Tap("CrouchButton");
    EXPECT_TRUE(Crouching());
    EXPECT_EQ(app.log.Count("Crouch Down"), 2);
}

}  // namespace
}  // namespace Game
