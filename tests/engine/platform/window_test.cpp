/*
 * Checks the window layer against real SDL and OpenGL ES: an offscreen context, the error raised
 * without a display, and the way from SDL events to the engine's input. The fixture pushes events
 * into SDL's queue, lets the window pump them and then begins an input frame. The tests read the
 * result through the static Input and Screen calls rather than from the window or the queue.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "support/scoped_environment.h"

namespace Engine {
namespace {

using Testing::ScopedEnvironment;

TEST(OffscreenContext, IsOpenGlEs3AndCanBeMadeAgain) {
    // The first context is destroyed at the end of its run, so the second run fails if anything of
    // it lingers.
    for (int run = 0; run < 2; ++run) {
        const OffscreenContext context;
        EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)), testing::StartsWith("OpenGL ES 3"));
    }
}

TEST(Window, WithoutADisplayNamesTheHeadlessFlag) {
    const ScopedEnvironment cleared[] = {
        {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "/nowhere"}, {"SDL_VIDEODRIVER", nullptr}};
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::MatchesRegex("No display .*--headless.*")));
}

/// A window of 200 by 100 that nobody sees.
class WindowEvents : public testing::Test {
protected:
    void Deliver(std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent takes a pointer to a non-const event, while a list's elements are const,
        // hence the copy.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window.PumpEvents();
        queue.BeginFrame();
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
        return {.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = 0.25f, .y = 0.25f}};
    }

    // Members are built in this order: the driver has to be chosen before the window starts SDL's
    // video.
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
    Display display;
    InputQueue queue;
    Window window{{.size = {200, 100}}};
};

TEST_F(WindowEvents, PointersLandOnTheScreenFromItsBottomLeftAlsoAfterAResize) {
    const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10, .y = 20}};
    Deliver({click, Finger(SDL_FINGERDOWN, 1)});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // SDL counts y from the top, the engine from the bottom: 100 - 1 - 20 = 79. The finger's 0.25
    // is a share of the window: 0.25 * 200 = 50 and (1 - 0.25) * 100 = 75.
    EXPECT_EQ(Vec2i(Input::MousePosition()), Vec2i(10, 79));
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(50, 75));

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 300);
    Deliver({click});
    EXPECT_EQ(Screen::Size(), Vec2i(400, 300));
    EXPECT_EQ(Screen::Dpi(), 100);
    EXPECT_EQ(Vec2i(Input::MousePosition()), Vec2i(10, 279));
}

TEST_F(WindowEvents, ANewTouchTakesTheLowestFreeId) {
    Deliver({Finger(SDL_FINGERDOWN, 900), Finger(SDL_FINGERDOWN, 901)});
    Deliver({Finger(SDL_FINGERUP, 900)});
    Deliver({Finger(SDL_FINGERDOWN, 902)});
    ASSERT_EQ(Input::TouchCount(), 2);
    // Finger 900 had id 0 and 901 id 1. Lifting 900 frees 0, which 902 takes, yet 902 stands
    // behind 901 in the list.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(WindowEvents, LettersGoByTheirPlaceAndFocusLossLiftsThem) {
    // The key at W's place types a z here, as on a French keyboard; the scancode decides.
    Deliver({{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}}});
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    // No key-up event is sent, so the loss of focus alone has to lift W.
    Deliver({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, {.type = SDL_QUIT}});
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(window.HasFocus());
    EXPECT_TRUE(window.CloseRequested());
}

}  // namespace
}  // namespace Engine
