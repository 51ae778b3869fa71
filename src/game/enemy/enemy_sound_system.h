// Gives melee enemies a voice: a new clip whenever their state changes or the last clip has run out.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/vocabulary.h"

namespace Game::Sound_Enemy {

struct EnemySoundPickerComp : IComponent {
    Ref<Engine::AudioSource> source;
    std::vector<Ref<Engine::AudioClip>> attackSounds;
    std::vector<Ref<Engine::AudioClip>> chaseSounds;
    Timer updateSoundTimer;
    int oldState = 0;  // the AI's state that was last voiced
    ENGINE_FIELDS(EnemySoundPickerComp, source, attackSounds, chaseSounds)
};

struct EnemySoundPickerSerialized : SerializedComponent<EnemySoundPickerComp> {};

class EnemySoundSystem : public SystemBase {
public:
    /// After the AI, which takes every new enemy out of its first state.
    void Update();
};

}  // namespace Game::Sound_Enemy
