/*
 * Checks that events stay usable when their listeners change during a raise, in one thread for
 * Event and across threads for SharedEvent.
 */
#include "engine/base/event.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    int self = 0, removed = 0;
    // This listener still uses its captures after removing itself, so its closure must live until
    // the call returns. The removed b is skipped in the same pass, while the added d waits for the
    // next: "ac", then "cd".
    self = event.Add([&] {
        event.Remove(self);
        event.Remove(removed);
        event.Add([&] { calls += 'd'; });
        calls += 'a';
    });
    removed = event.Add([&] { calls += 'b'; });
    event.Add([&] { calls += 'c'; });
    event();
    EXPECT_EQ(calls, "ac");
    event();
    EXPECT_EQ(calls, "accd");
}

TEST(Event, AListenerKeepsItsStateBetweenCalls) {
    Event<int> event;
    int total = 0;
    // The sum lives in the closure; calling a fresh copy each time would end at 3, not 5.
    event.Add([&total, sum = 0](int amount) mutable { total = sum += amount; });
    event(2);
    event(3);
    EXPECT_EQ(total, 5);
}

TEST(SharedEvent, TakesListenersFromManyThreadsWhileItIsRaised) {
    constexpr int Threads = 4, Each = 500;
    SharedEvent<int> event;
    std::atomic<int> calls = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < Threads; ++i) {
            threads.emplace_back([&] {
                for (int n = 0; n < Each; ++n) {
                    const int passing = event.Add([](int) {});
                    event.Add([&](int add) { calls += add; });
                    event.Remove(passing);
                }
            });
        }
        // Raising with 0 exercises the race without changing the count. The threads join at the
        // end of the block, so event(1) then meets exactly 4 * 500 = 2000 listeners.
        for (int n = 0; n < 200; ++n) event(0);
    }
    event(1);
    EXPECT_EQ(calls, Threads * Each);

    // A listener may remove itself; it is still called in the pass that has begun.
    SharedEvent<> once;
    int self = 0, heard = 0;
    self = once.Add([&] {
        ++heard;
        once.Remove(self);
    });
    once();
    once();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Engine
