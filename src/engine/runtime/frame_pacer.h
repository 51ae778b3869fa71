// The real clock: how long a frame took, and sleeping until the next one is due.
#pragma once

#include <chrono>

namespace Engine {

class FramePacer {
public:
    /// The seconds since the last call; the first call gives one frame at 60 Hz.
    float BeginFrame();
    /// Returns at once for a rate of 0 or less, and when the frame is late.
    void WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart;
    Clock::time_point due;
};

}  // namespace Engine
