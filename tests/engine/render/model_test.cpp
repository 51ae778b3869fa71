#include "engine/render/body_renderer.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;
using testing::HasSubstr;

void ExpectBounds(const Bounds& bounds, Vec3 min, Vec3 max, float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(bounds.Min(), min) + glm::distance(bounds.Max(), max), tolerance);
}

struct ModelTest : testing::Test {
    ModelTest() { app.Boot(); }

    /// The files are named "m0", "m1" and so on.
    Model& Load(std::string_view parts) {
        const std::string name = fmt::format("m{}", files++);
        app.Write(name + ".json", fmt::format(R"({{"type": "Model", "parts": [{}]}})", parts));
        return *Content::Load<Model>(name);
    }

    Testing::TestApp app;
    int files = 0;
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    const struct {
        const char* part;
        size_t triangles;
        float volume;
    } cases[] = {
        {R"({"size": [1, 2, 3]})", 12, 6},
        {R"({"size": 2, "bevel": 0.001})", 44, 8},
        {R"({"shape": "Wedge", "size": 2})", 8, 4},
        {R"({"size": 3, "taper": 0, "shift": [4, 0]})", 6, 9},
        {R"({"shape": "Cylinder", "size": 2, "segments": 4})", 12, 4},
        {R"({"shape": "Cone", "size": [2, 3, 2], "segments": 4})", 6, 2},
        {R"({"shape": "Sphere", "size": 2, "segments": 4})", 8, 4 / 3.0f},
        {R"({"position": [2, 0, 0], "rotation": [10, 20, 30], "mirror": true})", 24, 2},
    };
    for (const auto& [part, triangles, volume] : cases) {
        SCOPED_TRACE(part);
        const Model& model = Load(part);
        EXPECT_EQ(model.TriangleCount(), triangles);
        const Mesh& mesh = model.Pieces()[0].mesh;
        float enclosed = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
            const Vec3 a = corner(0).position;
            const Vec3 area = glm::cross(corner(1).position - a, corner(2).position - a);
            enclosed += glm::dot(a + 5.0f, area) / 6;
            EXPECT_GT(glm::dot(glm::normalize(area), corner(0).normal), 0.99f);
        }
        EXPECT_NEAR(enclosed, volume, 0.01f);
    }
}

TEST_F(ModelTest, GroupsRepeatsAndIncludesPlaceTheirCopies) {
    const Model& wall = Load(R"({"position": [10, 0, 0], "size": 2, "tinted": true, "shade": 0, "vary": 0, "parts": [
        {"base": [0, 0, 0], "repeat": [{"count": 3, "offset": [2, 0, 0]}, {"count": 2, "offset": [0, 2, 0]}]}]})");
    EXPECT_EQ(wall.VertexPositions().size(), 6 * 8u);
    ExpectBounds(wall.Pieces()[0].bounds, {9, 0, -1}, {19, 6, 1});

    const Model& turned = Load(R"({"model": "m0", "rotation": [0, 90, 0], "color": "#ff0000"})");
    ExpectBounds(turned.Pieces()[0].bounds, {-1, 0, -19}, {1, 6, -9});
    EXPECT_EQ(turned.Pieces()[0].mesh.vertices[0].color, Colors::Red);
}

TEST_F(ModelTest, AMeshIsBoundedSquareBySquareByWhereItsTrianglesLie) {
    // Two boxes 20 m apart, the second across a line of the grid, and a long bar whose centre lies in the first.
    const Model& model = Load(R"({"position": [1, 0, 1]}, {"position": [-21, 0, 8]}, {"size": [6, 0.2, 0.2],
                                   "position": [4, 3, 1]})");
    Mesh mesh;
    for (const Model::Piece& piece : model.Pieces()) mesh.Append(piece.mesh, Mat4(1));
    const std::vector<Bounds> squares = mesh.ComputeBoundsBySquare(8);
    ASSERT_EQ(squares.size(), 3u) << "the centres of the second box's faces lie on both sides of z = 8";
    ExpectBounds(squares[0], {-21.5f, -0.5f, 7.5f}, {-20.5f, 0.5f, 7.5f});
    ExpectBounds(squares[1], {-21.5f, -0.5f, 7.5f}, {-20.5f, 0.5f, 8.5f});
    ExpectBounds(squares[2], {0.5f, -0.5f, 0.5f}, {7, 3.1f, 1.5f});
}

TEST_F(ModelTest, MistakesAreErrors) {
    Load(R"({"bone": "Head"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"model": "m1"})", "includes itself"},
        {R"({"model": "m0", "only": "Tail"})", "Tail"},
        {R"({"segments": 2})", "segments"},
        {R"({"repeat": {"count": 0}})", "count"},
        {R"({"repeat": {"ofset": [1, 0, 0]}})", "ofset"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Load(mistake.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
    }
}

/// A body's bounds hold every pose its bones can take, so turning them leaves the bounds as they are.
TEST(BodyRenderer, BoundsHoldEveryPoseOfTheBones) {
    Testing::TestApp app;
    app.Boot(R"([{"name": "Body", "position": [0, 0, 5],
        "components": {"BodyRenderer": {"model": {"parts": [{"bone": "LeftArm", "position": [-1, 0, 0], "mirror": true}]}}},
        "children": [{"name": "LeftArm", "position": [-1, 0, 0]}, {"name": "RightArm", "position": [1, 0, 0]}]}])");
    const Renderer& body = Find<Renderer>("Body");
    const auto expectShownWithin = [&](const Bounds& box) {
        for (size_t i = 0; i < body.GetModel()->Pieces().size(); ++i) {
            const Mat4* toWorld = body.PieceToWorld(i);
            if (!toWorld) continue;
            const Bounds piece = body.GetModel()->Pieces()[i].bounds.Transformed(*toWorld);
            EXPECT_TRUE(box.Contains(piece.Min()) && box.Contains(piece.Max())) << "piece " << i;
        }
    };
    // Each cube's far corner is 1 + 1 + 0.87 m from the body's origin, whichever way the arm turns, and the arm may
    // sway a tenth and 2 cm further out (1.12 m) before the bounds are measured again.
    const Bounds still = body.GetBounds();
    ExpectBounds(still, {-2.99f, -2.99f, 2.01f}, {2.99f, 2.99f, 7.99f}, 1e-2f);
    Transform& left = Find("LeftArm").GetTransform();
    Transform& right = Find("RightArm").GetTransform();
    for (const Vec3& angles : {Vec3(0, 0, 90), Vec3(45, 30, 0), Vec3(0, 180, 135)}) {
        left.SetLocalRotation(Euler(angles));
        right.SetLocalRotation(Euler(-angles));
        const Bounds turned = body.GetBounds();
        EXPECT_EQ(turned.center, still.center);
        EXPECT_EQ(turned.extents, still.extents);
        expectShownWithin(turned);
    }

    // The body carries them; a bone moved further out and a larger scale take the bounds with them. A bone moved out
    // to 4 m may sway out to 4.42 before the bounds are measured again: its cube reaches 4.42 + 1.87 m.
    Find("Body").GetTransform().SetPosition({3, 0, 5});
    EXPECT_EQ(body.GetBounds().center, Vec3(3, 0, 5));
    left.SetLocalPosition({-4, 0, 0});
    expectShownWithin(body.GetBounds());
    ExpectBounds(body.GetBounds(), {-3.29f, -6.29f, -1.29f}, {9.29f, 6.29f, 11.29f}, 1e-2f);
    left.SetLocalPosition({-4.4f, 0, 0});
    left.SetLocalPosition({-2, 0, 0});
    ExpectBounds(body.GetBounds(), {-3.29f, -6.29f, -1.29f}, {9.29f, 6.29f, 11.29f}, 1e-2f);
    // The larger arm's cube reaches 1.12 + 4 * 1.87 m.
    right.SetLocalScale(Vec3(4));
    expectShownWithin(body.GetBounds());
    ExpectBounds(body.GetBounds(), {-5.59f, -8.59f, -3.59f}, {11.59f, 8.59f, 13.59f}, 1e-2f);

    // A bone taken out of the body is followed where it goes; a hidden one is left out.
    left.SetLocalScale(Vec3(0));
    right.SetParent(nullptr);
    right.SetLocalPose({0, 10, 0}, Quat(), Vec3(1));
    ExpectBounds(body.GetBounds(), {0.5f, 9.5f, -0.5f}, {1.5f, 10.5f, 0.5f});
    right.SetParent(Find("Body").GetTransform());
    expectShownWithin(body.GetBounds());
    EXPECT_LT(body.GetBounds().extents.y, 20.0f);

    Destroy(right.GetGameObject());
    app.Step();
    expectShownWithin(body.GetBounds());
    EXPECT_TRUE(body.GetBounds().Contains({3, 0, 5}));
}

}  // namespace
}  // namespace Engine
