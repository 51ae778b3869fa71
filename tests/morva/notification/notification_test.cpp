/*
 * Tests the scaling of on-screen windows to a reference size and the toasts drawn with it. The
 * scaler calls back on each frame until the callback returns true, and then removes itself.
 * Notifications wrap their text, take their size from it, and stack with the newest at index 0
 * until their time is up.
 */
#include "engine/input/screen.h"
#include "engine/scene/time.h"
#include "morva/notification/notification_manager.h"
#include "support/test_app.h"

using namespace Engine;
using Morva::Core::IMGUIScaler;
using Morva::Notification::NotificationManager;

namespace {

TEST(IMGUIScaler, FitsTheReferenceResolutionAndRemovesItselfWhenAsked) {
    Testing::TestApp app;
    app.Boot();
    bool finished = false;
    const Ref<IMGUIScaler> scaler = IMGUIScaler::Create("Test", 450, 720, [&](int width, int height) {
        // The callback sees the reference size whatever the display measures; only the scale
        // changes.
        EXPECT_EQ(Vec2i(width, height), Vec2i(450, 720));
        return finished;
    });
    // The smaller ratio wins, so that the whole reference area fits: 1080 / 450 = 2.4 against 1920
    // / 720 = 2.67 upright, and 1080 / 720 = 1.5 against 1920 / 450 = 4.27 on its side.
    for (const auto& [size, scale] : {std::pair(Vec2i(1080, 1920), 2.4f), std::pair(Vec2i(1920, 1080), 1.5f)}) {
        Display::Current().Resize(size);
        app.Step();
        EXPECT_FLOAT_EQ(scaler->scale, scale);
    }
    finished = true;
    app.Step(2);
    EXPECT_FALSE(scaler);
}

TEST(Notification, BoxFollowsTheLengthOfTheMessage) {
    Testing::TestApp app;
    app.Boot();
    const auto run = [](int length) { return std::string(length, 'a'); };
    const struct {
        std::string message, shown;
        Vec2 size;
    } cases[] = {{"", "", {300, 0}},
                 {"né", "né", {20, 20}},
                 {run(30), run(30), {300, 20}},
                 {run(29) + "éa", run(29) + "é\na", {300, 40}},
                 {run(61), run(30) + "\n" + run(29) + "\naa", {300, 60}}};
    for (const auto& [message, shown, size] : cases) {
        NotificationManager::AddNotification(message, 1);
        // Earlier messages may still be showing; the one just added is at index 0.
        EXPECT_EQ(NotificationManager::Instance().Windows()[0].message, shown);
        EXPECT_EQ(NotificationManager::Instance().Windows()[0].rect.Size(), size) << message;
    }
}

TEST(Notification, ToastsStackNewestFirstAndExpire) {
    Testing::TestApp app;
    app.options.size = {1400, 1400};
    app.Write("sprites/dot.svg", R"(<svg viewBox="0 0 8 8"><circle cx="4" cy="4" r="4"/></svg>)");
    app.Boot();
    Time::SetCaptureDeltaTime(0.1f);
    NotificationManager::AddNotification("older", 1);
    NotificationManager::AddNotificationWithTexture(Content::Load<Sprite>("sprites/dot"), "", 0.25f);
    const auto& windows = NotificationManager::Instance().Windows();
    // At 0.1 s a step, the picture's 0.25 s outlast two steps and end with the third.
    app.Step(2);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0].textureRect, (Rect{680, 0, 20, 20}));
    // Both toasts end at x 700, as 680 + 20 and 650 + 50. The older one lies one unit below the
    // newer one's height of 20.
    EXPECT_EQ(windows[1].rect, (Rect{650, 21, 50, 20}));
    app.Step();
    ASSERT_EQ(windows.size(), 1);
    // With the newer toast gone, the older one moves up to the top.
    EXPECT_EQ(windows[0].rect.y, 0);
}

}  // namespace
