/*
 * Checks what a query's pass visits while its callback changes the world. A pass goes through the
 * matching archetypes in the order of their creation, and through their rows upwards. Entities
 * bound during the pass are not visited. Component changes asked for in it apply at its end, also
 * when the callback throws.
 */
#include <numeric>

#include "ecs_fixture.h"
#include "support/allocation/allocation_count.h"

namespace Morva::Ecs {
namespace {

using FilterTest = EcsTest;

TEST_F(FilterTest, VisitsArchetypesInCreationOrderAndRowsUpwards) {
    const Entity tagged = Create(Tag{}, A{.value = 0});
    // Value 0 sits in the archetype with Tag, made before that of A alone. The other 2 *
    // RowsPerChunk + 1 values fill two chunks and start a third.
    std::vector<int> expected(2 * RowsPerChunk + 2);
    std::iota(expected.begin(), expected.end(), 0);
    for (size_t i = 1; i < expected.size(); ++i) Create(A{.value = expected[i]});
    EXPECT_EQ(ValuesOfA(), expected);

    size_t calls = 0;
    world.Q().Include<A>().For([&] { ++calls; });
    EXPECT_EQ(calls, expected.size());
    world.Q().For<A>([](Entity entity, A& a) { EXPECT_EQ(&entity.GetComponent<A>(), &a); });
    world.Q().For<Tag, A>([](Tag&, A& a) { a.value = 42; });
    EXPECT_EQ(tagged.GetComponent<A>().value, 42);
}

TEST_F(FilterTest, CountsCopiesAndFindsTheFirstMatch) {
    EXPECT_TRUE(world.Q().Include<A>().IsEmpty());
    EXPECT_EQ(world.Q().Include<A>().Singleton(), Entity());
    EXPECT_THROW(world.Q().Singleton<A>().Ref1(), std::logic_error);

    // They leave the archetype of A alone empty. An entity that never had a component is in none.
    const Entity first = Create(A{.value = 1}, Tag{}), second = Create(A{.value = 2}, Tag{});
    Create();
    Create(Tag{}).RemoveComponent<Tag>();
    // These are first, second and the entity that lost its Tag, which stays in an archetype
    // without components.
    EXPECT_EQ(world.Q().NumberOfEntities(), 3);
    EXPECT_FALSE(world.Q().Include<A>().IsEmpty());
    EXPECT_EQ(world.Q().Include<A>().Singleton(), first);
    EXPECT_EQ(world.Q().Singleton<A>().Ref1().value, 1);

    Entity results[3];
    // The span's length of 1 caps the result, and the slots after it stay untouched.
    EXPECT_EQ(world.Q().Include<A>().GetEntities({results, 1}), 1);
    EXPECT_THAT(results, ElementsAre(first, Entity(), Entity()));
    EXPECT_EQ(world.Q().Include<A>().GetEntities(results), 2);
    EXPECT_THAT(results, ElementsAre(first, second, Entity()));
}

TEST_F(FilterTest, SurvivesGrowthUnderThePassAndSkipsWhatWasAdded) {
    const Entity first = Create(A{.value = 1}), second = Create(A{.value = 2});
    const Entity third = Create(A{.value = 3}, Tag{});
    std::vector<Entity> visited;
    world.Q().For<A>([&](const Entity& entity, A& a) {
        for (int i = 0; i < 100; ++i) Bind(A{});
        // This row lands in an archetype that the pass has yet to reach, and still it must not be
        // visited.
        Bind(A{}, Tag{});
        Bind(A{}, Text{});
        // The reference must still lead to the live row after 102 binds; the 20 below shows that
        // it does.
        a.value *= 10;
        visited.push_back(entity);
    });
    EXPECT_THAT(visited, ElementsAre(first, second, third));
    EXPECT_EQ(second.GetComponent<A>().value, 20);
    EXPECT_EQ(ValuesOfA().size(), 3u + 3 * 102);
}

TEST_F(FilterTest, ACallbackThatThrowsEndsThePassAndItsChangesApply) {
    Create(A{.value = 1});
    const Entity unvisited = Create(A{.value = 2});
    const auto failingPass = [&] {
        world.Q().For([&] {
            world.Q().For([](Entity entity) {
                // Poison makes the assign hook throw as well once the change applies, yet the
                // callback's domain_error is the one that comes out.
                entity.AddComponent(B{.value = Poison});
                entity.RemoveComponent<A>();
                throw std::domain_error("from the callback");
            });
        });
    };
    EXPECT_THROW(failingPass(), std::domain_error);
    EXPECT_THAT(ValuesOfA(), ElementsAre(2));
    // Takes effect at once, so neither of the two passes has left its lock behind.
    unvisited.Destroy();
    EXPECT_FALSE(unvisited.IsAlive());
}

TEST_F(FilterTest, AWarmPassAllocatesNothing) {
    for (int i = 0; i < 2000; ++i) Create(A{});
    const auto allocationsOfAFrame = [&] {
        const size_t before = AllocationCount();
        world.Q().For<A>([](Entity entity, A&) { entity.AddComponent(Tag{}); });
        world.Q().Include<Tag>().RemoveComponentAll<Tag>();
        return AllocationCount() - before;
    };
    // The first frame grows the buffers that the second one reuses. Each frame takes the Tags off
    // again, so both start from the same state.
    EXPECT_GT(allocationsOfAFrame(), 0u);
    EXPECT_EQ(allocationsOfAFrame(), 0u);
    EXPECT_TRUE(world.Q().Include<Tag>().IsEmpty());
}

}  // namespace
}  // namespace Morva::Ecs
