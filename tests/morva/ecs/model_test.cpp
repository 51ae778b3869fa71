// Random creates, destroys, adds, removes and nested passes, checked against plain maps.
#include <map>
#include <set>

#include "ecs_fixture.h"
#include "engine/base/random.h"

namespace Morva::Ecs {
namespace {

// The map sorts by this order, which makes it the order of the expected reset calls of one entity.
enum class Kind { A, B, Text };
using Values = std::map<Kind, int>;

/// Too long for a string's inner buffer, so that a bad move shows.
Text TextOf(int value) { return {.text = std::string(40, 'x') + std::to_string(value), .numbers = {value}}; }

// Takes random steps on the world and keeps two records of them: model holds what should be there,
// and expectedHookCalls what the hooks should report. Requests wait in destroys and changes and
// reach the model once no pass is open, which is when the world applies its own.
class ModelTest : public EcsTest {
protected:
    struct Change {
        Entity entity;
        Kind kind;
        int value;  // 0 removes
        bool isNew = false;
    };

    void Step() {
        // Of 100 choices 15 create, 10 destroy, 50 add or overwrite, 22 remove and 3 start a pass,
        // unless three are open already.
        const int choice = random.Range(0, 100);
        if (choice < 15 || handles.empty()) {
            handles.push_back(world.CreateEntity());
            ASSERT_TRUE(model.emplace(handles.back(), Values()).second);
        } else if (choice < 25) {
            destroys.push_back(AnyHandle());
            destroys.back().Destroy();
        } else if (choice < 97) {
            Request({AnyHandle(), static_cast<Kind>(random.Range(0, 3)), choice < 75 ? ++lastValue : 0});
        } else if (depth < 3) {
            RunPass();
        }
        if (depth == 0) ApplyToModel();
    }

    void ExpectWorldMatchesModel() {
        // Dead handles stay in the list and must read as entities without components.
        for (const Entity entity : handles) {
            ASSERT_EQ(entity.IsAlive(), model.contains(entity)) << entity.ToString();
            ASSERT_EQ(Read(entity), model.contains(entity) ? model.at(entity) : Values()) << entity.ToString();
        }
    }

    std::vector<std::string> expectedHookCalls;
    int deepest = 0;

private:
    /// Favours recent ones, so that one batch often holds several changes of one entity. Some are dead.
    Entity AnyHandle() {
        const int count = static_cast<int>(handles.size());
        return handles[random.Range(random.Range(0, 2) == 0 ? 0 : std::max(0, count - 4), count)];
    }

    void Request(const Change& change) {
        const Entity entity = change.entity;
        // Outside a pass a dead entity is left alone. Inside one the request goes through to the
        // world as well, and ApplyToModel drops it.
        if (depth == 0 && !model.contains(entity)) return;
        changes.push_back(change);
        const auto send = [&]<class T>(T value) {
            change.value ? entity.AddComponent(value) : entity.RemoveComponent<T>();
        };
        if (change.kind == Kind::A) send(A{.value = change.value});
        if (change.kind == Kind::B) send(B{.value = change.value});
        if (change.kind == Kind::Text) send(TextOf(change.value));
    }

    void RunPass() {
        std::multiset<Entity> expected, visited;
        for (const auto& [entity, values] : model) {
            if (values.contains(Kind::A)) expected.insert(entity);
        }
        deepest = std::max(deepest, ++depth);
        // About 15 rows of a large pass take a step, however many there are: with 299 rows the
        // share is 15 / 300 = 0.05. With 13 or fewer it is above 1, and each row does.
        const float busyShare = 15.0f / static_cast<float>(expected.size() + 1);
        world.Q().For<A>([&](Entity entity, A& a) {
            visited.insert(entity);
            if (random.Value() < busyShare) Step();
            EXPECT_EQ(a.value, model.at(entity).at(Kind::A));
        });
        // The end of an inner pass must not apply anything while an outer one is still open.
        if (--depth > 0) ExpectWorldMatchesModel();
        EXPECT_EQ(visited, expected);
    }

    void ApplyToModel() {
        // Destroys come before the changes. A second one of the same entity finds it gone and is
        // skipped.
        for (const Entity entity : std::exchange(destroys, {})) {
            if (!model.contains(entity)) continue;
            for (const auto& [kind, value] : model[entity]) ExpectHook("reset", kind, value);
            model.erase(entity);
        }
        std::erase_if(changes, [&](const Change& change) { return !model.contains(change.entity); });

        std::map<Entity, Values> settled;
        // Plays the changes in order on a copy, to find where each entity ends up. isNew is judged
        // at the moment of the change: with A at 5, a removal followed by A at 9 makes the 9 new.
        for (Change& change : changes) {
            Values& values = settled.try_emplace(change.entity, model[change.entity]).first->second;
            change.isNew = !values.contains(change.kind);
            values[change.kind] = change.value;
            if (change.value == 0) values.erase(change.kind);
        }
        for (const Change& change : changes) {
            // The first change of an entity brings its model to the final state, so later ones
            // find no difference and a lost component is reported once. With A going from 5 to 9
            // as above, no reset is expected.
            for (const auto& [kind, value] : std::exchange(model[change.entity], settled[change.entity])) {
                if (!settled[change.entity].contains(kind)) ExpectHook("reset", kind, value);
            }
        }
        for (const Change& change : std::exchange(changes, {})) {
            // What counts is that the kind is there at the end, not this value. If an entity
            // without A gets 7 and then 8, the one call expected is "assign A7", although the row
            // ends at 8.
            const bool kept = change.value != 0 && model[change.entity].contains(change.kind);
            if (kept && change.isNew) ExpectHook("assign", change.kind, change.value);
        }
    }

    void ExpectHook(const char* hook, Kind kind, int value) {
        if (kind == Kind::A) expectedHookCalls.push_back(HookCall<A>(hook, value));
        if (kind == Kind::B) expectedHookCalls.push_back(HookCall<B>(hook, value));
    }

    static Values Read(Entity entity) {
        Values values;
        if (entity.HasComponent<A>()) values[Kind::A] = entity.GetComponent<A>().value;
        if (entity.HasComponent<B>()) values[Kind::B] = entity.GetComponent<B>().value;
        if (entity.HasComponent<Text>()) {
            const Text& text = entity.GetComponent<Text>();
            // The number is held twice, in the vector and at the end of the string, and the two
            // must agree.
            EXPECT_EQ(text.text, TextOf(values[Kind::Text] = text.numbers.at(0)).text);
        }
        return values;
    }

    // The fixed seed makes a failing step come up again at the same number.
    Engine::RandomGenerator random{7};
    std::map<Entity, Values> model;
    std::vector<Entity> handles, destroys;
    std::vector<Change> changes;
    int depth = 0;
    int lastValue = 0;
};

TEST_F(ModelTest, ARandomRunAgreesWithTheModel) {
    for (int step = 1; step <= 4000 && !HasFailure(); ++step) {
        Step();
        ASSERT_EQ(std::exchange(hookCalls, {}), std::exchange(expectedHookCalls, {})) << "step " << step;
        if (step % 100 == 0) ExpectWorldMatchesModel();
    }
    // These two make sure that the run went deep enough: passes nested three times, and more rows
    // with A than one chunk holds.
    EXPECT_EQ(deepest, 3);
    EXPECT_GT(world.Q().Include<A>().NumberOfEntities(), RowsPerChunk);
}

}  // namespace
}  // namespace Morva::Ecs
