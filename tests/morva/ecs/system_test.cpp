/*
 * Checks that a manager makes a system on the first request, announces it through onNewSystem and
 * returns the same object from then on. Systems reach each other and the world through their
 * manager, and their queries start from an optional mask that they merely point to.
 */
#include "ecs_fixture.h"
#include "morva/ecs/system_manager.h"

namespace Morva::Ecs {
namespace {

struct FirstSystem : SystemBase {};
struct SecondSystem : SystemBase {};

class SystemTest : public EcsTest {
protected:
    SystemManager manager{world};
};

TEST_F(SystemTest, IsMadeAndAnnouncedOncePerManager) {
    std::vector<SystemBase*> announced;
    int leaving = 0;
    manager.onNewSystem.Add([&](SystemBase& system) {
        EXPECT_EQ(&system.GetWorld(), &world);
        // Runs while FirstSystem is being announced. The second listener still hears of that
        // system, but no longer of SecondSystem.
        manager.onNewSystem.Remove(leaving);
    });
    leaving = manager.onNewSystem.Add([&](SystemBase& system) { announced.push_back(&system); });

    FirstSystem& first = manager.Get<FirstSystem>();
    EXPECT_EQ(&manager.Get<SecondSystem>().Get<FirstSystem>(), &first);
    EXPECT_THAT(announced, ElementsAre(&first));
    EXPECT_NE(&SystemManager(world).Get<FirstSystem>(), &first);
}

TEST_F(SystemTest, IsNotStoredWhenAListenerThrowsOrItsTypeIsTaken) {
    int calls = 0;
    manager.onNewSystem.Add([&](SystemBase&) {
        if (++calls == 1) throw std::runtime_error("refused");
    });
    EXPECT_THROW(manager.Get<FirstSystem>(), std::runtime_error);
    const FirstSystem& stored = manager.Get<FirstSystem>();
    EXPECT_THROW(manager.Add(std::make_unique<FirstSystem>(), typeid(FirstSystem)), std::logic_error);
    // One call was refused, one led to the stored system, and one was for the duplicate, which is
    // announced before Add finds its type taken.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(&manager.Get<FirstSystem>(), &stored);

    manager.Add(std::make_unique<FirstSystem>(), typeid(SecondSystem));
    EXPECT_THROW(manager.Get<SecondSystem>(), std::bad_cast);
}

TEST_F(SystemTest, StartsEveryQueryFromItsMask) {
    FirstSystem system;
    EXPECT_THROW(system.Q(), std::logic_error);
    system.systemManager = &manager;
    Create(A{});
    Create(A{}, Tag{});
    Create(A{}, Tag{}, B{});

    ComponentMask mask;
    system.componentMaskThatEffectsAllQueries = &mask;
    // The mask is read anew by each Q(), so changes made after the pointer was set count too.
    mask.Include<Tag>();
    EXPECT_EQ(system.Q().Include<A>().NumberOfEntities(), 2);
    mask.Exclude(ComponentId<B>());
    EXPECT_EQ(system.Q().Include<A>().NumberOfEntities(), 1);
    system.componentMaskThatEffectsAllQueries = nullptr;
    EXPECT_EQ(system.Q().Include<A>().NumberOfEntities(), 3);
}

}  // namespace
}  // namespace Morva::Ecs
