/*
 * Echoes a message to standard error and then hands it to the listeners in the order they
 * subscribed, all under one lock. The lock is recursive and a flag marks a delivery in progress,
 * so a listener may log, subscribe or unsubscribe from inside its own call.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace Engine {

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace Engine

namespace Engine::Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    std::map<int, std::shared_ptr<Listener>> listeners;
    // Ids count up from 1, because 0 marks a subscription that holds nothing.
    int lastId = 0;
    bool echo = true;
    bool delivering = false;
};

State& Shared() {
    // Never freed, so that subscriptions held in statics can end in any order.
    static State& state = *new State;
    return state;
}

void Echo(LogType type, std::string_view message, std::string_view trace) {
    std::string line = type == LogType::Log ? std::string(message) : fmt::format("{}: {}", ToString(type), message);
    if (!trace.empty()) line += fmt::format(" ({})", trace);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

Subscription::Subscription(Listener listener) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    id = ++state.lastId;
    state.listeners.emplace(id, std::make_shared<Listener>(std::move(listener)));
}

// The temporary leaves with the old id and ends that subscription. Assigning an object to itself
// keeps its id.
Subscription& Subscription::operator=(Subscription&& other) noexcept {
    Subscription taken(std::move(other));
    std::swap(id, taken.id);
    return *this;
}

Subscription::~Subscription() {
    if (id == 0) return;
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    state.listeners.erase(id);
}

void Write(LogType type, std::string_view message, std::string_view trace) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    if (state.echo) Echo(type, message, trace);
    // Only the delivering thread can get here, as others wait at the lock. Without this, a
    // listener that logs would call itself without end.
    if (state.delivering) return;

    state.delivering = true;
    // Looked up anew each time and held during the call, because a listener may end its own subscription.
    for (auto next = state.listeners.begin(); next != state.listeners.end();) {
        const auto [id, listener] = *next;
        try {
            (*listener)(type, message, trace);
        } catch (const std::exception& error) {
            // Goes straight to standard error, even with the echo off, and the remaining listeners
            // still get the line.
            Echo(LogType::Exception, error.what(), "in a log listener");
        } catch (...) {
            Echo(LogType::Exception, "Unknown failure", "in a log listener");
        }
        // Searches by the copied id, so it works even if that entry is gone: after 3 it goes on at
        // 4, or the next one left. A listener added during the delivery has a higher id and gets
        // this line too.
        next = state.listeners.upper_bound(id);
    }
    state.delivering = false;
}

void Exception(const std::exception& error, std::string_view trace) { Write(LogType::Exception, error.what(), trace); }

void SetEcho(bool echo) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().echo = echo;
}

}  // namespace Engine::Log
