/*
 * Draws small canvases in a test app and checks the colour of single pixels in its screenshots.
 * Most tests boot a canvas on a 200 by 200 screen through Plain, then probe points just inside and
 * outside an edge, so a shape that is off by a few pixels fails. The last test draws the widget
 * gallery instead and compares whole pictures.
 */
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"
#include "support/ui_gallery.h"
#include "ui_fixture.h"

namespace Engine {
namespace {

using namespace Testing;

// Compares red, green and blue by their distance and leaves alpha out; the colour found is printed
// on failure.
MATCHER_P(Shows, expected, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return glm::distance(Vec3(arg.ToVec4()), Vec3(expected.ToVec4())) < 0.02f;
}

/// A unit is a pixel, and the middle is at 100, 100.
class UiDrawing : public testing::Test {
protected:
    // Has to be set before a test boots the app, which is why the tests boot for themselves.
    UiDrawing() { app.options.size = {200, 200}; }

    static std::string Plain(std::string_view children, std::string_view canvas = "{}") {
        return CanvasOf(children, canvas, R"({"enabled": false})");
    }
    void Boot(std::string_view children) { app.Boot("[" + Plain(children) + "]"); }
    // Takes a new screenshot at each call, so it shows changes made since the last. y counts
    // upwards: 125, 125 is in the top right quarter.
    Color At(int x, int y) { return app.App().TakeScreenshot().At({x, y}); }

    TestApp app;
};

TEST_F(UiDrawing, SortsFadesAndClips) {
    app.Boot("[" +
             Plain(R"({"components": {"RectTransform": {}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
                             {"components": {"RectTransform": {"sizeDelta": 200}, "Image": {"color": "#ff0000"}}}]})",
                   R"({"sortingOrder": 1})") +
             "," + Plain(R"({"components": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#0000ff"}}})") +
             "]");
    // The red canvas comes first in the scene but is sorted above the blue one, and at half alpha
    // the two mix evenly.
    EXPECT_THAT(At(51, 100), Shows(Color{0.5f, 0, 0.5f}));
    // The red image is 200 wide; its parent's mask cuts it off at x = 50.
    EXPECT_THAT(At(49, 100), Shows(Colors::Blue));
}

TEST_F(UiDrawing, FillsAcrossUpAndAround) {
    const struct {
        FillMethod method;
        float amount;
        bool reversed;
        std::string_view lit;  // the quarters, clockwise from the top right
    } cases[] = {{FillMethod::Horizontal, 0.5f, false, "..##"}, {FillMethod::Vertical, 0.5f, true, "#..#"},
                 {FillMethod::Radial, 0.25f, false, "#..."},    {FillMethod::Radial, 0.7f, false, "###."},
                 {FillMethod::Radial, 0.2f, true, "...#"},      {FillMethod::Radial, 0, false, "...."}};
    Boot(R"({"name": "Dial", "components": {"RectTransform": {}, "Image": {}}})");
    Image& image = Find<Image>("Dial");
    for (const auto& [method, amount, reversed, lit] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        image.fillReversed = reversed;
        std::string seen;
        // Samples the middle of each quarter, the radial ones 45, 135, 225 and 315 degrees from
        // the top. A fill of 0.7 reaches 252 degrees and so lights three; 0.2 reversed sweeps 72
        // degrees the other way and lights the top left.
        for (const Color& color : {At(125, 125), At(125, 75), At(75, 75), At(75, 125)})
            seen += color.r > 0.5f ? '#' : '.';
        EXPECT_EQ(seen, lit);
    }
}

TEST_F(UiDrawing, KeepsTheCornersOfASlicedSpriteAndTheEdgesOfAnEnlargedOne) {
    const std::string_view shapes =
        R"(<rect width="30" height="30" fill="#00f"/><rect width="10" height="10" fill="#f00"/>)";
    app.Write("sliced.svg", fmt::format(R"(<svg viewBox="0 0 30 30" data-border="10">{}</svg>)", shapes));
    app.Write("whole.svg", fmt::format(R"(<svg viewBox="0 0 30 30">{}</svg>)", shapes));
    Boot(R"({"name": "Box", "components": {"RectTransform": {"sizeDelta": 180}, "Image": {"sprite": "sliced"}}})");
    // The box spans 10 to 190. Sliced, its red corner keeps its 10 pixels and ends at x = 20, so
    // 18 is red and 40 is blue.
    EXPECT_THAT(At(18, 182), Shows(Colors::Red));
    EXPECT_THAT(At(40, 160), Shows(Colors::Blue));
    Find<Image>("Box").sprite = Content::Load<Sprite>("whole");
    // Stretched whole, the sprite grows six times and the red corner ends at x = 10 + 60 = 70. Red
    // at 68 and blue at 71 leave little room for a blurred edge.
    EXPECT_THAT(At(68, 160), Shows(Colors::Red));
    EXPECT_THAT(At(71, 160), Shows(Colors::Blue));
}

TEST_F(UiDrawing, CentresOutlinedText) {
    Boot(R"({"components": {"RectTransform": {}, "Label": {
        "text": "<color=#00ff00>I</color>", "fontSize": 100, "outlineWidth": 6, "outlineColor": "#ff0000"}}})");
    const Picture picture = app.App().TakeScreenshot();
    int above = 0;
    int below = 0;
    while (picture.At({100, 100 + above}).g > 0.5f) ++above;
    while (picture.At({100, 99 - below}).g > 0.5f) ++below;
    // Without this, text that isn't drawn would pass as centred, with both counts at 0.
    EXPECT_GT(above, 30);
    EXPECT_NEAR(above, below, 1);
    // Counted from the end of the green, 3 pixels on lies within the 6 pixel outline and 8 lies
    // beyond it. The colour tag changes the letter but not its outline.
    EXPECT_THAT(picture.At({100, 103 + above}), Shows(Colors::Red));
    EXPECT_THAT(picture.At({100, 108 + above}), Shows(Colors::Black));
}

TEST_F(UiDrawing, ShrinksAPressedButtonWithoutTouchingItsTransform) {
    Boot(R"({"name": "Go", "components": {"RectTransform": {}, "Image": {}, "Button": {}}})");
    Finger finger(app);
    finger.Press({51, 100});
    // The finger is one pixel inside the left edge at x = 50, so even a slight shrinking uncovers
    // the background there.
    EXPECT_THAT(At(51, 100), Shows(Colors::Black));
    EXPECT_LT(At(100, 100).r, 0.9f);
    EXPECT_EQ(Find("Go").GetTransform().LocalScale(), Vec3(1));
    finger.Release();
    // Gives the button time to grow back before its edge is checked again.
    app.Step(10);
    EXPECT_THAT(At(51, 100), Shows(Colors::White));
}

TEST_F(UiDrawing, DrawsACameraCanvasWhereItIsHit) {
    app.Boot(R"([{"name": "Eye", "position": [3, 4, 5], "rotation": [10, 70, 0], "components": {"Camera": {}}},)" +
             Plain(R"({"components": {"RectTransform": {"anchor": "topRight"}, "Image": {"color": "#ff0000"}}})",
                   R"({"renderMode": "ScreenSpaceCamera", "worldCamera": "#Eye"})") +
             "]");
    // The image fills the top right quarter, so its corner is at 100, 100. The camera is moved and
    // turned to show that the canvas follows its pose.
    EXPECT_THAT(At(101, 101), Shows(Colors::Red));
    EXPECT_THAT(At(98, 101), testing::Not(Shows(Colors::Red)));
}

TEST_F(UiDrawing, DrawsEveryWidgetInAFewCallsAndAlikeAfterResizes) {
    app.options.size = {1280, 720};
    BootUiGallery(app);
    app.Step();
    const Picture first = app.App().TakeScreenshot();
    EXPECT_LE(UiRenderer::Current().DrawCalls(), 4);
    // Ends at the first size again, with a picture drawn at each one, so anything left over from
    // another size would show in the exact comparison.
    for (const Vec2i& size : {Vec2i(1, 1), Vec2i(720, 1280), Vec2i(2340, 1080), Vec2i(1280, 720)}) {
        Display::Current().Resize(size);
        app.Step();
        app.App().TakeScreenshot();
    }
    EXPECT_TRUE(app.App().TakeScreenshot() == first);
}

}  // namespace
}  // namespace Engine
