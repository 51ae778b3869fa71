// The components that make sound and hear it.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Plays one clip at a time, until it ends or the source is disabled. The fields are read at the end of each frame, so
/// they may be set before or after Play. Nothing tells whether it still plays, since the simulation must not depend on
/// a sound card: time it by the clip's length.
class AudioSource : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    Ref<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // 2 is an octave higher, and over in half the time
    /// Whenever it is enabled, so also each time it comes out of a pool.
    bool playOnAwake = false;
    /// Heard from where it is, rather than flat.
    bool positioned = false;
    float minDistance = 4;   // metres; full volume within it, half at twice the distance
    float maxDistance = 60;  // metres; silent beyond it

    /// From the start, in place of what it played. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    ENGINE_FIELDS(AudioSource, clip, volume, pitch, playOnAwake, positioned, minDistance, maxDistance)
};

/// Where positioned sources are heard from; usually on the camera. Of several, the one enabled last hears. With none,
/// every source is flat.
class AudioListener : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// The master volume, 0..1. It belongs to no one listener, and lasts across scenes.
    static float Volume();
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
