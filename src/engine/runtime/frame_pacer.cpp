#include "engine/runtime/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::BeginFrame() {
    const Clock::time_point previous = std::exchange(frameStart, Clock::now());
    return previous == Clock::time_point() ? 1.0f / 60 : std::chrono::duration<float>(frameStart - previous).count();
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    // Counted from when the last frame was due, so that oversleeping does not lower the rate; a late frame is not
    // made up for.
    due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(due);
}

}  // namespace Engine
