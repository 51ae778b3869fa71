/*
 * Compares casts, batches and overlaps with answers found by other means: depths worked out by
 * hand, a cube intersected face by face, and a plain search through all colliders. Several tests
 * move, hide, scale or reparent objects between two queries, because a query has to see the scene
 * as it is at the call. Random scenes have fixed seeds, so a failure repeats. Each test boots its
 * own TestApp before it creates objects or casts.
 */
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "physics_fixture.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// Starts 10 before the origin, so a near side at depth d is hit at a distance of 10 - d.
const Ray AlongZ{{0, 0, -10}, Axis::Forward};

/// The nearest crossing of a face of the unit cube, found face by face.
float DistanceToCube(const Transform& cube, const RaycastCommand& ray) {
    const Vec3 from = cube.InverseTransformPoint(ray.origin);
    // The direction is not normalized again after the change of space, so distances along it stay
    // in world units. For a cube of size 2 seen from 10 away, from.z is -5 and along.z is 0.5,
    // which gives (-0.5 + 5) / 0.5 = 9.
    const Vec3 along = cube.InverseTransformPoint(ray.origin + ray.direction) - from;
    float nearest = Physics::Unlimited;
    for (int axis = 0; axis < 3; ++axis) {
        // Takes the one face per axis through which the ray would enter. A ray parallel to it
        // divides by zero, and the infinite or NaN result fails the test below.
        const float distance = (std::copysign(0.5f, -along[axis]) - from[axis]) / along[axis];
        const Vec3 point = glm::abs(from + along * distance);
        // From inside the cube the entry faces lie behind, at negative distances, so it counts as
        // a miss just as in the engine's casts. The small excess over 0.5 allows for rounding at
        // edges.
        if (distance >= 0 && std::max({point.x, point.y, point.z}) < 0.50001f) nearest = std::min(nearest, distance);
    }
    return nearest;
}

TEST(Queries, MeasureEveryShapeAtItsScale) {
    // The depths follow from the scale. A box of size 2 at scale -3 reaches 3, as the sign drops
    // out. The sphere takes the largest scale, so its radius is 1.5 and its near side 1 - 1.5 =
    // -0.5. The capsule scaled by [2, 5, 1] takes the larger scale across its axis, which makes
    // its radius 1.
    const struct {
        const char* object;
        float depth;  // of its near side, from the origin
    } cases[] = {
        {R"("scale": [1, 1, -3], "components": {"BoxCollider": {"size": 2}})", 3},
        {R"("rotation": [0, 45, 0], "components": {"BoxCollider": {}})", 0.7071f},
        {R"("scale": [3, 1, 1], "components": {"SphereCollider": {"center": [0, 0, 1]}})", 0.5f},
        {R"("scale": [2, 5, 1], "components": {"CapsuleCollider": {}})", 1},
        {R"("scale": [1, 1, 2], "components": {"CapsuleCollider": {"direction": "Z"}})", 2},
        {R"("rotation": [0, 90, 0], "components": {"CapsuleCollider": {"direction": "X", "height": 3}})", 1.5f},
        {R"("scale": [-1, 1, 2], "components": {"ConvexMeshCollider":
            {"points": [[-1, -1, -1], [1, -1, -1], [0, 1, -1], [0, 0, 1], [0, 0, 0]]}})",
         2},
    };
    TestApp app;
    for (const auto& [object, depth] : cases) {
        SCOPED_TRACE(object);
        app.Boot(fmt::format("[{{{}}}]", object));
        for (const float radius : {0.0f, 0.25f}) {
            const RaycastHit hit = Physics::SphereCast(AlongZ, radius).value();
            // The distance is how far the sphere's centre travels, while the point lies on the
            // surface. At depth 3 and radius 0.25 the distance is 6.75.
            EXPECT_NEAR(hit.distance, 10 - depth - radius, 1e-3f);
            EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, -depth), 1e-3f));
            // The cube turned by 45 degrees is met at its edge, where either face has a normal
            // with z = -0.7071.
            EXPECT_LT(hit.normal.z, -0.7f);
            EXPECT_FALSE(Physics::SphereCast(AlongZ, radius, hit.distance - 0.01f));
            // A cast that starts 0.01 deep in a shape does not report that shape.
            EXPECT_FALSE(Physics::SphereCast({{0, 0, 0.01f - depth - radius}, Axis::Forward}, radius)) << "from inside";
        }
        Ref<Collider> found[1];
        // The centre is 1 in front of the near side, so the two radii fall just over and just
        // under the gap.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, -depth - 1}, 1.01f, found), 1);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, -depth - 1}, 0.99f, found), 0);

        const std::vector<Triangle> triangles = Physics::StaticTriangles(LayerMask::All());
        // Fewer than four triangles cannot enclose a solid.
        EXPECT_GE(triangles.size(), 4u);
        for (const auto& [a, b, c] : triangles) {
            // The winding has to make this normal point outward; otherwise the ray would start on
            // the wrong side. The tolerance is wide because flat triangles cut below a round
            // surface.
            const Vec3 outward = glm::normalize(glm::cross(b - a, c - a));
            EXPECT_NEAR(Physics::Raycast({(a + b + c) / 3.0f + outward, -outward}).value().distance, 1, 0.15f);
        }
    }
}

TEST(Queries, SeeCollidersAsTheyAreNow) {
    TestApp app;
    app.Boot(R"([{"name": "Parent", "children": [{"name": "Box", "components": {"BoxCollider": {}}}]}])");
    Transform& parent = Find("Parent").GetTransform();
    BoxCollider& box = Find<BoxCollider>("Box");
    const LayerMask level = LayerMask::Of({"Default"});
    // A miss gives a default hit, whose distance of 0 is what the hidden cases expect.
    const auto distance = [&] { return Physics::Raycast(AlongZ, 100, level).value_or(RaycastHit()).distance; };

    // Moves away and back again, so a stale position would show in either direction. The last
    // value leaves the box at z = 1, hence the 10.5 below.
    for (const float z : {0.0f, 3.0f, 1.0f}) {
        parent.SetPosition({0, 0, z});
        EXPECT_FLOAT_EQ(distance(), 9.5f + z);
    }
    // Each way has to work in both directions, as the next one starts from a visible box.
    const std::function<void(bool)> waysToHide[] = {
        [&](bool hide) { parent.SetLocalScale(Vec3(hide ? 0 : 1)); },
        [&](bool hide) { parent.GetGameObject().SetActive(!hide); },
        [&](bool hide) { box.SetEnabled(!hide); },
        [&](bool hide) { box.GetGameObject().SetLayer(hide ? NameToLayer("Enemy") : 0); },
        [&](bool hide) {
            box.SetCenter({hide ? 5 : 0, 0, 0});
        },
    };
    for (const auto& setHidden : waysToHide) {
        setHidden(true);
        EXPECT_EQ(distance(), 0);
        setHidden(false);
        EXPECT_FLOAT_EQ(distance(), 10.5f);
    }

    box.SetTrigger(true);
    EXPECT_TRUE(Physics::Raycast(AlongZ));
    EXPECT_FALSE(Physics::Raycast(AlongZ, 100, level, QueryTriggers::Ignore));
    EXPECT_TRUE(Physics::StaticTriangles(level).empty());
    box.SetTrigger(false);
    // The body is on the parent, yet it takes the child's collider out of the static geometry,
    // even though nothing has moved.
    parent.GetGameObject().AddComponent<Rigidbody>().SetKinematic(true);
    EXPECT_TRUE(Physics::StaticTriangles(level).empty());

    const Ref<Collider> newer = Box({0, 0, 2}, Vec3(1));
    Ref<Collider> found[1];
    // Both boxes touch the sphere but there is room for one, and the older is the one returned.
    EXPECT_EQ(Physics::OverlapSphere({}, 5, found), 1);
    EXPECT_EQ(found[0].Get(), &box);
    Destroy(box);
    // The destroyed box is gone for queries once the frame has been stepped.
    app.Step();
    EXPECT_EQ(Physics::Raycast(AlongZ).value().collider, newer);
}

TEST(Queries, BatchAgreesWithSingleCastsAndExactGeometry) {
    TestApp app;
    app.Boot();
    RandomGenerator random(7);
    std::vector<const Transform*> boxes;
    for (int i = 0; i < 60; ++i) {
        const Vec3 center = random.InsideUnitSphere() * 20.0f, size = glm::abs(random.InsideUnitSphere()) * 8.0f + 0.5f;
        boxes.push_back(&Box(center, size, random.InsideUnitSphere() * 180.0f).GetTransform());
    }
    std::vector<RaycastCommand> rays;
    for (int i = 0; i < 1000; ++i) {
        const Vec3 origin = random.InsideUnitSphere() * 20.0f;
        // Every tenth ray runs exactly along X, so two parts of its direction are zero.
        rays.push_back({origin, i % 10 ? glm::normalize(random.InsideUnitSphere()) : Axis::Right, 30});
    }
    std::vector<RaycastHit> hits(rays.size());
    Physics::RaycastBatch(rays, hits);

    for (size_t i = 0; i < rays.size(); ++i) {
        const RaycastHit single = Physics::Raycast({rays[i].origin, rays[i].direction}, 30).value_or(RaycastHit());
        // Exact equality is meant here: a batch has to give the very results of single casts, at
        // the index of each ray.
        EXPECT_EQ(hits[i].collider, single.collider);
        EXPECT_EQ(hits[i].distance, single.distance);
        // A miss counts as the full reach of 30 on both sides, so hits and misses go through the
        // same comparison.
        float exact = 30;
        for (const Transform* box : boxes) exact = std::min(exact, DistanceToCube(*box, rays[i]));
        EXPECT_NEAR(hits[i].collider ? hits[i].distance : 30, exact, 5e-3f) << "ray " << i;
    }
}

/// The nearest hit among all enabled colliders of the layers, each shape taken as it is now.
std::optional<std::pair<const Collider*, float>> NearestOfAll(std::span<Collider* const> colliders, const Ray& ray,
                                                              float radius, float maxDistance) {
    std::optional<std::pair<const Collider*, float>> nearest;
    for (const Collider* collider : colliders) {
        // Casts at the shape itself, without the scene's own search, so an error in that search
        // cannot hide in the expected answer.
        const auto hit = Engine::Cast(collider->GetShape(), ray, radius, maxDistance);
        if (hit && (!nearest || hit->distance < nearest->second)) nearest = {{collider, hit->distance}};
    }
    return nearest;
}

TEST(Queries, FindMovedBodiesWhereverTheirLimbsAreTurnedStretchedAndMoved) {
    TestApp app;
    app.Boot();
    RandomGenerator random(11);
    std::vector<Transform*> roots, joints;
    std::vector<Collider*> colliders;
    // Each body is a box with a chain of three capsules on it and a sphere at the tip, which gives
    // 80 colliders. A change to one joint therefore moves everything further along its chain.
    for (int i = 0; i < 16; ++i) {
        Transform& root = GameObject::Create("Body").GetTransform();
        root.SetPosition(random.InsideUnitSphere() * 6.0f);
        colliders.push_back(&root.GetGameObject().AddComponent<BoxCollider>());
        Transform* above = &root;
        for (int depth = 0; depth < 3; ++depth) {
            Transform& joint = GameObject::Create("Joint").GetTransform();
            joint.SetParent(*above, false);
            joint.SetLocalPosition({0, 0.6f, 0});
            auto& limb = joint.GetGameObject().AddComponent<CapsuleCollider>();
            limb.SetDimensions(0.15f, 0.7f);
            // The capsule covers -0.05 to 0.65 along its joint and so overlaps the next joint at
            // 0.6.
            limb.SetCenter({0, 0.3f, 0});
            colliders.push_back(&limb);
            joints.push_back(&joint);
            above = &joint;
        }
        colliders.push_back(&above->GetGameObject().AddComponent<SphereCollider>());
        roots.push_back(&root);
    }

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        for (Transform* root : roots) root->SetPosition(root->Position() + random.InsideUnitSphere());
        for (Transform* joint : joints) joint->SetLocalRotation(Euler(random.InsideUnitSphere() * 180.0f));
        roots[round % roots.size()]->SetLocalScale(Vec3(random.Range(0.5f, 2.0f)));

        for (int query = 0; query < 25; ++query) {
            // Between queries, an offset, a scale or a turn that is not of unit length may reach further than before.
            Transform& stretched = *joints[random.Range(0, static_cast<int>(joints.size()))];
            switch (query % 5) {
                case 0: stretched.SetLocalPosition(random.InsideUnitSphere() * 3.0f); break;
                case 1: stretched.SetLocalScale(Vec3(random.Range(0.2f, 3.0f))); break;
                // The squared length of this rotation is 2.39, not 1.
                case 2: stretched.SetLocalRotation(Quat(1.5f, 0.3f, 0.2f, 0.1f)); break;
                // The roots have no parents, so hanging a joint under one can never close a loop.
                case 3: stretched.SetParent(*roots[random.Range(0, static_cast<int>(roots.size()))]); break;
                default: break;
            }
            const Vec3 from = random.InsideUnitSphere() * 15.0f, toward = random.InsideUnitSphere() * 5.0f;
            const Ray ray{from, glm::normalize(toward - from)};
            // Odd queries sweep a sphere and even ones a ray. With five kinds of edit, ten queries
            // in a row cover every pairing.
            const float radius = query % 2 ? 0.3f : 0, reach = random.Range(5.0f, 30.0f);
            const auto expected = NearestOfAll(colliders, ray, radius, reach);
            const auto hit = Physics::SphereCast(ray, radius, reach);
            ASSERT_EQ(hit.has_value(), expected.has_value()) << "query " << query;
            if (hit) {
                EXPECT_EQ(hit->collider.Get(), expected->first);
                EXPECT_NEAR(hit->distance, expected->second, 1e-4f);
            }

            const Vec3 center = random.InsideUnitSphere() * 8.0f;
            const float sphere = random.Range(0.2f, 2.0f);
            std::vector<Ref<Collider>> found(colliders.size());
            // There is room for all colliders, so nothing is cut off before the list shrinks to
            // the count returned.
            found.resize(Physics::OverlapSphere(center, sphere, found));
            std::vector<Ref<Collider>> touching;
            for (Collider* collider : colliders) {
                // Touching at a distance of exactly 0 counts as an overlap.
                if (Nearest(collider->GetShape(), Capsule::Sphere(center, sphere)).distance <= 0) {
                    touching.push_back(collider);
                }
            }
            // Overlaps are expected in the order of instance ids, so the comparison checks the
            // order as well as the set.
            std::ranges::sort(touching, {}, [](const Ref<Collider>& c) { return c->GetInstanceId(); });
            EXPECT_EQ(found, touching) << "query " << query;
        }
    }
}

TEST(Queries, FindALimbThatReachesFurtherAfterItsBodyWasPassedBy) {
    // The arm holds the hand, and the hand nothing but its collider.
    const std::pair<const char*, std::function<void(Transform&)>> waysToReach[] = {
        {"Arm",
         [](Transform& arm) {
             arm.SetLocalPosition({0, 0, 4});
         }},
        {"Arm", [](Transform& arm) { arm.SetLocalScale(Vec3(8)); }},
        {"Arm", [](Transform& arm) { arm.SetLocalRotation(Quat(0.5f, 1.5f, 0, 0)); }},
        {"Hand",
         [](Transform& hand) {
             hand.SetLocalPosition({0, 0, 4});
         }},
        {"Hand", [](Transform& hand) { hand.SetLocalScale(Vec3(40)); }},
    };
    for (const auto& [edited, reachFurther] : waysToReach) {
        SCOPED_TRACE(edited);
        TestApp app;
        app.Boot(R"([{"name": "Body", "position": [0, 0, 20], "children": [{"name": "Arm", "position": [0, 0, 0.5],
            "children": [{"name": "Hand", "position": [0, 0, 0.5],
                          "components": {"SphereCollider": {"radius": 0.1, "center": [0, 0, 0.1]}}}]}]}])");
        const Ray past{{5, 0, 0}, Axis::Forward};
        // The ray passes 5 beside the body along its whole length, so the body is considered and
        // then ruled out by its extent.
        EXPECT_FALSE(Physics::Raycast(past, 100));
        // A far query measures the body and leaves the hand unplaced; the arm or the hand then reaches out, and the
        // hand, stale already, hears nothing of it.
        EXPECT_FALSE(Physics::Raycast({{0, 50, 0}, Axis::Up}, 10));
        reachFurther(Find(edited).GetTransform());
        // The shape tells where the hand really is now. With the arm at 4 it is at z = 20 + 4 +
        // 0.5 + 0.1 = 24.6. Scaled by 40 it is at z = 25 with a radius of 4, which the start 5
        // below still clears.
        const Vec3 hand = Find<SphereCollider>("Hand").GetShape().position;
        const auto hit = Physics::Raycast({hand - Vec3(0, 5, 0), Axis::Up}, 10);
        ASSERT_TRUE(hit) << "hand at " << hand.x << ", " << hand.y << ", " << hand.z;
        EXPECT_EQ(hit->collider.Get(), &Find<SphereCollider>("Hand"));
    }
}

TEST(Queries, RefuseBadInputAndGoOn) {
    TestApp app;
    app.Boot();
    BoxCollider& box = Box({}, Vec3(1));
    // The origin is fine here and the direction is not, so a batch has to check both.
    const RaycastCommand bad[] = {{{}, {NaN, 0, 0}}};
    RaycastHit hits[1];
    EXPECT_THROW(Physics::Raycast({{NaN, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(Physics::SphereCast(AlongZ, Physics::Unlimited), std::invalid_argument);
    // The radius is refused even though there is no room for results.
    EXPECT_THROW(Physics::OverlapSphere({}, NaN, {}), std::invalid_argument);
    EXPECT_THROW(Physics::RaycastBatch(bad, hits), std::invalid_argument);
    EXPECT_THROW(box.SetSize({1, NaN, 1}), std::invalid_argument);
    EXPECT_THROW(box.GetGameObject().AddComponent<Rigidbody>().AddForce({NaN, 0, 0}), std::invalid_argument);
    // The four points lie in the plane z = 0 and enclose no volume.
    EXPECT_THROW(Place<ConvexMeshCollider>({}).SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}),
                 std::invalid_argument);
    // A direction of zero length is no error; the cast just finds nothing.
    EXPECT_FALSE(Physics::SphereCast({AlongZ.origin, {}}, 1));
    app.Step();
    // None of the refused values may have reached the box: after a step its near side is still 0.5
    // before the origin.
    EXPECT_FLOAT_EQ(Physics::Raycast(AlongZ).value().distance, 9.5f);

    // A name that belongs to no layer has to stop the boot and not pass unnoticed.
    app.Write("settings/physics.json", R"({"collidesOnlyWith": {"Enemey": []}})");
    EXPECT_THROW(app.Boot(), ContentError);
}

}  // namespace
