// A level's waves. Each is an object whose descendants are its timed events.
#pragma once

#include "engine/ui/label.h"
#include "game/vocabulary.h"

namespace Game {

enum class WaveState { Waiting = 0, Running = 1, Done = 2 };

struct WaveComp : IComponent {
    int waveNumber = 0;  // from 1, without gaps
    WaveState state = WaveState::Waiting;
    int64_t secondCounter = 0;
    std::vector<Entity> waveEvents;
    ENGINE_FIELDS(WaveComp, waveNumber)
};

struct WaveSerialized : SerializedComponent<WaveComp> {};

/// It starts in one frame and ends in a later one. Another component on its entity gives it its meaning.
struct WaveTimedEventComp : IComponent {
    Entity waveEntity;
    int64_t startInSeconds = 0;  // on its wave's clock
    int64_t durationInSeconds = 0;
    bool startedThisFrame = false;
    bool started = false;
    bool endedThisFrame = false;
    bool ended = false;
    /// Set by whoever does the event's work. The wave waits for it.
    bool done = false;
};

struct WaveTimedEventSerialized : SerializedComponent<WaveTimedEventComp> {
    double startInMinutes = 0;
    double durationInMinutes = 0;
    bool hasDuration = false;
    ENGINE_FIELDS(WaveTimedEventSerialized, startInMinutes, durationInMinutes, hasDuration)

    WaveTimedEventComp GetComponent() override {
        const auto wholeSeconds = [](double minutes) {
            return static_cast<int64_t>(std::clamp(minutes * 60, -1e15, 1e15));
        };
        component.startInSeconds = wholeSeconds(startInMinutes);
        component.durationInSeconds = hasDuration ? wholeSeconds(durationInMinutes) : 0;
        return component;
    }
};

/// An event that only logs.
struct WaveTestEventComp : IComponent {};
struct WaveTestEventSerialized : SerializedComponent<WaveTestEventComp> {};

struct WaveInfoUIComp : IComponent {
    Ref<Engine::Label> text;
    ENGINE_FIELDS(WaveInfoUIComp, text)
};

struct WaveInfoUISerialized : SerializedComponent<WaveInfoUIComp> {};

struct WaveInfoSingleton : Singleton<WaveInfoSingleton> {
    int numberOfWaves = 0;
    int currentWave = 0;
    bool currentWaveIsCompleted = false;
    /// Set when a card has been picked; it stays set until the next wave is completed.
    bool moveToNextWave = false;
};

}  // namespace Game
