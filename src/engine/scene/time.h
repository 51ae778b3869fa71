// Frame time, in seconds.
#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace Engine {

/// Advanced by the frame loop. Everything else reads it through the functions of Time.
class Clock : public Service<Clock> {
public:
    static constexpr float FixedStep = 1.0f / 60;
    static constexpr float MaxFrameTime = 0.1f;  // a longer real frame slows the game down rather than skipping

    void BeginFrame(float realDeltaTime);
    /// True while this frame still owes a physics step; DeltaTime is the fixed step until it returns false.
    bool BeginFixedStep();

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double owedFixedTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;

    float timeScale = 1;
    float captureDeltaTime = 0;
    int targetFrameRate = 60;
};

namespace Time {

/// Scaled.
inline float DeltaTime() { return Clock::Current().inFixedStep ? Clock::FixedStep : Clock::Current().deltaTime; }
inline float UnscaledDeltaTime() { return Clock::Current().unscaledDeltaTime; }
/// The scaled frame times since the application started, summed.
inline double Now() { return Clock::Current().time; }
inline double UnscaledNow() { return Clock::Current().unscaledTime; }
/// 0 during start-up, 1 in the first frame.
inline int64_t FrameCount() { return Clock::Current().frameCount; }
/// How far this frame lies between the last physics step (0) and the next (1).
inline float FixedStepFraction() { return static_cast<float>(Clock::Current().owedFixedTime / Clock::FixedStep); }

inline float TimeScale() { return Clock::Current().timeScale; }
/// Throws for a negative scale.
void SetTimeScale(float scale);

/// While it is above 0, each frame lasts this long, whatever the real clock says.
inline void SetCaptureDeltaTime(float seconds) { Clock::Current().captureDeltaTime = seconds; }

inline int TargetFrameRate() { return Clock::Current().targetFrameRate; }
/// 0 or less lifts the limit.
inline void SetTargetFrameRate(int framesPerSecond) { Clock::Current().targetFrameRate = framesPerSecond; }

}  // namespace Time
}  // namespace Engine
