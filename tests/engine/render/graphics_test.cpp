#include "engine/render/graphics.h"

#include "engine/base/files.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/gl.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/renderer.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;

struct Marker : Behaviour {
    void OnDrawGizmos() override {
        Gizmos::SetColor(Colors::Green);
        Gizmos::SetMatrix(GetTransform().LocalToWorld());
        Gizmos::DrawCube({}, Vec3(1));
    }
};

/// A white floor under a red sun from +X and a blue sky light, so that each channel tells of one light.
struct GraphicsTest : testing::Test {
    void Boot(std::string_view objects, Vec2i size = {240, 160}) {
        app.options.size = size;
        app.Boot(std::string(R"([
            {"position": [0, 5, -8], "rotation": [20, 0, 0], "components": {"Camera": {}, "Lighting": {
                "sunElevation": 45, "sunAzimuth": 90, "sunColor": "#ff0000", "skyLight": "#000080",
                "groundLight": "#000080", "zenithColor": "#00ffff", "horizonColor": "#00ff00", "fogEnd": 60}}},
            {"components": {"MeshRenderer": {"isStatic": true, "model": {"parts": [{"shape": "Quad", "size": 300}]}}}},)")
                     .append(objects)
                     .append("]"));
        app.Step();
    }

    /// Which of red, green and blue are clearly there, as in "r-b".
    std::string LightAt(Vec3 world) {
        const Color seen = app.App().TakeScreenshot().At(Vec2(Camera::Main()->WorldToScreenPoint(world)));
        return {seen.r > 0.3f ? 'r' : '-', seen.g > 0.3f ? 'g' : '-', seen.b > 0.3f ? 'b' : '-'};
    }

    Testing::TestApp app{Types<Marker>()};
};

TEST_F(GraphicsTest, ShowsSunShadowLampsFogAndSkyMultisampledSteppedOrSmoothed) {
    // The small box beside the lamp is lit at its corners, the floor at each pixel.
    Boot(R"({"position": [0, 2, 0], "components": {"MeshRenderer": {"model": {"parts": [{}]}}}},
            {"position": [4, 0.5, 1.5], "components": {"MeshRenderer": {"model": {"parts": [{}]}}}},
            {"position": [4, 1, 0], "components": {"PointLight": {"color": "#00ff00", "range": 3}}})");
    const struct {
        int samples;
        bool smoothed;
    } cases[] = {{4, false}, {1, false}, {1000, false}, {4, true}};
    for (const auto& [samples, smoothed] : cases) {
        SCOPED_TRACE(testing::Message() << samples << " samples, smoothed " << smoothed);
        RenderPipeline::Active()->msaaSampleCount = samples;
        RenderPipeline::Active()->smoothOnProcessor = smoothed;
        EXPECT_EQ(LightAt({0, 0, -1}), "r-b") << "sunlit";
        EXPECT_EQ(LightAt({-2, 0, 0}), "--b") << "in the box's shadow";
        EXPECT_EQ(LightAt({4, 0, 0}), "rgb") << "under the lamp";
        EXPECT_EQ(LightAt({4, 0.5f, 1}), "-gb") << "a small box's side that faces the lamp and not the sun";
        EXPECT_EQ(LightAt({0, 0, 100}), "-g-") << "in the fog";
        EXPECT_EQ(LightAt({0, 20, 100}), "-gb") << "the sky";
    }
}

/// How far `picture` lies from `truth`, over all channels of the pixels where `other` differs from `truth`.
int64_t DifferenceWhere(const Picture& picture, const Picture& truth, const Picture& other) {
    int64_t sum = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        if (other.pixels[i] == truth.pixels[i]) continue;
        for (int channel = 0; channel < 3; ++channel)
            sum += std::abs(picture.pixels[i][channel] - truth.pixels[i][channel]);
    }
    return sum;
}

/// Whether the pixel and its eight neighbours are all of one colour.
bool OnAFlatFace(const Picture& picture, Vec2i pixel) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            if (picture.At(pixel + Vec2i(x, y)) != picture.At(pixel)) return false;
        }
    }
    return true;
}

TEST_F(GraphicsTest, SmoothingBringsSteppedEdgesNearMultisamplingAndLeavesFlatFacesAlone) {
    // A glowing slab, tilted, against the sky and the floor.
    Boot(
        R"({"position": [0, 4, 2], "rotation": [30, 0, 20], "components": {"MeshRenderer": {"castShadows": false, "model": {"parts": [
        {"size": [6, 2.5, 0.2], "color": "#ffffff", "glow": 1}]}}}})");
    const auto take = [&](int samples, bool smoothed) {
        RenderPipeline::Active()->msaaSampleCount = samples;
        RenderPipeline::Active()->smoothOnProcessor = smoothed;
        return app.App().TakeScreenshot();
    };
    const Picture sampled = take(4, false);
    const Picture stepped = take(1, false);
    const Picture smoothed = take(4, true);
    if (!Gl::DrawsOnProcessor()) GTEST_SKIP() << "a GPU multisamples";

    // On the pixels that an edge crosses, the blend comes near to what the samples measure of the edge there.
    EXPECT_LT(DifferenceWhere(smoothed, sampled, stepped), DifferenceWhere(stepped, sampled, stepped) * 3 / 4);
    int flat = 0;
    for (int y = 1; y + 1 < stepped.size.y; ++y) {
        for (int x = 1; x + 1 < stepped.size.x; ++x) {
            if (!OnAFlatFace(stepped, {x, y})) continue;
            ++flat;
            ASSERT_EQ(smoothed.At({x, y}), stepped.At({x, y})) << x << ", " << y;
        }
    }
    EXPECT_GT(flat, stepped.size.x * stepped.size.y / 4);
}

/// The smoothing worked out on the processor, from the frame drawn with one sample: the brightness of the four
/// corners of each pixel, the way along the edge, and the mean of two points on it, all by the linear filter.
Picture SmoothedByHand(const Picture& frame) {
    const auto texel = [&](int x, int y) {
        const Color color = frame.At({std::clamp(x, 0, frame.size.x - 1), std::clamp(y, 0, frame.size.y - 1)});
        return Vec3(color.r, color.g, color.b);
    };
    const auto filtered = [&](Vec2 place) {  // in pixels, from the frame's corner
        const Vec2 from = place - 0.5f, low = glm::floor(from), share = from - low;
        const int x = static_cast<int>(low.x), y = static_cast<int>(low.y);
        return glm::mix(glm::mix(texel(x, y), texel(x + 1, y), share.x),
                        glm::mix(texel(x, y + 1), texel(x + 1, y + 1), share.x), share.y);
    };
    const auto luma = [&](Vec2 place) { return glm::dot(filtered(place), Vec3(0.299f, 0.587f, 0.114f)); };
    Picture smoothed = frame;
    for (int y = 0; y < frame.size.y; ++y) {
        for (int x = 0; x < frame.size.x; ++x) {
            const Vec2 place(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float northWest = luma(place + Vec2(-0.5f, 0.5f)), northEast = luma(place + Vec2(0.5f, 0.5f));
            const float southWest = luma(place + Vec2(-0.5f, -0.5f)), southEast = luma(place + Vec2(0.5f, -0.5f));
            Vec2 way(northWest + northEast - southWest - southEast, northWest + southWest - northEast - southEast);
            const float damp = std::max((northWest + northEast + southWest + southEast) / 32, 1.0f / 128);
            way = glm::clamp(way / (std::min(std::abs(way.x), std::abs(way.y)) + damp), -8.0f, 8.0f) / 6.0f;
            const Vec3 mean = (filtered(place - way) + filtered(place + way)) * 0.5f;
            auto& pixel = smoothed.pixels[static_cast<size_t>(y) * frame.size.x + x];
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<uint8_t>(std::lround(std::clamp(mean[channel], 0.0f, 1.0f) * 255));
            }
        }
    }
    return smoothed;
}

TEST_F(GraphicsTest, SmoothingBlendsEachPixelAlongItsEdgeOutToTheFramesBorders) {
    // A frame of odd size, so that squares of two by two pixels stand over its edges; a tilted slab and a box, whose
    // edges run at many angles, across the floor, the sky and the frame's borders.
    Boot(
        R"({"position": [0, 4, 2], "rotation": [30, 0, 20], "components": {"MeshRenderer": {"castShadows": false, "model": {"parts": [
        {"size": [16, 2.5, 0.2], "color": "#ffffff", "glow": 1}]}}}},
        {"position": [-3, 1, -2], "rotation": [0, 35, 0], "components": {"MeshRenderer": {"model": {"parts": [
        {"size": [1.5, 2, 1.5], "color": "#c04030"}]}}}})",
        {241, 161});
    RenderPipeline::Active()->msaaSampleCount = 1;
    RenderPipeline::Active()->smoothOnProcessor = false;
    const Picture stepped = app.App().TakeScreenshot();
    RenderPipeline::Active()->smoothOnProcessor = true;
    const Picture smoothed = app.App().TakeScreenshot();
    if (!Gl::DrawsOnProcessor()) GTEST_SKIP() << "a GPU multisamples";

    // The driver filters with weights of eight bits, and rounds.
    const Picture byHand = SmoothedByHand(stepped);
    int changed = 0;
    for (size_t i = 0; i < smoothed.pixels.size(); ++i) {
        changed += smoothed.pixels[i] != stepped.pixels[i];
        for (int channel = 0; channel < 3; ++channel) {
            ASSERT_LE(std::abs(smoothed.pixels[i][channel] - byHand.pixels[i][channel]), 2)
                << "pixel " << i % smoothed.size.x << ", " << i / smoothed.size.x;
        }
    }
    EXPECT_GT(changed, 500) << "edges are smoothed";
}

TEST_F(GraphicsTest, WhatStandsOutOfViewCastsItsShadowIntoIt) {
    // A tower far to the right, toward the sun, and one as far to the left, whose shadow falls away from the view.
    Boot(R"({"position": [15, 5, 4], "scale": [1, 10, 1], "components": {"MeshRenderer": {"model": {"parts": [{}]}}}},
            {"position": [-15, 5, 4], "scale": [1, 10, 1], "components": {"MeshRenderer": {"model": {"parts": [{}]}}}})");
    ASSERT_GT(Camera::Main()->WorldToViewportPoint({14.5f, 10, 4}).x, 1) << "the tower stands out of view";
    EXPECT_EQ(LightAt({6, 0, 4}), "--b") << "in the tower's shadow";
    EXPECT_EQ(LightAt({6, 0, 1}), "r-b") << "beside it";
}

TEST_F(GraphicsTest, TheEightNearestLampsInViewShineEachOnItsOwnPlace) {
    // Nine on a grid over the floor, the one at the back right farthest from the camera.
    const std::vector<Vec3> places = {{-3, 1, 0}, {0, 1, 0},  {3, 1, 0}, {-3, 1, 3}, {0, 1, 3},
                                      {3, 1, 3},  {-3, 1, 6}, {0, 1, 6}, {3, 1, 7}};
    std::string lamps;
    for (const Vec3& place : places) {
        lamps += fmt::format(
            R"({{"position": [{}, {}, {}], "components": {{"PointLight": {{"color": "#00ff00", "range": 2}}}}}},)",
            place.x, place.y, place.z);
    }
    lamps.pop_back();
    Boot(lamps);
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(LightAt(places[i] - Vec3(0, 1, 0)), i < 8 ? "rgb" : "r-b") << "under lamp " << i;
    }
    EXPECT_EQ(LightAt({1.5f, 0, 1.5f}), "r-b") << "between them";
}

TEST_F(GraphicsTest, ALampLightsThePartOfAWideStaticModelThatItReaches) {
    // One model of two boxes 60 m apart, too wide to be merged with anything else: its box reaches lamps that
    // neither part does.
    Boot(R"({"components": {"MeshRenderer": {"isStatic": true, "model": {"parts": [
                {"position": [0, 0.5, 2]}, {"position": [60, 0.5, 2]}]}}}},
            {"position": [0, 0.5, 0.5], "components": {"PointLight": {"color": "#00ff00", "range": 2}}},
            {"position": [30, 0.5, 0.5], "components": {"PointLight": {"color": "#00ff00", "range": 2}}})");
    EXPECT_EQ(LightAt({0, 0.5f, 1.5f}), "-gb") << "the near box's side that faces the lamp and not the sun";
}

TEST_F(GraphicsTest, AShadowFallsOnThePartOfAWideStaticModelThatTheShadowMapReaches) {
    // One model of two patches of floor 200 m apart: the far one lies beyond the map, the near one in a box's shadow.
    Boot(R"({"position": [0, 2, 0], "components": {"MeshRenderer": {"model": {"parts": [{}]}}}},
            {"components": {"MeshRenderer": {"isStatic": true, "model": {"parts": [
                {"shape": "Quad", "position": [0, 0.01, 0], "size": 10},
                {"shape": "Quad", "position": [0, 0.01, 200], "size": 10}]}}}})");
    EXPECT_EQ(LightAt({-2, 0.01f, 0}), "--b") << "in the box's shadow";
    EXPECT_EQ(LightAt({2, 0.01f, -2}), "r-b") << "beside it";
}

TEST_F(GraphicsTest, ChangesToARendererShowWhetherItIsStaticOrNot) {
    for (const char* isStatic : {"true", "false"}) {
        SCOPED_TRACE(isStatic);
        Boot(fmt::format(R"({{"name": "Sign", "position": [0, 3, 0], "scale": [-1, 1, 1], "components": {{
            "MeshRenderer": {{"isStatic": {}, "tint": "#00ff00", "model": {{"parts": [
                {{"shape": "Quad", "facing": "Back", "tinted": true, "glow": 1}}]}}}}}}}})",
                         isStatic));
        EXPECT_EQ(LightAt({0, 3, 0}), "-g-");

        Find("Sign").GetTransform().SetPosition({2, 3, 0});
        EXPECT_EQ(LightAt({0, 3, 0}), "r-b");
        EXPECT_EQ(LightAt({2, 3, 0}), "-g-");

        Material& flash = Content::Create<Material>();
        flash.emission = Colors::Blue;
        Find<Renderer>("Sign").SetMaterials({flash});
        EXPECT_EQ(LightAt({2, 3, 0}), "-gb");

        Find("Sign").SetActive(false);
        EXPECT_EQ(LightAt({2, 3, 0}), "r-b");
    }
}

TEST_F(GraphicsTest, BlendedThingsCoverOrAddToWhatIsBehindThem) {
    Boot(R"({"position": [-3, 2, 0], "components": {"MeshRenderer": {"materials": [{"mode": "Additive"}],
                "model": {"parts": [{"color": "#00ff00"}]}}}},
            {"position": [0, 2, 0], "components": {"MeshRenderer": {"materials": [{"mode": "Transparent"}],
                "model": {"parts": [{"color": "#00ff0090", "glow": 1}]}}}},
            {"position": [3, 2, 0], "components": {"ParticleSystem": [
                {"burst": 1, "size": 1, "speed": 0, "look": "Disc", "colors": ["#00ff00"]},
                {"burst": 1, "size": 2, "speed": 0, "look": "Disc", "colors": ["#0000ff"], "offset": [0, 0, 0.2]}]}},
            {"name": "Bullet", "position": [-2, 1, -2], "components": {"TrailRenderer": {"widths": [0.5], "colors": ["#00ff00"]}}})");
    Find("Bullet").GetTransform().SetPosition({2, 1, -2});
    app.Step();
    EXPECT_EQ(LightAt({-3, 2, 0}), "rgb");
    EXPECT_EQ(LightAt({0, 2, 0}), "rg-");
    EXPECT_EQ(LightAt({3, 2, 0}), "-g-") << "the nearer particle is on top";
    EXPECT_EQ(LightAt({0, 1, -2}), "rgb");
}

TEST_F(GraphicsTest, GizmosShowInTheEditorOnly) {
    for (const bool editor : {false, true}) {
        app.options.details.isEditor = editor;
        Boot(R"({"position": [2, 1, 0], "components": {"Marker": {}}})");
        EXPECT_EQ(LightAt({2, 1, 0}), editor ? "-g-" : "r-b");
    }
}

TEST_F(GraphicsTest, DrawsGrowWithKindsAndNotWithCopies) {
    app.Write("crate.json", R"({"components": {"MeshRenderer": {"model": {"parts": [{}]}}}})");
    Boot(R"({"template": "crate"})");
    app.App().TakeScreenshot();
    const Graphics::Statistics one = Graphics::Current().LastStatistics();
    for (int i = 0; i < 50; ++i) {
        for (const float z : {5.0f, -20.0f}) Instantiate(*Content::Load<GameObject>("crate"), {i * 0.1f, 0, z}, {});
    }
    app.App().TakeScreenshot();
    EXPECT_EQ(Graphics::Current().LastStatistics().drawCalls, one.drawCalls);
    EXPECT_EQ(Graphics::Current().LastStatistics().triangles, one.triangles + 50 * 12) << "those behind are culled";
}

TEST_F(GraphicsTest, ScreenshotsRepeatFollowTheScreenAndNeedNoCamera) {
    Boot(R"({"components": {"ParticleSystem": {"burst": 50, "radius": 2, "size": 1}}})");
    EXPECT_TRUE(app.App().TakeScreenshot() == app.App().TakeScreenshot());

    Display::Current().Resize({33, 77});
    Camera::Main()->SetEnabled(false);
    EXPECT_EQ(app.App().TakeScreenshot().At({32, 76}), Colors::Black);

    app.App().SaveScreenshot(app.DataFolder() / "shot.png");
    EXPECT_THAT(Files::ReadAll(app.DataFolder() / "shot.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace Engine
