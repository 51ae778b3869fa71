/*
 * Feeds frame times in seconds to the sampler and checks the whole frame rates that come out,
 * along with the ring buffer that keeps the latest values. Rates are taken from times, so the
 * longest frame gives the lowest rate.
 */
#include "devtools/devui/fps_sampler.h"

#include <climits>

#include <gmock/gmock.h>

using namespace Morva::DevelopmentUI;

namespace {

TEST(FPSSampler, KeepsTheLastFramesClamped) {
    RingBuffer<int> ring(100);
    for (int i = 1; i <= 150; ++i) ring.Add(i);
    EXPECT_EQ(ring.Count(), 100);
    // Values 1 to 50 have been overwritten: index 0 is the oldest one kept, index 99 the newest.
    EXPECT_EQ(ring[0], 51);
    EXPECT_EQ(ring[99], 150);
    EXPECT_THROW(ring[100], std::out_of_range);
    EXPECT_THROW(ring[-1], std::out_of_range);
    EXPECT_THROW(RingBuffer<int>(0), std::invalid_argument) << "it could hold nothing, and would divide by zero";
    EXPECT_THROW(FPSSampler(0, 30, 0.001f, 1), std::invalid_argument);

    FPSSampler sampler = FPSSampler::Default();
    // A frame of 0 s counts as 1000 per second and one of 5 s as 1, so extreme times stay within
    // limits.
    sampler.Update(0);
    sampler.Update(5);
    const FPSSample sample = sampler.Sample(INT_MAX);
    EXPECT_EQ(std::pair(sample.maxFPS, sample.minFPS), std::pair(1000, 1));
}

TEST(FPSSampler, ReportsTheRateOfTheMeanAndTheUpperMedian) {
    // For 0.01 and 0.02 the mean time is 0.015 s, which rounds to 67, and the upper median is 0.02
    // s, hence 50.
    const struct {
        std::vector<float> times;
        int nFrames;
        FPSSample expected;
    } cases[] = {
        {{}, INT_MAX, {0, 30, 30, 30, 30}},
        {{0.01f, 0.02f, 0.04f}, INT_MAX, {3, 43, 25, 100, 50}},
        {{0.04f, 0.01f, 0.02f}, INT_MAX, {3, 43, 25, 100, 50}},
        {{0.01f, 0.02f}, INT_MAX, {2, 67, 50, 100, 50}},
        {{0.01f, 0.02f, 0.04f}, 2, {2, 67, 50, 100, 50}},  // the oldest two
        {{0.008f}, INT_MAX, {1, 125, 125, 125, 125}},
    };
    for (const auto& [times, nFrames, expected] : cases) {
        FPSSampler sampler = FPSSampler::Default();
        for (const float time : times) sampler.Update(time);
        const FPSSample sample = sampler.Sample(nFrames);
        EXPECT_EQ(std::tie(sample.nFrames, sample.meanFPS, sample.minFPS, sample.maxFPS, sample.medianFPS),
                  std::tie(expected.nFrames, expected.meanFPS, expected.minFPS, expected.maxFPS, expected.medianFPS))
            << testing::PrintToString(times);
    }
}

}  // namespace
