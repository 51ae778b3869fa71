/*
 * Splits index ranges into batches for TBB, and carries actions from other threads to the one that
 * runs them. MainThread wraps an ActionQueue and logs what its continuations throw.
 */
#include "engine/base/jobs.h"

#include <algorithm>

#include <tbb/parallel_for.h>

#include "engine/base/log.h"

namespace Engine {

void ParallelFor(size_t count, size_t batchSize, const std::function<void(size_t, size_t)>& work) {
    if (count == 0) return;
    batchSize = std::clamp<size_t>(batchSize, 1, count);
    // Rounds up: a count of 10 in batches of 4 gives 13 / 4 = 3, covering 0..4, 4..8 and 8..10.
    const size_t batches = (count + batchSize - 1) / batchSize;
    const auto runBatch = [&](size_t batch) { work(batch * batchSize, std::min(count, (batch + 1) * batchSize)); };
    if (batches == 1) return runBatch(0);
    tbb::parallel_for(size_t{0}, batches, runBatch);
}

void ActionQueue::Post(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void ActionQueue::RunPosted(const std::function<void(const std::exception&)>& onError) {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        // Taking the list out lets actions run without the lock, so one may post another, which
        // waits for the next call.
        due.swap(posted);
    }
    for (const auto& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            onError(error);
        }
    }
}

void MainThread::Post(std::function<void()> continuation) { Current().continuations.Post(std::move(continuation)); }

void MainThread::RunPosted() {
    continuations.RunPosted(
        [](const std::exception& error) { Log::Exception(error, "in a main-thread continuation"); });
}

}  // namespace Engine
