// The look drag and the camera that follows it.
#include "engine/render/camera.h"

#include "game/arena.h"
#include "game/character/tps_camera.h"
#include "support/fingers.h"

namespace Game {
namespace {

using Engine::Vec2;

// Reads the camera's own state in degrees, not the view's transform. Without such a component in
// the world the result is 0, which neither limit in the tests below would accept.
float Pitch() {
    float pitch = 0;
    Testing::Level().GetWorld().Q().For<Game::TPSCameraComp>(
        [&](Game::TPSCameraComp& camera) { pitch = camera.rotation.x; });
    return pitch;
}

TEST(Camera, HowEverFarTheDragTheViewStopsShortOfStraightUpOrDown) {
    Testing::GameApp app;
    Testing::Arena().Boot(app);
    app.Step();
    Testing::Finger finger{app};
    // Each stroke is more than 60 degrees of look, on the right half and clear of the buttons.
    const struct {
        const char* way;
        float fromY, toY, pitch;
    } strokes[] = {{"up", 200, 600, -80}, {"down", 600, 200, 80}};
    for (const auto& [way, fromY, toY, pitch] : strokes) {
        SCOPED_TRACE(way);
        // Four strokes of more than 60 degrees make over 240, while the way from one limit to the
        // other is 160. The second direction therefore reaches its limit although it starts from
        // the opposite one.
        for (int stroke = 0; stroke < 4; ++stroke) {
            finger.Press({1000, fromY});
            finger.DragTo({1000, toY}, 8);
            finger.Release();
        }
        app.Step(30);
        EXPECT_FLOAT_EQ(Pitch(), pitch);
        const Engine::Transform& view = Engine::Camera::Main()->GetTransform();
        // At 80 degrees the up vector's y is cos 80, about 0.17. It would turn negative if the
        // view went over the top.
        EXPECT_GT(view.Up().y, 0.1f) << "the view turned over";
        // The arcsine of the forward vector's y is the angle above the horizon, so it has the
        // opposite sign of the pitch.
        EXPECT_NEAR(glm::degrees(std::asin(view.Forward().y)), -pitch, 1);
    }
}

TEST(Camera, HeldUprightTheSoldierSeesAsFarToEachSideAsHeldSideways) {
    for (const Engine::Vec2i& sideways : {Engine::Vec2i(1280, 720), Engine::Vec2i(2340, 1080)}) {
        SCOPED_TRACE(testing::Message() << sideways.x << "x" << sideways.y);
        // Where the left and right edges of the picture held sideways lie, 15 m from the camera.
        std::vector<Engine::Vec3> edges;
        // The sideways size has to come first: its pass fills the edges and the upright pass
        // checks them. Both passes use a new app with the same seed, so that the two views can be
        // compared.
        for (const Engine::Vec2i& size : {sideways, Engine::Vec2i(sideways.y, sideways.x)}) {
            Testing::GameApp app;
            app.options.size = size;
            app.options.seed = 1;
            app.BootScene("Level02Scene");
            app.Step(2);
            const Engine::Camera& camera = *Engine::Camera::Main();
            if (edges.empty()) {
                // One hundredth inside the picture on either side, at half its height. The points
                // are kept in world space and so can be used after this app is gone.
                for (const float x : {0.01f, 0.99f}) edges.push_back(camera.ViewportToWorldPoint({x, 0.5f, 15}));
                continue;
            }
            for (const Engine::Vec3& edge : edges) {
                const Engine::Vec3 seen = camera.WorldToViewportPoint(edge);
                EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                    << "held upright, it is at " << seen.x;
            }
        }
    }
}

}  // namespace
}  // namespace Game
