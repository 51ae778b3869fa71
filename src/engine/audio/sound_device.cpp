/*
 * Plays clips through OpenAL, with one OpenAL source for each channel and one buffer for each
 * clip. Connection opens the device and makes its context current, which must come before the
 * other OpenAL calls here. Start attaches the clip's buffer, uploading it on first use, and sets
 * the mix before playing. Buffers stay until the device is destroyed, so starting a clip again
 * costs no upload.
 */
#include "engine/audio/sound_device.h"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/muted_standard_error.h"

namespace Engine {
namespace {

// Pairs of a key and its value, closed by the single zero that OpenAL expects. Creation and Reset
// both use this list, so a reset keeps the loopback format.
std::vector<ALCint> Settings(bool loopback) {
    // The limiter turns a loud moment down instead of letting it clip.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
        settings.insert(settings.end(), {ALC_FREQUENCY, SoundDevice::LoopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    settings.push_back(0);
    return settings;
}

ALCdevice* OpenSpeakers() {
    const MutedStandardError muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

// The context is declared after the device, so it is destroyed first, as it belongs to the device.
// The destructor's body runs before either and lets go of the current context.
struct SoundDevice::Connection {
    explicit Connection(bool loopback)
        : loopback(loopback),
          device(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers(), alcCloseDevice),
          context(device ? alcCreateContext(device.get(), Settings(loopback).data()) : nullptr, alcDestroyContext) {
        if (!context || !alcMakeContextCurrent(context.get()))
            throw std::runtime_error("No sound device can be opened");
    }
    ~Connection() { alcMakeContextCurrent(nullptr); }

    bool loopback;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

SoundDevice::SoundDevice(AudioOutput output)
    : connection(std::make_unique<Connection>(output == AudioOutput::Loopback)) {
    // The caller works distance into the gain, which it also needs for choosing between sounds.
    alDistanceModel(AL_NONE);
    alGenSources(ChannelCount, channels.data());
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("The sound device has too few channels");
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
    // holds. The connection is still open while this body runs.
    alDeleteSources(ChannelCount, channels.data());
    for (const auto& [clipId, buffer] : buffersByClipId) alDeleteBuffers(1, &buffer);
}

void SoundDevice::Start(int channel, const AudioClip& clip, const ChannelMix& mix) {
    // OpenAL does not let the buffer of a playing source be changed.
    alSourceStop(channels[channel]);
    alSourcei(channels[channel], AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Adjust(channel, mix);
    alSourcePlay(channels[channel]);
}

// A direction of (0, 0, 1) is passed on as (0, 0, -1), straight ahead of OpenAL's listener. A zero
// direction lies on the listener itself, so the sound is flat.
void SoundDevice::Adjust(int channel, const ChannelMix& mix) {
    alSourcef(channels[channel], AL_GAIN, mix.gain);
    alSourcef(channels[channel], AL_PITCH, mix.pitch);
    // OpenAL's listener stays at the origin, and looks along -Z.
    alSource3f(channels[channel], AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
}

bool SoundDevice::IsPlaying(int channel) const {
    // If the query fails, this value stands and the channel counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(channels[channel], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void SoundDevice::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void SoundDevice::Reset() {
    if (!alcResetDeviceSOFT(connection->device.get(), Settings(connection->loopback).data()))
        Log::Warning("The sound device could not be reset");
}

std::vector<Vec2> SoundDevice::Render(float seconds) {
    if (!connection->loopback) throw std::logic_error("Only the loopback device renders on demand");
    // Half a second gives 22050 frames. Each Vec2 holds one stereo frame of two floats, matching
    // the format asked for in Settings.
    std::vector<Vec2> frames(RoundToInt(seconds * LoopbackRate));
    alcRenderSamplesSOFT(connection->device.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
    return frames;
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = buffersByClipId.try_emplace(clip.GetInstanceId());
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, clip.Samples().data(),
                     static_cast<ALsizei>(clip.Samples().size_bytes()), clip.SampleRate());
    }
    return entry->second;
}

}  // namespace Engine
