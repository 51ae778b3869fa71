// Work on other threads, and the way back to the main one.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/service.h"

namespace Engine {

/// Calls `work(begin, end)` for consecutive batches of 0..count on the worker threads, and waits for all of them. Work
/// writes its results by index, so that they do not depend on the schedule. An exception reaches the caller.
void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t begin, size_t end)>& work);

/// Actions that any thread posts and one thread runs.
class ActionQueue {
public:
    void Post(std::function<void()> action);

    /// Runs what was posted before this call, in order. An exception goes to `onError`, and the rest still run.
    void RunPosted(const std::function<void(const std::exception&)>& onError);

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

/// Continuations that wait for the main thread. The loop runs them at the start of each frame.
class MainThread : public Service<MainThread> {
public:
    /// From any thread.
    static void Post(std::function<void()> continuation);

    /// An exception is logged, and the rest still run.
    void RunPosted();

private:
    ActionQueue continuations;
};

}  // namespace Engine
