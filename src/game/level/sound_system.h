// Varies sounds that are played again and again.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/vocabulary.h"
#include "morva/core/float_math.h"

namespace Game {

/// Plays one of the clips each time its object is bound.
struct RandomClipPlayerComp : IComponent {
    std::vector<Ref<Engine::AudioClip>> clips;
    Ref<Engine::AudioSource> source;
    ENGINE_FIELDS(RandomClipPlayerComp, clips, source)
};

struct RandomClipPlayerSerialized : SerializedComponent<RandomClipPlayerComp> {};

struct RandomPitchComp : IComponent {
    Ref<Engine::AudioSource> source;
    Morva::Core::FloatRange pitchRange;
    ENGINE_FIELDS(RandomPitchComp, source, pitchRange)
};

struct RandomPitchSerialized : SerializedComponent<RandomPitchComp> {};

/// Throws when there is no clip.
void PlayRandomClip(Engine::AudioSource& source, const std::vector<Ref<Engine::AudioClip>>& clips);

class SoundSystem : public SystemBase {
public:
    void PreAwake();
};

}  // namespace Game
