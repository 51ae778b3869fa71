// A countdown that its owner advances.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/reflect/fields.h"

namespace Morva::Core {

class Timer {
public:
    Timer() = default;
    explicit Timer(float duration) : duration(duration) {}

    /// True from the call after the one that reaches the duration.
    bool Update(float deltaTime) {
        if (Done()) return true;
        timer = std::min(timer + deltaTime, duration);
        return false;
    }

    /// `isFirstComplete` is set on the first call that returns true since the timer started.
    bool Update(float deltaTime, bool& isFirstComplete) {
        const bool complete = Update(deltaTime);
        isFirstComplete = complete && !std::exchange(firtCompleteFlag, true);
        return complete;
    }

    /// True in the very call that reaches the duration, once however many durations passed; the rest is kept.
    bool UpdateLooped(float deltaTime) {
        timer += deltaTime;
        if (timer < duration) return false;
        timer = duration > 0 ? std::clamp(timer - duration * std::floor(timer / duration), 0.0f, duration) : 0;
        return true;
    }

    float Duration() const { return duration; }
    float NormalizedTime() const { return duration == 0 ? 1 : std::min(timer / duration, 1.0f); }
    bool Done() const { return duration <= timer; }

    void Restart() { *this = Timer(duration); }
    void ForceComplete() { timer = duration; }

    /// "0.5/2"
    std::string ToString() const;

    ENGINE_FIELDS(Timer, duration)

private:
    float duration = 0;
    float timer = 0;
    bool firtCompleteFlag = false;
};

}  // namespace Morva::Core
