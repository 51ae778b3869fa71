/*
 * Checks entities and their components in a world, with changes made at once and changes made in a
 * pass, where they are collected and applied together when the pass ends. The two ways must leave
 * the same rows in the same order and call the same hooks. The fixture's hooks record assigns and
 * resets in hookCalls and throw for the value Poison, which shows that a change is finished even
 * when a hook fails. Tests that compare hookCalls clear it first, since creating entities calls
 * hooks as well.
 */
#include <functional>
#include <string>
#include <tuple>

#include "ecs_fixture.h"
#include "support/log_capture.h"

namespace Morva::Ecs {
namespace {

using WorldTest = EcsTest;

TEST_F(WorldTest, ReusesTheSlotFreedLastUnderTheNextGeneration) {
    const Entity first = Create(), second = Create();
    first.Destroy();
    second.Destroy();
    // Destroying a dead entity does nothing. If it freed slot 2 again, two of the entities created
    // below would share that slot.
    second.Destroy();
    for (const char* expected : {"Entity 2,1", "Entity 1,1", "Entity 3,0"}) EXPECT_EQ(Create().ToString(), expected);
}

TEST_F(WorldTest, AStaleHandleNeverTouchesTheSlotsNewOwner) {
    const Entity stale = Create(A{.value = 1});
    stale.Destroy();
    // Takes over slot 1 with generation 1, so the stale handle differs from it by the generation
    // alone.
    const Entity owner = Create(A{.value = 2});

    EXPECT_FALSE(stale.HasComponent<A>());
    // Outside a pass, reading, adding and removing through a stale handle throw, while
    // HasComponent answers false and Destroy does nothing.
    EXPECT_THAT([&] { stale.GetComponent<A>(); }, ThrowsMessage<std::logic_error>("Entity 1,0 is not alive"));
    EXPECT_THROW(stale.AddComponent(A{}), std::logic_error);
    EXPECT_THROW(stale.RemoveComponent<A>(), std::logic_error);
    stale.Destroy();
    // Within a pass the same requests are dropped without an exception, so one stale handle does
    // not spoil the rest of the batch.
    InPass([&] {
        stale.AddComponent(A{});
        stale.RemoveComponent<A>();
        stale.Destroy();
    });
    EXPECT_EQ(owner.GetComponent<A>().value, 2);
}

TEST_F(WorldTest, HandlesAreValuesThatIgnoreTheirWorld) {
    EXPECT_EQ(Entity(&world, 3, 1), Entity(nullptr, 3, 1));
    // With equal ids the generation decides the order.
    EXPECT_LT(Entity(&world, 3, 1), Entity(&world, 3, 2));
    EXPECT_EQ(std::hash<Entity>()(Entity(&world, 3, 1)), 1190u);
    EXPECT_EQ(Entity::Null.ToString(), "Entity.Null");
    EXPECT_EQ(Entity().ToString(), "Entity - Undefined");
    for (const Entity worldless : {Entity::Null, Entity()}) {
        EXPECT_FALSE(worldless.IsAlive());
        // Unlike a stale handle, one without a world cannot be destroyed quietly.
        EXPECT_THROW(worldless.Destroy(), std::logic_error);
        EXPECT_THROW(worldless.GetComponent<A>(), std::logic_error);
    }
}

TEST_F(WorldTest, NamesTheTypeThatIsMissingOrNotListed) {
    const Entity entity = Create(A{});
    EXPECT_THAT([&] { entity.GetComponent<B>(); }, ThrowsMessage<std::logic_error>("Entity 1,0 has no B"));
    // An entity without any component has to give the same kind of error.
    EXPECT_THROW(Create().GetComponent<A>(), std::logic_error);

    // HasComponent is among them: for an unlisted type it throws rather than answer false. The
    // last use asks within a pass, and its error must come out of For.
    const std::function<void()> uses[] = {
        [&] { entity.AddComponent(Unlisted{}); },
        [&] { entity.RemoveComponent<Unlisted>(); },
        [&] { entity.GetComponent<Unlisted>(); },
        [&] { entity.HasComponent<Unlisted>(); },
        [&] { world.Q().For<Unlisted>([](Unlisted&) {}); },
        [&] { world.Q().For([](Entity visited) { visited.AddComponent(Unlisted{}); }); },
    };
    for (const auto& use : uses) EXPECT_THAT(use, ThrowsMessage<std::logic_error>(HasSubstr("Unlisted is not in")));
}

TEST_F(WorldTest, LetsGoOfWhatALeavingOrDroppedComponentHolds) {
    // Without a reset hook, a move that drops B into a known archetype waits to go with the rest of its run.
    for (const bool hooked : {true, false}) {
        SCOPED_TRACE(hooked);
        if (!hooked) {
            ComponentPool<B>::Reset = nullptr;
            // Makes the archetype of Tag alone known, which is where the entity goes when it loses
            // B.
            Create(Tag{});
        }
        const auto held = std::make_shared<int>();
        const Entity entity = Create(B{.held = held}, Tag{});
        // One owner is the local variable, the other is the component in the pool.
        EXPECT_EQ(held.use_count(), 2);
        InPass([&] {
            entity.AddComponent(B{.held = held});
            entity.RemoveComponent<B>();
        });
        // Both the stored component and the added value that was never put to use must have let go
        // by now.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(WorldTest, ABatchSettlesTheSetFirstAndThenWritesValues) {
    constexpr int Remove = 0, Destroy = 9, Absent = 0;  // any other request adds that value
    // The net change decides which hooks run. From 7, {1, Remove} resets A7 and not A1, as the 1
    // is never written. From nothing, {1, Remove} calls no hook. From 7, {Remove, 1} leaves the
    // component in place, yet the value counts as newly assigned. With {1, 2} from nothing, the
    // hook sees the first value and the second then overwrites it.
    const struct {
        int before;
        std::vector<int> requests;
        int after;
        std::vector<std::string> hooks;
    } cases[] = {
        {Absent, {1, 2}, 2, {"assign A1"}}, {7, {1, 2}, 2, {}},
        {Absent, {1, Remove}, Absent, {}},  {7, {1, Remove}, Absent, {"reset A7"}},
        {7, {Remove, 1}, 1, {"assign A1"}}, {7, {1, Destroy, Destroy}, Absent, {"reset A7"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const Entity entity = row.before == Absent ? Create() : Create(A{.value = row.before});
        // Creating the entity has already called hooks, which are not part of the row.
        hookCalls.clear();
        InPass([&] {
            for (const int request : row.requests) {
                if (request == Destroy) {
                    entity.Destroy();
                } else if (request == Remove) {
                    entity.RemoveComponent<A>();
                } else {
                    entity.AddComponent(A{.value = request});
                }
            }
        });
        // HasComponent must be asked first, because GetComponent throws when A is absent, as it is
        // for a destroyed entity.
        EXPECT_EQ(entity.HasComponent<A>() ? entity.GetComponent<A>().value : Absent, row.after);
        EXPECT_EQ(hookCalls, row.hooks);
    }
}

TEST_F(WorldTest, ABatchMovesRowsAsTheSameChangesMadeOneByOne) {
    enum class Change { AddTag, RemoveTag, AddText, RemoveB };
    using enum Change;
    using Changes = std::vector<std::pair<int, Change>>;
    // Runs that take every row of an archetype from the first up move whole ranges: into an archetype that has rows,
    // into one that has none, stopped short, broken by a row out of order, and broken by a move with a reset hook.
    Changes untaggedGainTag, taggedLoseTag, taggedGainText;
    // Entities 0, 3, ... 69 have Tag, which makes 24, and the other 46 do not. The lists follow
    // creation order, which is also the row order within each archetype.
    for (int i = 0; i < 70; ++i) {
        (i % 3 == 0 ? taggedLoseTag : untaggedGainTag).emplace_back(i, i % 3 == 0 ? RemoveTag : AddTag);
        if (i % 3 == 0) taggedGainText.emplace_back(i, AddText);
    }
    const auto join = [](Changes first, const Changes& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // Entities 1, 2, 4, 5 and 7, so that a run can be interrupted after its fifth row.
    const Changes firstFive(untaggedGainTag.begin(), untaggedGainTag.begin() + 5);
    const Changes rest(untaggedGainTag.begin() + 5, untaggedGainTag.end());
    // By entity, of 70 that have A and B, every third with Tag; one change each, as one by one an entity would move
    // more than once. Runs of one kind, broken up, and with a reset hook.
    const Changes cases[] = {
        {{1, AddTag}, {2, AddTag}, {4, AddTag}, {5, AddTag}, {67, AddTag}, {65, AddTag}, {7, AddTag}},
        {{1, AddTag}, {4, AddText}, {2, AddTag}, {5, RemoveB}, {7, AddTag}, {8, AddTag}, {10, RemoveB}},
        {{0, RemoveTag}, {66, RemoveTag}, {3, RemoveB}, {6, RemoveTag}, {9, RemoveTag}, {69, AddText}},
        untaggedGainTag,
        taggedLoseTag,
        taggedGainText,
        join(taggedGainText, untaggedGainTag),
        firstFive,
        join(join(firstFive, {{67, AddTag}}), rest),
        join(join(firstFive, {{3, RemoveB}}), rest),
    };
    for (const auto& changes : cases) {
        SCOPED_TRACE(&changes - cases);
        // Builds the same 70 entities in the given world, makes the changes in one batch or one at
        // a time, and returns everything that could differ. Rows come back in pass order, so a row
        // that landed in another place fails the comparison even if its values are right.
        const auto outcome = [&](World& target, bool inPass) {
            std::vector<Entity> entities;
            for (int i = 0; i < 70; ++i) {
                entities.push_back(target.CreateEntity());
                entities.back().AddComponent(A{.value = i});
                entities.back().AddComponent(B{.value = i});
                if (i % 3 == 0) entities.back().AddComponent(Tag{});
            }
            const Entity gone = target.CreateEntity();  // leaves the archetype of A, B, Tag and Text empty
            gone.AddComponent(A{});
            gone.AddComponent(B{});
            gone.AddComponent(Tag{});
            gone.AddComponent(Text{});
            gone.Destroy();
            target.Q().Include<A>().GetQuery();  // so that it must learn of the archetypes that the changes make
            hookCalls.clear();
            target.LockComponentOperations();
            // Unlocking before the changes makes them take effect one by one. Otherwise they pile
            // up until the unlock below.
            if (!inPass) target.UnlockComponentOperation();
            for (const auto& [index, change] : changes) {
                const Entity entity = entities[index];
                if (change == AddTag) entity.AddComponent(Tag{});
                if (change == RemoveTag) entity.RemoveComponent<Tag>();
                if (change == AddText) entity.AddComponent(Text{.text = "text"});
                if (change == RemoveB) entity.RemoveComponent<B>();
            }
            if (inPass) target.UnlockComponentOperation();
            // Archetypes that a run emptied or filled take new rows as before.
            for (const int value : {80, 81}) {
                const Entity late = target.CreateEntity();
                late.AddComponent(A{.value = value});
                late.AddComponent(B{.value = value});
                if (value == 81) late.AddComponent(Tag{});
            }
            std::vector<std::tuple<int, int, std::string>> rows;  // A, B or -1, and Text, in pass order
            target.Q().For<A>([&](Entity entity, A& a) {
                rows.emplace_back(a.value, entity.HasComponent<B>() ? entity.GetComponent<B>().value : -1,
                                  entity.HasComponent<Text>() ? entity.GetComponent<Text>().text : "-");
            });
            return std::pair(rows, hookCalls);
        };
        // Each way needs a new world, as rows and archetypes left by the other would change the
        // order. The hook log is shared, but outcome clears it and returns a copy, so it does not
        // matter which call runs first.
        World oneByOne(4), batched(4);
        EXPECT_EQ(outcome(batched, true), outcome(oneByOne, false));
    }
}

TEST_F(WorldTest, AChangeIsCompletedWhenAHookThrows) {
    const Entity destroyed = Create(A{}, B{.value = 1}), stripped = Create(A{}, B{.value = 2});
    const Entity bystander = Create(A{.value = 3}, B{.value = 3});
    // Set only now, because the assign hook would already throw if the entities were created with
    // Poison.
    destroyed.GetComponent<A>().value = stripped.GetComponent<A>().value = Poison;
    // Makes the query before any archetype with Tag exists. It must still learn of the one that
    // the failing Create below brings about.
    world.Q().Include<Tag>().GetQuery();

    EXPECT_THROW(destroyed.Destroy(), std::runtime_error);
    EXPECT_THROW(stripped.RemoveComponent<A>(), std::runtime_error);
    EXPECT_THROW(Create(Tag{}, A{.value = Poison}), std::runtime_error);

    EXPECT_FALSE(destroyed.IsAlive());
    EXPECT_EQ(stripped.GetComponent<B>().value, 2);
    // The bystander has the last row and fills the gap that the destroyed entity leaves, so its
    // values show whether every pool moved along.
    EXPECT_EQ(bystander.GetComponent<B>().value, 3);
    // The second value belongs to the entity whose Create threw: it kept the component although
    // its assign hook failed.
    EXPECT_THAT(ValuesOfA(), ElementsAre(3, Poison));
    EXPECT_EQ(world.Q().Include<Tag>().NumberOfEntities(), 1);
}

TEST_F(WorldTest, ABatchIsCompletedAndEmptiedWhenHooksThrow) {
    const Testing::LogCapture log;
    const Entity doomed = Create(A{}), other = Create();
    doomed.GetComponent<A>().value = Poison;
    const auto batch = [&] {
        InPass([&] {
            other.AddComponent(B{.value = Poison});
            other.AddComponent(A{.value = 5});
            doomed.Destroy();
        });
    };
    // Two hooks fail in this batch. The exception from the destruction leaves the call, and the
    // one from assigning B is logged, so neither is lost.
    EXPECT_THAT(batch, ThrowsMessage<std::runtime_error>("reset A-1"));
    EXPECT_THAT(log.Problems(), ElementsAre("assign B-1"));
    // A was added to the other entity in spite of both failures.
    EXPECT_THAT(ValuesOfA(), ElementsAre(5));

    hookCalls.clear();
    // Requests left over from the failed batch would run again here and show up as further hook
    // calls.
    InPass([&] { other.RemoveComponent<A>(); });
    EXPECT_THAT(hookCalls, ElementsAre("reset A5"));
}

}  // namespace
}  // namespace Morva::Ecs
