/*
 * Checks on which entities a registered constructor runs, and in which order. Bind runs
 * constructors and Create does not, so the tests use both and read the effect from the values of A
 * or from a string of letters.
 */
#include "ecs_fixture.h"

namespace Morva::Ecs {
namespace {

using EntityConstructorTest = EcsTest;

TEST_F(EntityConstructorTest, RunsOnlyOnEntitiesBoundAfterItsRegistration) {
    Bind(A{.value = 1});
    world.C().For<A>([](A& a) { a.value *= 10; });
    Bind(A{.value = 2}).AddComponent(Tag{});
    Create(A{.value = 3});
    InPass([&] { Create(A{.value = 4}); });
    Bind(A{.value = 5}, Text{});
    EXPECT_THAT(ValuesOfA(), ElementsAre(1, 3, 4, 20, 50));
}

TEST_F(EntityConstructorTest, RunsInRegistrationOrderOrOnALaterArchetypeInQueryOrder) {
    std::string order;
    Bind(A{}, B{});
    world.Q().Include<B>().GetQuery();
    world.C().For<A>([&](A&) { order += 'a'; });
    world.C().For<B>([&](B&) { order += 'b'; });
    Bind(A{}, B{});
    Bind(A{}, B{}, Tag{});
    // The archetype of A and B existed at registration and runs a, then b. The one with Tag is new
    // and follows the queries, where that of B was made first.
    EXPECT_EQ(order, "abba");
}

TEST_F(EntityConstructorTest, TheTypesOfOneFactoryAddUp) {
    EntityConstructorFactory factory = world.C();
    factory.For<Tag>([](Tag&) {});
    // The Tag asked for above is required here too, so the entity without it keeps 0.
    factory.For<B, A>([](B& b, A& a) { a.value = b.value; });
    Bind(A{}, B{.value = 1});
    Bind(A{}, B{.value = 2}, Tag{});
    EXPECT_THAT(ValuesOfA(), ElementsAre(0, 2));
}

TEST_F(EntityConstructorTest, MayBindEntitiesAndAttachConstructors) {
    world.C().For<A>([&](const Entity& entity, A& a) {
        if (a.value != 1) return;
        for (int i = 0; i < 100; ++i) Bind(A{});
        for (int i = 0; i < 8; ++i) world.C().For<A>([](A& later) { ++later.value; });
        EXPECT_EQ(&entity.GetComponent<A>(), &a);
    });
    // The 1 plus eight increments, attached while this entity was still being constructed.
    EXPECT_EQ(Bind(A{.value = 1}).GetComponent<A>().value, 9);
}

}  // namespace
}  // namespace Morva::Ecs
