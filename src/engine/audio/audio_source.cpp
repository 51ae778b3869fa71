/*
 * Forwards playing, stopping and listener registration to the current AudioSystem, which keeps the
 * playback state. A source with playOnAwake starts through Play, so it passes the same checks for
 * a clip and an enabled state.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace Engine {

void AudioSource::Play() {
    if (clip && IsActiveAndEnabled()) AudioSystem::Current().Play(*this);
}

void AudioSource::Stop() { AudioSystem::Current().Stop(*this); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

float AudioListener::Volume() { return AudioSystem::Current().MasterVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Current().SetMasterVolume(volume); }

void AudioListener::OnEnable() { AudioSystem::Current().AddListener(*this); }
void AudioListener::OnDisable() { AudioSystem::Current().RemoveListener(*this); }

}  // namespace Engine
