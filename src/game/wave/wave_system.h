// Runs the waves' clocks, starts and ends their events, and moves from one wave to the next.
#pragma once

#include "game/wave/wave.h"

namespace Game {

class WaveSystem : public SystemBase {
public:
    void Awake();
    void Update();
    void WaveTestEventUpdate();

private:
    static constexpr int64_t LeadSeconds = 2;  // what is left of an idle stretch after it is skipped

    int TakeWholeSeconds();
    void WriteLabels() const;
    void Advance(WaveComp& wave, int secondsPassed) const;
    static void UpdatePhase(WaveTimedEventComp& event);
    static void SkipIdleTime(WaveComp& wave);

    Ref<WaveInfoSingleton> waveInfoSingleton = WaveInfoSingleton::Instance();
    float timer = 0;  // the part of a second that the clocks have not had yet
    Timer initialDelayTimer{1};
};

}  // namespace Game
