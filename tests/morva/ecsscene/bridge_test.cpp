/*
 * Checks the tie between game objects and entities. Binding turns the authored components of an
 * object into components of an entity, then runs initializers, and from there on the death of one
 * side ends the other. Pooled objects are put aside instead of destroyed and get their authored
 * values again when they are handed out. Many checks come after app.Step(), since destroyed
 * objects and authoring classes go away in the course of a frame.
 */
#include "morva/ecsscene/filter_extensions.h"
#include "morva/ecsscene/pool_manager.h"
#include "morva/misc/destroy_system.h"
#include "support/allocation/allocation_count.h"
#include "support/world_app.h"

namespace Morva::EcsScene {
namespace {

using namespace Engine;
using Ecs::Entity;
using Misc::DestroyLaterComp;
using Testing::EntityOf;
using Testing::Find;
namespace Creation = GameObjectEntityCreation;

struct ReleaseCounter : PooledObjectReleaseHandler {
    int releases = 0;
    void OnRelease() override { ++releases; }
};

struct LifeDoubler : GameObjectEntityInitializer {
    // Needs the authored DestroyLaterComp to be on the entity already, as GetComponent throws
    // without it.
    void Initialize(Ecs::World&, Entity entity) override { entity.GetComponent<DestroyLaterComp>().lifeTime *= 2; }
};

struct Bridge : testing::Test {
    // The app member is complete before this body runs, so the content can be written here, ahead
    // of any boot.
    Bridge() {
        app.Write("spark.json", R"({"components": {"GameObjectEntity": {}, "ReleaseCounter": {},
                                    "DestroyLaterSerialized": {"component": {"lifeTime": 3}}}})");
    }

    Entity Pooled(Vec3 position = {}) {
        return Creation::InstantiatePooled(app.World(), Content::Load<GameObject>("spark"), position, {});
    }

    Testing::WorldApp app{Types<ReleaseCounter, LifeDoubler>()};
};

TEST_F(Bridge, BindsEachLivingObjectWithItsOwnAuthoredValues) {
    app.BootUnbound(R"([
      {"name": "A", "components": {"GameObjectEntity": {}, "LifeDoubler": {}, "DestroyTogetherSerialized": {"entity": "#Child"},
                                   "DestroyLaterSerialized": [{"component": {"lifeTime": 1}}, {"component": {"lifeTime": 2}}]},
       "children": [{"name": "Child", "components": {"GameObjectEntity": {}}}]},
      {"name": "Doomed", "components": {"GameObjectEntity": {}}},
      {"name": "Plain", "components": {"GameObjectEntity": {"spawnOnAwake": false}}}])");
    Destroy(Find("Doomed"));
    // A and Child are bound. Doomed was destroyed before its turn, and Plain opts out with
    // spawnOnAwake.
    EXPECT_EQ(app.Bind(), 2);
    EXPECT_EQ(app.Bind(), 0);

    // The two authored values are applied in order, 1 and then 2, and LifeDoubler makes 4 of the
    // 2.
    EXPECT_EQ(EntityOf("A").GetComponent<DestroyLaterComp>().lifeTime, 4) << "the later value, then the initializer";
    EXPECT_EQ(EntityOf("A").GetComponent<Misc::DestroyTogetherComp>().entity, EntityOf("Child"));
    // Authored values stay with their own object and do not reach its children.
    EXPECT_FALSE(EntityOf("Child").HasComponent<DestroyLaterComp>());
    EXPECT_FALSE(EntityOf("Plain").IsAlive());
    app.Step();
    EXPECT_FALSE(Find("A").GetComponent<SerializedComponentBase>() || Find("A").GetComponent<LifeDoubler>());
}

TEST_F(Bridge, BindsAtOnceInsideAPassAndInsideAnotherBind) {
    app.BootUnbound(
        R"([{"name": "A", "components": {"GameObjectEntity": {}, "DestroyOutOfScreenCompSerialized": {}}}])");
    app.World().C().For<Misc::DestroyOutOfScreenComp>([this](Misc::DestroyOutOfScreenComp&) { Pooled(); });
    // Binding A also makes a pooled spark on the way, which is bound at once but not counted here.
    EXPECT_EQ(app.Bind(), 1);

    int visits = 0;
    app.World().Q().For<DestroyLaterComp>([&](DestroyLaterComp&) {
        ++visits;
        // The value can be read right after the spawn, although component changes within a pass
        // otherwise wait for its end.
        EXPECT_EQ(app.Spawn("spark").GetComponent<DestroyLaterComp>().lifeTime, 3);
    });
    // The pass sees the pooled spark alone. The one spawned during the pass is not visited.
    EXPECT_EQ(visits, 1);
    app.Step();
    EXPECT_FALSE(Find("A").GetComponent<SerializedComponentBase>());
    EXPECT_EQ(FindObjectsOfType<SerializedComponentBase>().size(), 1u)
        << "only the pooled one keeps its authoring class";
}

TEST_F(Bridge, DestroyingEitherSideEndsTheOtherUnlessUnbound) {
    app.BootBound();
    const Entity byEntity = app.Spawn("spark"), byObject = app.Spawn("spark"), unbound = app.Spawn("spark");
    // Fetched while the entities are alive, since a dead one no longer leads to its object.
    const Ref<GameObject> first = GetGameObject(byEntity), kept = GetGameObject(unbound);
    byEntity.Destroy();
    Destroy(GetGameObject(byObject));
    Creation::UnBindGameObject(unbound);
    app.Step();
    EXPECT_FALSE(first || byObject.IsAlive() || unbound.IsAlive());
    // An unbound object outlives its entity and can be bound again to a new one.
    EXPECT_EQ(&GetGameObject(Creation::BindToEntity(*kept, app.World())), kept.Get());
}

TEST_F(Bridge, APoolHandsOutTheLastReleasedWithFreshValues) {
    app.BootBound();
    const Entity first = Pooled(), second = Pooled();
    const Ref<GameObject> firstObject = GetGameObject(first), secondObject = GetGameObject(second);
    // A spoilt value, to show that reuse brings back the authored 3.
    second.GetComponent<DestroyLaterComp>().lifeTime = 0;
    first.Destroy();
    second.Destroy();
    app.Step();
    EXPECT_FALSE(secondObject->ActiveSelf());
    EXPECT_EQ(secondObject->GetComponent<ReleaseCounter>()->releases, 1);

    const Entity reused = Pooled({1, 2, 3});
    // The object released last comes back first.
    EXPECT_EQ(&GetGameObject(reused), secondObject.Get());
    EXPECT_EQ(reused.GetComponent<DestroyLaterComp>().lifeTime, 3);
    EXPECT_EQ(GetTransform(reused).Position(), Vec3(1, 2, 3));

    // Neither one that is destroyed in use, nor one that is destroyed while it waits, comes back.
    Destroy(secondObject);
    reused.Destroy();
    Destroy(firstObject);
    // Asked for before the next step on purpose: a pool that handed out either destroyed object
    // here would leave the new entity dead after that step.
    const Entity fresh = Pooled();
    app.Step();
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_FALSE(firstObject || secondObject);
}

TEST_F(Bridge, AWarmPoolHandsOutAndTakesBackWithoutAllocating) {
    app.BootBound();
    for (const char* path : {"spark", "templates/guns/bullet"}) {
        // Loaded outside the measured part, so that loading does not count as an allocation of the
        // pool.
        const auto original = Content::Load<GameObject>(path);
        const auto allocationsOfARound = [&] {
            const size_t before = AllocationCount();
            Creation::InstantiatePooled(app.World(), original, {1, 0, 0}, {}).Destroy();
            return AllocationCount() - before;
        };
        // The first round finds the pool empty and has to build the object. It also proves that
        // the counter notices allocations.
        EXPECT_GT(allocationsOfARound(), 0u) << path;
        // The destroyed entity's object is back in the pool without a step in between, so the
        // second round can reuse it.
        EXPECT_EQ(allocationsOfARound(), 0u) << path;
    }
}

TEST_F(Bridge, FindsTheNearestAndFarthestEntity) {
    app.BootBound();
    EXPECT_TRUE(FilterExtensions::GetClosestEntity(app.World().Q(), {}).entity.IsNull());
    const Entity near = Pooled({2, 0, 0}), far = Pooled({0, 5, 0});
    // As far from the origin as the first one, at distance 2. The tie goes to the entity found
    // first.
    Pooled({-2, 0, 0});
    EXPECT_EQ(FilterExtensions::GetClosestEntity(app.World().Q(), {}).entity, near);
    const DistanceSearchResult farthest = FilterExtensions::GetFarthestEntity(app.World().Q(), {});
    EXPECT_EQ(std::pair(farthest.entity, farthest.distance), std::pair(far, 5.0f));
}

}  // namespace
}  // namespace Morva::EcsScene
