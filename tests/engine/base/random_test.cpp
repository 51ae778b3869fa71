/*
 * Checks that the generator's state determines its draws, where its ranges end, and that its draws
 * spread evenly.
 */
#include "engine/base/random.h"

#include <climits>
#include <map>

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Random, ItsStateReproducesTheDraws) {
    RandomGenerator original(1), copy(2);
    EXPECT_NE(original.Next(), copy.Next());
    copy.SetState(original.GetState());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(copy.Next(), original.Next());
    copy.SetState({});
    EXPECT_EQ(copy.Next(), RandomGenerator(0).Next());
}

TEST(Random, FloatRangesIncludeTheirEndAndIntegerRangesDoNot) {
    // Each call builds a fresh generator whose next draw is the largest possible, so that every
    // expectation below meets the upper end of its range. The ASSERT proves this before the others
    // rely on it.
    const auto aboutToDrawTheLargest = [] {
        RandomGenerator random;
        random.SetState({0, 0, 0, 0xFFFFE000});
        return random;
    };
    ASSERT_EQ(aboutToDrawTheLargest().Next(), UINT32_MAX);
    EXPECT_EQ(aboutToDrawTheLargest().Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(aboutToDrawTheLargest().Range(-2, 3), 2);
    // The width of this range does not fit in an int.
    EXPECT_EQ(aboutToDrawTheLargest().Range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(aboutToDrawTheLargest().Range(4, 4), 4);
}

TEST(Random, SpreadsEvenly) {
    constexpr int Draws = 8000;
    RandomGenerator random;
    std::map<int, int> counts;
    int innerCircle = 0, innerSphere = 0;
    for (int i = 0; i < Draws; ++i) {
        ++counts[random.Range(-2, 2)];
        innerCircle += glm::length(random.InsideUnitCircle()) < 0.5f;
        innerSphere += glm::length(random.InsideUnitSphere()) < 0.5f;
    }
    for (int value = -2; value < 2; ++value) EXPECT_NEAR(counts[value], Draws / 4.0, 150);
    // Half the radius holds a quarter of a circle's area but an eighth of a sphere's volume, hence
    // 2000 and 1000 of the 8000 draws.
    EXPECT_NEAR(innerCircle, Draws / 4.0, 150);
    EXPECT_NEAR(innerSphere, Draws / 8.0, 100);
}

}  // namespace
}  // namespace Engine
