/*
 * Checks where objects under a canvas end up by comparing screen pixels with numbers worked out by
 * hand. A test writes its scene as JSON, boots it in a TestApp and reads the result back, mostly
 * through ScreenEdges, which gives left, bottom, right and top with y counted upwards. The numbers
 * rest on a picture of 1280 by 720 unless the test sets another size. A resize, a camera move or a
 * deactivated child is measured after a Step, while a label's layout is read straight after its
 * text or settings change.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "ui_fixture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

// The last case shows the whole sum. Its anchors span x 320 to 640 and y 180 to 720, and a
// sizeDelta of -20 leaves 300 by 520. The pivot [0, 1] pins the top left corner at (320, 720), so
// the edges are 320, 200, 620 and 720. In the "right" case the pivot of 0.5 centres the box on the
// screen's edge, so that half of it lies outside.
TEST(RectTransform, LiesWhereItsAnchorsSay) {
    const struct {
        const char* keys;
        std::array<int, 4> edges;
    } cases[] = {
        {"", {590, 310, 690, 410}},
        {R"("anchor": "topLeft", "anchoredPosition": [20, -10], "sizeDelta": [200, 50])", {20, 660, 220, 710}},
        {R"("anchor": "right", "pivot": 0.5)", {1230, 310, 1330, 410}},
        {R"("anchor": "stretch", "margin": [1, 2, 3, 4])", {1, 2, 1277, 716}},
        {R"("anchor": "stretchTop", "sizeDelta": [0, 60], "margin": 10)", {10, 660, 1270, 720}},
        {R"("anchorMin": 0.25, "anchorMax": [0.5, 1], "pivot": [0, 1], "sizeDelta": -20)", {320, 200, 620, 720}},
    };
    TestApp app;
    for (const auto& [keys, edges] : cases) {
        // The keys are spliced in unchecked, so a case must be valid JSON members. The empty case
        // shows the defaults: 100 by 100 in the middle.
        app.Boot(SceneOf(fmt::format(R"({{"name": "Box", "components": {{"RectTransform": {{{}}}}}}})", keys)));
        EXPECT_EQ(ScreenEdges("Box"), edges) << keys;
    }
}

TEST(RectTransform, OfATemplateSettlesUnderItsNewParentAndKeepsAPositionThatCodeSets) {
    TestApp app;
    app.Write("templates/bar.json", R"({"name": "Bar", "components": {
        "RectTransform": {"anchor": "bottomRight", "sizeDelta": [100, 20]}, "Slider": {"fillRect": "#Fill", "value": 0.5}},
        "children": [{"name": "Fill", "components": {"RectTransform": {"anchor": "stretch"}}}]})");
    app.options.size = {2560, 1440};
    app.Boot(SceneOf(""));
    GameObject& bar = Instantiate(*Content::Load<GameObject>("templates/bar"));
    bar.GetTransform().SetParent(Find("Canvas").GetTransform(), false);
    // The picture is twice 1280 by 720, so the bar of 100 by 20 covers 200 by 40 pixels in the
    // bottom right corner. At a value of 0.5 the fill takes its left half, 2360 to 2460.
    EXPECT_THAT(ScreenEdges("Fill"), ElementsAre(2360, 0, 2460, 40));

    bar.GetTransform().SetPosition({2000, 100, 0});
    bar.GetComponent<Slider>()->SetNormalizedValue(7);
    // The position is in pixels and the anchored position in canvas units, measured from the
    // bottom right corner: (2000 - 2560) / 2 = -280 and 100 / 2 = 50.
    EXPECT_EQ(RectTransformOf(bar).AnchoredPosition(), Vec2(-280, 50));
    Display::Current().Resize({1280, 720});
    app.Step();
    // At scale 1 the same anchored position puts the bar's right edge at 1280 - 280 = 1000. The
    // fill spans the whole bar because the value of 7 was clamped to 1.
    EXPECT_THAT(ScreenEdges("Fill"), ElementsAre(900, 50, 1000, 70));
}

// Against 1280 by 720, a picture of 640 by 1440 has half the width and twice the height. Expand
// takes the smaller ratio, 0.5, and Shrink the larger, 2. An even match averages their logarithms,
// -1 and 1 to base 2, which gives 1.
TEST(CanvasScaler, ScalesByItsMatchMode) {
    const std::pair<const char*, float> cases[] = {
        {R"({"screenMatchMode": "Expand"})", 0.5f},
        {R"({"screenMatchMode": "Shrink"})", 2},
        {R"({"screenMatchMode": "MatchWidthOrHeight", "matchWidthOrHeight": 0.5})", 1},
        {R"({"enabled": false})", 1}};
    TestApp app;
    app.options.size = {640, 1440};
    for (const auto& [scaler, scale] : cases) {
        app.Boot("[" + CanvasOf("", "{}", scaler) + "]");
        // Width in canvas units is pixels over scale, so Expand gives 640 / 0.5 = 1280. The canvas
        // must still cover the same pixels whatever the scale.
        EXPECT_FLOAT_EQ(Find<RectTransform>("Canvas").GetRect().width, 640 / scale) << scaler;
        EXPECT_THAT(ScreenEdges("Canvas"), ElementsAre(0, 0, 640, 1440)) << scaler;
    }
}

TEST(Canvas, StaysInFrontOfItsCamera) {
    TestApp app;
    app.Boot(R"([{"name": "Eye", "components": {"Camera": {}}},)" +
             CanvasOf(R"({"name": "Box", "components": {"RectTransform": {"anchor": "topRight"}}})",
                      R"({"renderMode": "ScreenSpaceCamera", "worldCamera": "#Eye", "planeDistance": 3})") +
             "]");
    const Camera& camera = Find<Camera>("Eye");
    // A turned and shifted camera makes sure that the canvas follows it in all axes, which a
    // camera at the origin would not show.
    camera.GetTransform().SetPositionAndRotation({5, 2, -7}, Euler(20, 130, 0));
    app.Step();

    const RectTransform& box = Find<RectTransform>("Box");
    EXPECT_NEAR(camera.WorldToScreenPoint(box.Position()).z, 3, 1e-3f);
    EXPECT_THAT(ScreenEdges("Box"), ElementsAre(1180, 620, 1280, 720));
    // The local point is measured from the pivot, here the top right corner: 1250 - 1280 = -30 and
    // 700 - 720 = -20.
    EXPECT_LT(glm::distance(*ScreenPointToLocalPointInRectangle(box, {1250, 700}, &camera), Vec2(-30, -20)), 0.1f);
    // Ten pixels to the left of the box's edge at 1180.
    EXPECT_FALSE(RectangleContainsScreenPoint(box, {1170, 700}, &camera));
}

TEST(LayoutGroup, LinesUpTheActiveChildrenAndFitsAroundThem) {
    TestApp app;
    app.Boot(SceneOf(R"({"name": "Row", "components": {"RectTransform": {"anchor": "bottomLeft"},
                                                       "HorizontalLayoutGroup": {"spacing": 10, "padding": 5}},
        "children": [{"name": "A", "components": {"RectTransform": {"sizeDelta": 40}}},
                     {"name": "B", "components": {"RectTransform": {"anchor": "topRight", "sizeDelta": 20}}}]})"));
    // The width is 5 + 40 + 10 + 20 + 5 = 80. The height stays at the default 100, as a horizontal
    // group fits its width alone.
    EXPECT_THAT(ScreenEdges("Row"), ElementsAre(0, 0, 80, 100));
    // B starts after the padding, A and one gap: 5 + 40 + 10 = 55. Across the row it keeps its own
    // anchor, so it touches the top without padding.
    EXPECT_THAT(ScreenEdges("B"), ElementsAre(55, 80, 75, 100));
    Find("A").SetActive(false);
    app.Step();
    // An inactive child takes neither room nor a gap, so B moves up to the padding.
    EXPECT_THAT(ScreenEdges("B"), ElementsAre(5, 80, 25, 100));
}

class LabelTest : public testing::Test {
protected:
    void SetUp() override {
        app.Boot(
            SceneOf(R"({"name": "Text", "components": {"RectTransform": {"sizeDelta": [130, 40]}, "Label": {}}})"));
        label = Find<Label>("Text");
    }

    // Returns the characters that were given a glyph, in order. Spaces get none, so they are
    // absent from the expected strings.
    std::u32string Shown(std::string_view text) {
        label->SetText(text);
        std::u32string shown;
        for (const PlacedGlyph& glyph : label->Layout().glyphs) shown += glyph.character;
        return shown;
    }

    TestApp app;
    Ref<Label> label;
};

TEST_F(LabelTest, ReadsKnownTagsAndShowsTheRest) {
    // Closing tags are swallowed even when nothing was opened, while an unknown tag and a colour
    // that cannot be read stay visible as text.
    EXPECT_EQ(Shown("1<2 <i><color=x></b></color>"), U"1<2<i><color=x>");
    // The stray byte and the sequence cut short each become one replacement character.
    EXPECT_EQ(Shown("×\xff\xe2\x82"), U"×\uFFFD\uFFFD");
    // This has to be an ASSERT, since the lines below index four glyphs.
    ASSERT_EQ(Shown("<color=#ff0000>a<b><color=blue>b</color></b>c</color>d"), U"abcd");
    const std::vector<PlacedGlyph>& glyphs = label->Layout().glyphs;
    EXPECT_TRUE(glyphs[1].bold && !glyphs[2].bold);
    EXPECT_EQ(glyphs[1].color, Colors::Blue);
    // Closing the inner colour brings back the outer one. After the last closing tag the glyph has
    // no colour of its own.
    EXPECT_EQ(glyphs[2].color, Colors::Red);
    EXPECT_FALSE(glyphs[3].color);
}

TEST_F(LabelTest, WrapsOrShrinksToItsRectangle) {
    EXPECT_EQ(Shown("three short words"), U"threeshortwords");
    EXPECT_GT(label->Layout().size.x, 130);
    label->wrap = true;
    EXPECT_EQ(label->Layout().lineCount, 3);
    // A word wider than the rectangle is broken between letters, and none of them is lost.
    EXPECT_EQ(Shown("WWWWWWWWWWWW").size(), 12);
    EXPECT_LE(label->Layout().size.x, 130);

    // Wrapping is still on, yet shrinking wins and keeps the text on one line that nearly fills
    // the width of 130.
    label->shrinkToFit = true;
    EXPECT_EQ(label->Layout().lineCount, 1);
    EXPECT_NEAR(label->Layout().size.x, 126, 4);
}

TEST(Sprite, RefusesWhatWouldBeDrawnWrongly) {
    TestApp app;
    app.Boot();
    int index = 0;
    // The last picture is 8 units wide, too small for a border of 5 on both sides, which needs 10.
    for (const char* svg : {"", "<svg/>", "<svg width=", R"(<svg viewBox="0 0 8 8"><text>A</text></svg>)",
                            R"(<svg viewBox="0 0 8 8" data-border="5"/>)"}) {
        // A new name for each case keeps a load from being answered by an earlier one.
        app.Write(fmt::format("bad{}.svg", ++index), svg);
        EXPECT_THROW(Content::Load<Sprite>(fmt::format("bad{}", index)), ContentError) << svg;
    }
}

}  // namespace
}  // namespace Engine
