// The sound card, as a fixed number of channels that each play one clip.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class AudioClip;

enum class AudioOutput {
    None,      // no device is opened
    Speakers,  // the system's default device
    Loopback,  // mixes only when asked to, for tests that listen
};

/// How one channel sounds.
struct ChannelMix {
    float gain = 0;
    float pitch = 1;
    Vec3 direction;  // in the listener's space; zero for flat
};

class SoundDevice {
public:
    static constexpr int ChannelCount = 64;
    static constexpr int LoopbackRate = 44100;

    /// Throws when there is no such device.
    explicit SoundDevice(AudioOutput output);
    ~SoundDevice();

    /// Cuts off what the channel played.
    void Start(int channel, const AudioClip& clip, const ChannelMix& mix);
    /// The device glides to a new gain, so this never clicks.
    void Adjust(int channel, const ChannelMix& mix);
    bool IsPlaying(int channel) const;
    void SetMasterGain(float gain);

    /// Applies the same settings again. What plays goes on.
    void Reset();

    /// The loopback device's next samples: x is left, y is right.
    std::vector<Vec2> Render(float seconds);

private:
    struct Connection;

    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::array<unsigned, ChannelCount> channels{};
    std::map<int, unsigned> buffersByClipId;
};

}  // namespace Engine
