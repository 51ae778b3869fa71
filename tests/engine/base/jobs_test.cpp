/*
 * Checks how ParallelFor divides a range and passes on errors, and how MainThread queues work and
 * carries on after a failing job.
 */
#include "engine/base/jobs.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace Engine {
namespace {

TEST(ParallelFor, CoversEachIndexOnce) {
    // A batch size of 0 must neither divide by zero nor loop forever, and with SIZE_MAX a sum such
    // as begin + batchSize can wrap around.
    const std::pair<size_t, size_t> cases[] = {{0, 4}, {3, 4}, {8, 4}, {1001, 7}, {5, 0}, {5, SIZE_MAX}};
    for (const auto& [count, batchSize] : cases) {
        std::vector<int> visits(count);
        ParallelFor(count, batchSize, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) ++visits.at(i);
        });
        EXPECT_THAT(visits, testing::Each(1)) << count << " in batches of " << batchSize;
    }
}

TEST(ParallelFor, PassesAnExceptionOn) {
    const auto work = [](size_t begin, size_t) {
        if (begin == 50) throw std::domain_error("batch failed");
    };
    EXPECT_THROW(ParallelFor(100, 1, work), std::domain_error);
}

TEST(MainThread, RunsWhatWasPostedBeforeInOrderPastFailures) {
    const Testing::LogCapture log;
    MainThread mainThread;
    std::string order;
    std::jthread([&] { MainThread::Post([&] { order += 'a'; }); }).join();
    MainThread::Post([&] {
        // Posted while the queue is running, so c waits for the next RunPosted, and the exception
        // after it must not keep b from running.
        MainThread::Post([&] { order += 'c'; });
        throw std::runtime_error("failed");
    });
    MainThread::Post([&] { order += 'b'; });

    mainThread.RunPosted();
    EXPECT_EQ(order, "ab");
    mainThread.RunPosted();
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(log.Problems(), testing::ElementsAre("failed"));
}

}  // namespace
}  // namespace Engine
