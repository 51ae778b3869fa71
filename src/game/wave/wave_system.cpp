/*
 * Runs a level's waves one after another, each on its own clock of whole seconds. An update first
 * advances the current wave, then moves the timed events through their start and end, and last
 * skips idle time. Events report back through their done flag, which lets the wave complete in a
 * later update. The shared wave info then holds the next wave back until moveToNextWave is set.
 */
#include "game/wave/wave_system.h"

#include "engine/base/log.h"
#include "morva/core/scene_extensions.h"

namespace Game {

void WaveSystem::Awake() {
    waveInfoSingleton->numberOfWaves = Q().Include<WaveComp>().NumberOfEntities();
    waveInfoSingleton->currentWave = 1;
    Q().For<WaveComp, TransformComp>([](Entity waveEntity, WaveComp& wave, TransformComp& placed) {
        for (const auto& object :
             Morva::Core::MorGetComponentsInChildOnly<Morva::EcsScene::GameObjectEntity>(*placed.transform)) {
            if (!object->entity.IsAlive()) continue;
            // The link goes both ways: an event reads its wave's clock, and the wave checks its
            // events for completion.
            object->entity.GetComponent<WaveTimedEventComp>().waveEntity = waveEntity;
            wave.waveEvents.push_back(object->entity);
        }
    });
    WriteLabels();
}

void WaveSystem::Update() {
    if (!initialDelayTimer.Update(Time::DeltaTime())) return;
    const int secondsPassed = TakeWholeSeconds();
    WriteLabels();

    const WaveInfoSingleton& info = *waveInfoSingleton;
    Q().For<WaveComp>([&](WaveComp& wave) {
        if (wave.waveNumber == info.currentWave) Advance(wave, secondsPassed);
    });
    Q().For<WaveTimedEventComp>(UpdatePhase);
    Q().For<WaveComp>([&](WaveComp& wave) {
        if (wave.waveNumber == info.currentWave && !info.currentWaveIsCompleted) SkipIdleTime(wave);
    });
    WaveTestEventUpdate();
}

int WaveSystem::TakeWholeSeconds() {
    int seconds = 0;
    // The fraction stays in the timer for later frames: 0.7 plus a frame of 1.6 gives 2 seconds
    // and leaves 0.3. Exactly 1 is not taken yet.
    for (timer += Time::DeltaTime(); timer > 1; timer -= 1) ++seconds;
    return seconds;
}

void WaveSystem::WriteLabels() const {
    const WaveInfoSingleton& info = *waveInfoSingleton;
    Q().For<WaveInfoUIComp>([&](WaveInfoUIComp& label) {
        // After the last of 3 waves currentWave becomes 4, and the minimum keeps the label at 3/3.
        label.text->SetText(
            fmt::format("Wave: {}/{}", std::min(info.currentWave, info.numberOfWaves), info.numberOfWaves));
    });
}

void WaveSystem::Advance(WaveComp& wave, int secondsPassed) const {
    wave.state = WaveState::Running;
    wave.secondCounter += secondsPassed;
    // Also true for a wave without events, which therefore completes at once.
    if (!std::ranges::all_of(wave.waveEvents,
                             [](Entity event) { return event.GetComponent<WaveTimedEventComp>().done; }))
        return;

    wave.state = WaveState::Done;
    WaveInfoSingleton& info = *waveInfoSingleton;
    if (!info.currentWaveIsCompleted) {
        info.currentWaveIsCompleted = true;
        // Drops the pick made for the previous wave, so only one made after this completion moves
        // the level on.
        info.moveToNextWave = false;
    } else if (info.moveToNextWave) {
        info.currentWaveIsCompleted = false;
        ++info.currentWave;
    }
}

void WaveSystem::UpdatePhase(WaveTimedEventComp& event) {
    // Cleared before the early return, so that each flag lasts for one update.
    event.startedThisFrame = false;
    event.endedThisFrame = false;
    const WaveComp& wave = event.waveEntity.GetComponent<WaveComp>();
    if (wave.state != WaveState::Running || event.ended) return;

    if (!event.started) {
        // The end is tested in a later update at the earliest, so even an event with a duration of
        // 0 is seen to start and then to end.
        event.started = event.startedThisFrame = wave.secondCounter >= event.startInSeconds;
    } else if (wave.secondCounter >= event.startInSeconds + event.durationInSeconds) {
        event.started = false;
        event.ended = event.endedThisFrame = true;
    }
}

// Moves the clock forward when the wave is only waiting for its next event. An event that has
// started or ended but is not done blocks the skip. If LeadSeconds were 3, a clock at 12 with the
// next start at 40 would jump to 37.
void WaveSystem::SkipIdleTime(WaveComp& wave) {
    std::optional<int64_t> nextStart;
    for (const Entity entity : wave.waveEvents) {
        const WaveTimedEventComp& event = entity.GetComponent<WaveTimedEventComp>();
        if (event.done) continue;
        // Events that overlap keep their authored spacing.
        if (event.started || event.ended) return;
        nextStart = std::min(nextStart.value_or(event.startInSeconds), event.startInSeconds);
    }
    // The clock is never set back, and nothing happens when no event is left.
    if (!nextStart || wave.secondCounter >= *nextStart - LeadSeconds) return;
    Engine::Log::Info("Skip to next event.{}->{}", wave.secondCounter, *nextStart - LeadSeconds);
    wave.secondCounter = *nextStart - LeadSeconds;
}

void WaveSystem::WaveTestEventUpdate() {
    Q().Include<WaveTestEventComp>().For<WaveTimedEventComp, TransformComp>(
        [](WaveTimedEventComp& event, TransformComp& placed) {
            if (event.startedThisFrame) Engine::Log::Info("WaveTestEvent Started: {}", placed.transform->GetName());
            if (!event.endedThisFrame) return;
            Engine::Log::Info("WaveTestEvent Ended: {}", placed.transform->GetName());
            // There is no further work to wait for, so the event is done as soon as it ends.
            event.done = true;
        });
}

}  // namespace Game
