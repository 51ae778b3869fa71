// A sound, loaded from a WAV file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class AudioClip : public Asset {
public:
    static constexpr std::string_view FileExtension = ".wav";

    /// Uncompressed, mono or stereo, of 8, 16, 24 or 32 bits. Stereo is mixed down, so that any clip can be positioned.
    void LoadFile(std::string_view bytes) override;

    /// Seconds, at pitch 1. It is the same with and without a sound card.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    int SampleRate() const { return sampleRate; }
    std::span<const int16_t> Samples() const { return samples; }

private:
    int sampleRate = 44100;
    std::vector<int16_t> samples;
};

}  // namespace Engine
