/*
 * Checks how rows are kept: slots exist up to the capacity, whatever the count, and an array
 * leaves old values in them while a pool resets the rows it gives up.
 */
#include "ecs_fixture.h"

namespace Morva::Ecs {
namespace {

TEST(DynamicArray, GrowsOnlyWhenFullAndNeverClears) {
    ECSDynamicArray<int> array(2);
    array[1] = 7;
    array.Add() = 5;
    // Slot 1 was written by index before it was added, and Add hands it out as it stands.
    EXPECT_EQ(array.Add(), 7);
    EXPECT_EQ(array.Capacity(), 2);
    EXPECT_EQ(array.Add(), 0);
    EXPECT_EQ(array.Capacity(), 4);
    array.numberOfItems = 0;
    EXPECT_EQ(array.Add(), 5);
    EXPECT_THROW(array[4], std::out_of_range);
    EXPECT_THROW(array[-1], std::out_of_range);
    // Doubling a capacity of 0 would make no room.
    EXPECT_EQ(ECSDynamicArray<int>(0).Add(), 0);
}

TEST(ChunkArray, GrowsByOneChunkWithoutMovingElements) {
    ECSChunkArray<int, 3> array(0);
    const int* first = &array.Add();
    for (int i = 1; i < 7; ++i) array.Add() = i;
    EXPECT_EQ(&array[0], first);
    EXPECT_EQ(array[4], 4);
    // Seven items take three chunks of 3, so index 8 is valid though unused.
    EXPECT_EQ(array[8], 0);
    EXPECT_THROW(array[9], std::out_of_range);
    EXPECT_THROW(array[-1], std::out_of_range);
}

TEST(ComponentPool, RemovalFillsTheGapFromTheEndAndResetsTheLastRow) {
    ComponentPool<Text> pool;
    for (const char* text : {"a", "b", "c"}) {
        pool.AddComponent();
        pool.SetNewComponent(pool.Count() - 1, {.text = text, .numbers = {1}});
    }
    // c fills row 0, which leaves c, b. Then b goes as the last row, with no gap to fill.
    pool.SwapAndRemove(0);
    pool.SwapAndRemoveComponentMoved(1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool[0].text, "c");
    pool.AddComponent();
    EXPECT_EQ(pool[1].text, "");
    EXPECT_THAT(pool[1].numbers, IsEmpty());
}

TEST(ComponentPool, CopiesOnlyFromAPoolOfItsOwnType) {
    ComponentPool<Text> from, to;
    ComponentPool<Tag> other;
    from[1].text = "kept";
    to.CopyComponentData(from, 1, 0);
    EXPECT_THROW(to.CopyComponentData(other, 0, 0), std::bad_cast);
    EXPECT_EQ(to[0].text, "kept");
    EXPECT_EQ(from[1].text, "kept");
}

}  // namespace
}  // namespace Morva::Ecs
