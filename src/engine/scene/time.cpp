/*
 * Advances the frame clock and pays scaled time out in fixed physics steps, carrying the remainder
 * into the next frame.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace Engine {

void Clock::BeginFrame(float realDeltaTime) {
    const bool captured = captureDeltaTime > 0;
    unscaledDeltaTime = captured ? captureDeltaTime : std::max(realDeltaTime, 0.0f);
    // The cap applies before scaling: 0.5 real seconds at scale 2 give 0.1 * 2 = 0.2.
    deltaTime = (captured ? captureDeltaTime : std::min(unscaledDeltaTime, MaxFrameTime)) * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    owedFixedTime += deltaTime;
    ++frameCount;
}

bool Clock::BeginFixedStep() {
    inFixedStep = owedFixedTime >= FixedStep;
    if (inFixedStep) owedFixedTime -= FixedStep;
    return inFixedStep;
}

void Time::SetTimeScale(float scale) {
    constexpr float Largest = 100;
    // Negated so that NaN, which fails both comparisons, throws too.
    if (!(scale >= 0 && scale <= Largest)) throw std::out_of_range("The time scale must lie between 0 and 100");
    Clock::Current().timeScale = scale;
}

}  // namespace Engine
