/*
 * Times a batch of rays against a field of boxes, and whole frames in which jointed enemies move
 * while spheres are cast among them. Both benchmarks seed their generator with 1 and call
 * BuildArena first, so they share the same field. Limbs then adds chains of bones from AddEnemy:
 * the living are turned by hand each frame, the dead are left to the simulation.
 */
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/test_app.h"

using namespace Engine;

namespace {

constexpr int BonesPerEnemy = 11;

Vec3 OnGround(RandomGenerator& random, float height) {
    const Vec2 place = random.InsideUnitCircle() * 35.0f;
    return {place.x, height, place.y};
}

/// A floor, and 299 props on it.
void BuildArena(RandomGenerator& random) {
    for (int i = 0; i < 300; ++i) {
        GameObject& box = GameObject::Create("Box");
        // The first box is the floor: centred at -0.5 and 1 thick, its top lies at height 0. The
        // others measure 0.3 to 3.3 m a side, and being centred at half their height they stand on
        // it.
        const Vec3 size = i == 0 ? Vec3(80, 1, 80) : glm::abs(random.InsideUnitSphere()) * 3.0f + 0.3f;
        const Vec3 center = i == 0 ? Vec3(0, -0.5f, 0) : OnGround(random, size.y / 2);
        box.GetTransform().SetLocalPose(center, Euler(0, i * 37.0f, 0), size);
        box.AddComponent<BoxCollider>();
    }
}

/// A chain of kinematic bones; returns the first.
Transform& AddEnemy(Vec3 position) {
    // Null marks the first bone: it takes the given position and gets no joint. Each later bone
    // sits 0.16 m above its parent, so the eleventh is 1.6 m above the first.
    Transform* parent = nullptr;
    for (int i = 0; i < BonesPerEnemy; ++i) {
        GameObject& bone = GameObject::Create("Bone");
        bone.SetLayer(NameToLayer("Enemy"));
        // The parent is set first, so that the local position that follows is measured from it.
        bone.GetTransform().SetParent(parent);
        bone.GetTransform().SetLocalPosition(parent ? Vec3(0, 0.16f, 0) : position);
        bone.AddComponent<CapsuleCollider>().SetDimensions(0.08f, 0.3f);
        bone.AddComponent<Rigidbody>().SetKinematic(true);
        if (parent) bone.AddComponent<SwingTwistJoint>();
        parent = &bone.GetTransform();
    }
    // By now this is the last bone; its root is the first, provided the chain hangs under nothing
    // else.
    return parent->Root();
}

/// 2,000 rays among 300 boxes. Target: 1 ms.
void RayBatch(benchmark::State& state) {
    Testing::TestApp app;
    app.Boot();
    RandomGenerator random(1);
    BuildArena(random);
    const Vec3 eye(0, 3.5f, 0);
    std::vector<RaycastCommand> rays;
    for (int i = 0; i < 2000; ++i) {
        // From the eye at 3.5 m down to a point 1 m high; the distance to that point goes along
        // with the ray.
        const Vec3 toPoint = OnGround(random, 1) - eye;
        rays.push_back({eye, toPoint, glm::length(toPoint)});
    }
    // Sized once before the loop, so that no allocation is timed.
    std::vector<RaycastHit> hits(rays.size());
    for (auto _ : state) Physics::RaycastBatch(rays, hits);
}

/// A frame in which every limb moves, and 15 spheres are cast among them. The second argument is how many are dead.
void Limbs(benchmark::State& state) {
    Testing::TestApp app;
    app.Boot();
    RandomGenerator random(1);
    BuildArena(random);
    std::vector<Transform*> living;
    std::vector<Rigidbody*> dead;
    living.reserve(state.range(0));
    for (int i = 0; i < state.range(0); ++i) living.push_back(&AddEnemy(OnGround(random, 0.2f)));
    // Same chains as the living, but each bone moves to the ragdoll layer and stops being
    // kinematic. Five dead make 55 simulated bodies.
    for (int i = 0; i < state.range(1); ++i)
        AddEnemy(OnGround(random, 0.2f)).GetGameObject().Walk(false, [&](GameObject& bone) {
            bone.SetLayer(NameToLayer("EnemyRagdoll"));
            dead.push_back(bone.GetComponent<Rigidbody>().Get());
            dead.back()->SetKinematic(false);
            return true;
        });
    for (auto _ : state) {
        // Turning the first bone carries the other ten with it, so one call moves the whole enemy.
        for (Transform* enemy : living) enemy->SetLocalRotation(Euler(0, random.Range(0.0f, 360.0f), 0));
        for (Rigidbody* body : dead) body->AddForce(-Axis::Up);  // keeps it awake
        for (int cast = 0; cast < 15; ++cast) {
            // Height 0 gives a direction without a vertical part, so the spheres travel level at
            // 1.5 m.
            benchmark::DoNotOptimize(Physics::SphereCast({{0, 1.5f, 0}, OnGround(random, 0)}, 0.3f, 50));
        }
        app.Step();
    }
}

BENCHMARK(RayBatch)->Name("Physics/RayBatch")->Unit(benchmark::kMillisecond)->UseRealTime();
// In bones: 1,100 living, then 4,400, then 1,100 living beside 55 dead.
BENCHMARK(Limbs)->Name("Physics/Limbs")->Args({100, 0})->Args({400, 0})->Args({100, 5})->Unit(benchmark::kMillisecond);

}  // namespace
