#include "engine/base/event.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    int self = 0, removed = 0;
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
    event.Add([&total, sum = 0](int amount) mutable { total = sum += amount; });
    event(2);
    event(3);
    EXPECT_EQ(total, 5);
}

}  // namespace
}  // namespace Engine
