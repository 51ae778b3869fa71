// Decides which sources are heard, how loud and from where, and plays them on the sound device.
#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/base/service.h"

namespace Engine {

class AudioSystem : public Service<AudioSystem> {
public:
    /// Sounds heard at once; beyond that the least audible gives way. The other channels are for sounds that fade out.
    static constexpr int MaxVoices = SoundDevice::ChannelCount / 2;

    /// Without a sound card it warns once, and the game is silent.
    explicit AudioSystem(AudioOutput output);

    /// Once a frame, after everything has moved.
    void Update();

    /// Applies the device's present settings again, which mends the sound after another program has had the device.
    void ResetConfiguration();

    /// Null while the game is silent.
    SoundDevice* Device() const { return device.get(); }

    // For AudioSource and AudioListener.

    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void AddListener(AudioListener& listener) { listeners.emplace_back(listener); }
    void RemoveListener(AudioListener& listener) { std::erase(listeners, Ref<AudioListener>(listener)); }
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume);

private:
    struct Voice {
        Ref<AudioSource> source;  // empty while its channel is idle or fading out
        ChannelMix mix;
        int64_t changedAt = 0;  // orders the starts and releases of all voices
    };

    ChannelMix MixOf(const AudioSource& source) const;
    void Start(AudioSource& source);
    /// False when every voice is taken by a sound louder than `gain`.
    bool MakeRoom(float gain);
    void Release(Voice& voice);
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }

    std::unique_ptr<SoundDevice> device;
    std::array<Voice, SoundDevice::ChannelCount> voices;
    std::vector<Ref<AudioSource>> starting;
    std::vector<Ref<AudioListener>> listeners;
    int64_t changeCount = 0;
    float masterVolume = 1;
};

}  // namespace Engine
