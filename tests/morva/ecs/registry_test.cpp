/*
 * Checks how component types are numbered and what is sized or keyed by those numbers: bit sets,
 * masks and the archetype map. The type list is shared static state, so a test sets the list it
 * needs before it makes a set or a world, and SetOf sizes its sets by the list then in force. In a
 * list from ListEndingInA, the id of A equals the length.
 */
#include "ecs_fixture.h"
#include "support/log_capture.h"

namespace Morva::Ecs {
namespace {

/// A list of the given length that ends in A. The entries before it are for ids only, never for values.
std::vector<ComponentType> ListEndingInA(int length) {
    // The element addresses serve as distinct type ids. ComponentIdLimit elements are enough even
    // for the list that is one entry too long.
    static int ids[ComponentIdLimit];
    std::vector<ComponentType> types(length, ComponentTypes<Tag>().front());
    for (int i = 0; i < length; ++i) types[i].id = &ids[i];
    types.back() = ComponentTypes<A>().front();
    return types;
}

BitSet SetOf(std::initializer_list<int> ids) {
    BitSet set = BitSetFactory::CreateComponentBitSet();
    for (const int id : ids) set.SetBit(id);
    return set;
}

TEST(Registry, NumbersTypesInListOrderAndLogsOncePerInitialisation) {
    const Testing::LogCapture log;
    TypeManager::SetComponents(ComponentTypes<Text, A, Tag>());
    // Ids start at 1 in list order, and id 0 names no type but is counted. That gives 4 here while
    // the log says 3.
    EXPECT_EQ(ComponentId<A>(), 2);
    EXPECT_EQ(ComponentIdManager::NumberOfComponents(), 4);
    EXPECT_EQ(ComponentIdManager::GetComponentNames(std::vector{3, 1}), "Tag,Text");
    EXPECT_THROW(ComponentIdManager::GetComponentType(0), std::out_of_range);
    EXPECT_THROW(ComponentIdManager::GetComponentPoolType(4), std::out_of_range);
    EXPECT_THAT(log.Messages(), ElementsAre("Number of Components:3"));

    // The list outlives a reset: A is 2 again without another SetComponents, and the numbering is
    // logged a second time.
    ComponentIdManager::Reset();
    EXPECT_EQ(ComponentIdManager::GetComponentType(2).name, "A");
    EXPECT_EQ(log.Count("Number of Components:3"), 2);
}

TEST(Registry, TakesAnotherListOnceNoWorldIsLeft) {
    TypeManager::SetComponents(ComponentTypes<A, B>());
    {
        World world(4);
        world.Q().For<A, B>([](A&, B&) {});
        EXPECT_THROW(TypeManager::SetComponents(ComponentTypes<B, A>()), std::logic_error);
        EXPECT_NO_THROW(TypeManager::SetComponents(ComponentTypes<A, B>()));
    }
    TypeManager::SetComponents(ListEndingInA(ComponentIdLimit - 1));
    World world(4);
    const Entity entity = world.CreateEntity();
    entity.AddComponent(A{.value = 3});
    world.Q().For<A>([](Entity visited, A& a) { visited.AddComponent(A{.value = a.value + 1}); });
    EXPECT_EQ(entity.GetComponent<A>().value, 4);
    EXPECT_THROW(entity.AddComponent(B{}), std::logic_error);
}

TEST(Registry, RefusesDuplicatesAndTooManyTypes) {
    EXPECT_THROW(TypeManager::SetComponents(ComponentTypes<A, B, A>()), std::invalid_argument);
    // Id 0 takes up one of the ids, so the longest list has ComponentIdLimit - 1 entries.
    EXPECT_THROW(TypeManager::SetComponents(ListEndingInA(ComponentIdLimit)), std::length_error);
}

TEST(BitSet, UsesAsManyWordsAsTheIdsNeed) {
    // With id 0, n types need n + 1 bits: 31 types fill one word of 32, and 32 types need a
    // second.
    for (const auto& [types, words] : {std::pair{113, 4}, {127, 4}, {31, 1}, {32, 2}, {1, 1}}) {
        TypeManager::SetComponents(ListEndingInA(types));
        EXPECT_EQ(BitSetFactory::ComponentNumberOfSets(), words);
        EXPECT_THAT(SetOf({words * 32 - 1, 3, 3}).Iterate(), ElementsAre(3, words * 32 - 1));
        EXPECT_EQ(SetOf({words * 32 - 1, 3, 3}).NumberOfSetBits(), 2);
        // The bound is the end of the last word, not the number of types: with one type, bit 31 is
        // accepted and 32 throws.
        EXPECT_THROW(SetOf({words * 32}), std::out_of_range);
        EXPECT_THROW(SetOf({-1}), std::out_of_range);
    }
}

TEST(ComponentMask, NeedsAllIncludedIdsAndNoExcludedOne) {
    TypeManager::SetComponents(ListEndingInA(113));
    const ComponentMask mask{SetOf({5, 100}), SetOf({70})};
    EXPECT_TRUE(mask.IsCompatible(SetOf({5, 6, 100})));
    EXPECT_FALSE(mask.IsCompatible(SetOf({5, 70, 100})));
    EXPECT_FALSE(mask.IsCompatible(SetOf({5})));
    EXPECT_TRUE(ComponentMask().IsCompatible(SetOf({})));
    EXPECT_FALSE(mask == ComponentMask{SetOf({5, 100})});
}

TEST(ArchetypeMap, TellsApartSetsThatHashAlike) {
    TypeManager::SetComponents(ListEndingInA(65));
    // 65 is bit 1 of word 2 and 33 is bit 1 of word 1, which the hash does not tell apart, so the
    // map has to compare the sets themselves. Without this collision the rest would prove nothing.
    ASSERT_EQ(BitSet::Hash(SetOf({2, 65})), BitSet::Hash(SetOf({2, 33})));
    ArchetypeMap map;
    const ArchetypeMap::Lookup first = map.GetArchetype(SetOf({65, 2}));
    const ArchetypeMap::Lookup second = map.GetArchetype(SetOf({2, 33}));
    const ArchetypeMap::Lookup again = map.GetArchetype(SetOf({2, 65}));
    EXPECT_TRUE(first.newArchetypeGenerated && second.newArchetypeGenerated && !again.newArchetypeGenerated);
    EXPECT_EQ(&again.archetype, &first.archetype);
    EXPECT_EQ(first.archetype.ToString(), "Tag,A");
    EXPECT_EQ(second.archetype.GetComponentPool<A>(), nullptr);
}

}  // namespace
}  // namespace Morva::Ecs
