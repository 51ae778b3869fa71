// A world over a few component types, two of which report their hook calls.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "morva/ecs/system_base.h"

namespace Morva::Ecs {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct A : IComponent {
    int value = 0;
};
struct B : IComponent {
    int value = 0;
    std::shared_ptr<int> held;
};
struct Text : IComponent {
    std::string text;
    std::vector<int> numbers;
};
struct Tag : IComponent {};
struct Unlisted : IComponent {};

// Gives each test a world of its own, with hooks on A and B that log into hookCalls. The hooks and
// the log are static, so NewWorld sets them up before the world is built, and the destructor takes
// the hooks out again for whatever runs next.
class EcsTest : public testing::Test {
protected:
    /// A hook throws on a component with this value, after it has done its work.
    static constexpr int Poison = -1;

    // This body runs before the members are destroyed, so the world goes down with no hook in
    // place that could throw on Poison.
    ~EcsTest() override {
        ComponentPool<A>::Reset = nullptr;
        ComponentPool<A>::Assign = nullptr;
        ComponentPool<B>::Reset = nullptr;
        ComponentPool<B>::Assign = nullptr;
    }

    template <class... Ts>
    Entity Create(Ts... components) {
        const Entity entity = world.CreateEntity();
        (entity.AddComponent(components), ...);
        return entity;
    }

    /// As for a scene object: all components at once, also during a pass, and then the constructors.
    template <class... Ts>
    Entity Bind(Ts... components) {
        // The order counts: the bits choose the archetype, the move into it comes before
        // archetypeIdx is used as the row, the values go into that row, and the constructors run
        // last, on finished components.
        const Entity entity = world.CreateEntity();
        EntityData& slot = world.entityDataList[entity.id.idx];
        (slot.componentBitSet.SetBit(ComponentId<Ts>()), ...);
        Archetype& archetype = world.CreateArchetype(slot.componentBitSet);
        world.ChangeArchetype(entity.id, archetype);
        (archetype.GetComponentPool<Ts>()->SetNewComponent(slot.archetypeIdx, components), ...);
        archetype.ConstructNewEntity(slot.archetypeIdx);
        return entity;
    }

    /// In pass order.
    std::vector<int> ValuesOfA() {
        std::vector<int> values;
        world.Q().For<A>([&](A& a) { values.push_back(a.value); });
        return values;
    }

    template <class Body>
    void InPass(Body body) {
        // Component changes asked for in the body wait for the unlock, as they do in a query's
        // pass.
        world.LockComponentOperations();
        body();
        world.UnlockComponentOperation();
    }

    template <class T>
    static std::string HookCall(const char* hook, int value) {
        return std::string(hook) + ' ' + std::string(Engine::TypeName<T>()) + std::to_string(value);
    }

    /// Like "assign A1" and "reset B2".
    static inline std::vector<std::string> hookCalls;

    World world = NewWorld();

private:
    template <class T>
    static void Report(const char* hook, int value) {
        // Logged before the throw, so a failing call is in hookCalls too, with the same text as
        // the exception, such as "assign B-1".
        hookCalls.push_back(HookCall<T>(hook, value));
        if (value == Poison) throw std::runtime_error(hookCalls.back());
    }

    template <class T>
    static void InstallHooks() {
        ComponentPool<T>::Reset = [](T& row) { Report<T>("reset", row.value); };
        // The hook itself has to store the value. It does so before it reports, so a poisoned row
        // already holds its value when the throw leaves.
        ComponentPool<T>::Assign = [](T& row, T value) { Report<T>("assign", (row = std::move(value)).value); };
    }

    static World NewWorld() {
        TypeManager::SetComponents(ComponentTypes<A, B, Text, Tag>());
        InstallHooks<A>();
        InstallHooks<B>();
        hookCalls.clear();
        return World(4);
    }
};

}  // namespace Morva::Ecs
