/*
 * Checks that log listeners neither disturb each other nor overlap, even when they log, throw,
 * unsubscribe or are called from several threads.
 */
#include "engine/base/log.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace Engine::Log {
namespace {

using testing::ElementsAre;

TEST(Log, AListenerMayLogThrowAndLeaveWithoutDisturbingTheOthers) {
    int calls = 0;
    Subscription unruly;
    unruly = Subscription([&, count = 0](auto...) mutable {
        // Logging from inside a listener must reach nobody: it would recurse here, and the capture
        // below expects only the four outer lines.
        Error("from the listener");
        if (++count == 3) unruly = {};
        ++calls;
        if (count == 1) throw std::runtime_error("failed");
        if (count == 2) throw count;
    });
    const Testing::LogCapture log;
    Info("line {}", 1);
    Warning("two");
    Error("three");
    Exception(std::runtime_error("four"));
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(log.Messages(), ElementsAre("line 1", "two", "three", "four"));
    EXPECT_THAT(log.Problems(), ElementsAre("three", "four"));
}

TEST(Log, DeliversEveryLineOfEveryThreadOneAtATime) {
    constexpr int Threads = 4, LinesEach = 500;
    int lines = 0;
    const Subscription counter([&](auto...) {
        // The yield between reading and writing widens the gap, so two overlapping deliveries
        // would lose a count and miss 2000.
        const int seen = lines;
        std::this_thread::yield();
        lines = seen + 1;
    });
    SetEcho(false);
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([] {
            for (int line = 0; line < LinesEach; ++line) Info("line");
        });
    }
    // Destroying the jthreads joins them, which must happen before lines is read.
    threads.clear();
    SetEcho(true);
    EXPECT_EQ(lines, Threads * LinesEach);
}

}  // namespace
}  // namespace Engine::Log
