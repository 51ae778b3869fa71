/*
 * Checks the camera's mapping between world, viewport and screen, its frustum planes, the choice
 * of the main camera, and the switch of render pipeline assets. Each test boots a small app,
 * mostly from a scene in JSON, and asks the camera or the pipeline for numbers, without looking at
 * a drawn picture. The expected values follow from a field of view of 90 degrees, which sees one
 * metre up and down for each metre ahead.
 */
#include "engine/render/camera.h"

#include <fmt/core.h>

#include "engine/render/render_pipeline.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;

/// Stands at (1, 2, 3) and looks along +X, at a screen of 200 by 100.
struct CameraTest : testing::Test {
    CameraTest() {
        // The size has to be set before Boot. Side comes first in the scene but is not main, and
        // Eye's scale of 3 must not affect its projection.
        app.options.size = {200, 100};
        app.Boot(R"([{"name": "Side", "components": {"Camera": {"isMain": false}}},
                     {"name": "Eye", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 3,
                      "components": {"Camera": {"fieldOfView": 90, "nearClipPlane": 1, "farClipPlane": 50}}}])");
    }

    Testing::TestApp app;
};

TEST_F(CameraTest, ProjectsPointsAndBack) {
    const Camera& camera = *Camera::Main();
    const struct {
        // The z of a screen point is the depth along the view. At depth 10 the view reaches 10 up
        // and 20 to the right, which is -Z here, so (11, 12, -17) lands on the corner (200, 100).
        // The third point lies behind the camera: its depth is -10, and dividing by it mirrors the
        // point to (50, 25).
        Vec3 world, screen;
    } cases[] = {{{11, 2, 3}, {100, 50, 10}}, {{11, 12, -17}, {200, 100, 10}}, {{-9, 7, -7}, {50, 25, -10}}};
    for (const auto& [world, screen] : cases) {
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(world), screen), 1e-3f) << screen.x;
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f) << screen.x;
    }
    // The camera's own place has depth 0, where a plain division would give infinity or NaN.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 2, 3})));

    const Ray ray = camera.ScreenPointToRay({200, 100});
    // The ray starts on the near plane, one metre ahead: one up and two to the right of the
    // centre.
    EXPECT_LT(glm::distance(ray.origin, Vec3(2, 3, 1)), 1e-4f);
    EXPECT_LT(glm::distance(ray.direction, Normalized(Vec3(1, 1, -2))), 1e-4f);
}

TEST_F(CameraTest, EachPlaneCutsOffItsOwnSide) {
    const Camera& camera = *Camera::Main();
    // In the order of the planes: left, right, bottom, top, near, far. Each point is past one
    // plane and within the other five.
    const Vec3 justOutside[] = {{-0.01f, 0.5f, 9}, {1.01f, 0.5f, 9},   {0.5f, -0.01f, 9},
                                {0.5f, 1.01f, 9},  {0.5f, 0.5f, 0.9f}, {0.5f, 0.5f, 50.1f}};
    for (int side = 0; side < 6; ++side) {
        const Vec3 point = camera.ViewportToWorldPoint(justOutside[side]);
        for (int plane = 0; plane < 6; ++plane) {
            EXPECT_EQ(camera.FrustumPlanes()[plane].SignedDistance(point) < 0, plane == side) << side << " " << plane;
        }
        // A box around the point reaches back across the plane, so it still counts as in view.
        EXPECT_TRUE(TestPlanesAABB(camera.FrustumPlanes(), {point, Vec3(0.5f)}));
    }
}

TEST(CameraView, HeldUprightItSeesAsFarToEachSideAsHeldSideways) {
    const struct {
        Vec2i size;
        bool keepsWidth;
        // Upright at 100 by 200, keeping the width means half a width of 2, as at 200 by 100, and
        // so half a height of 2 * 200 / 100 = 4. Without it the height stays 1 and the width
        // shrinks to 0.5.
        Vec2 half;  // of the view, one metre ahead
    } cases[] = {{{200, 100}, true, {2, 1}},
                 {{100, 200}, true, {2, 4}},
                 {{100, 100}, true, {1, 1}},
                 {{100, 200}, false, {0.5f, 1}},
                 {{200, 100}, false, {2, 1}}};
    for (const auto& [size, keepsWidth, half] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (keepsWidth ? ", keeping the width" : ""));
        Testing::TestApp app;
        app.options.size = size;
        app.Boot(fmt::format(
            R"([{{"name": "Eye", "components": {{"Camera": {{"fieldOfView": 90, "uprightKeepsWidth": {}}}}}}}])",
            keepsWidth));
        const Camera& camera = *Camera::Main();
        EXPECT_LT(glm::distance(camera.HalfViewSize(), half), 1e-4f);
        // The corner of the screen is where the view reaches.
        const Ray corner = camera.ScreenPointToRay(Vec2(size));
        // Dividing by z brings the direction to one metre ahead, where half is measured.
        EXPECT_LT(glm::distance(corner.direction / corner.direction.z, Vec3(half, 1)), 1e-4f);
    }
}

TEST_F(CameraTest, OnlyAnEnabledMainCameraIsMain) {
    EXPECT_EQ(Camera::Main()->GetName(), "Eye");
    // Side is still enabled, but it must not step in, as it is not marked main.
    Find("Eye").SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST(RenderPipeline, ACopyCanBeMadeActiveHeadless) {
    Testing::TestApp app;
    app.Boot();
    const Ref<RenderPipelineAsset> original = RenderPipeline::AssetOfQualityLevel(0);
    EXPECT_EQ(RenderPipeline::Active(), original);
    EXPECT_FALSE(RenderPipeline::AssetOfQualityLevel(7));

    RenderPipelineAsset& copy = Content::Copy(*original);
    // Changes the copy alone; the last check shows that the original keeps its 4 samples.
    copy.msaaSampleCount = 1;
    RenderPipeline::SetActive(copy);
    EXPECT_EQ(RenderPipeline::Active()->msaaSampleCount, 1);
    EXPECT_EQ(original->msaaSampleCount, 4);
}

}  // namespace
}  // namespace Engine
