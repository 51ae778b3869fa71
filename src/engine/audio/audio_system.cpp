/*
 * Turns play requests into sounding channels once a frame. Play only queues a source; Update first
 * refreshes or clears the voices that have one, then starts the queue, so a new sound takes its
 * gain and direction from that moment. A voice's index in the array is its channel number. Without
 * a device nothing is queued, so no voice ever gets a source and Update needs no check for one.
 */
#include "engine/audio/audio_system.h"

#include <utility>

#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 8;

// With a range of 4 to 60, a distance of 8 gives 4 / 8 = 0.5. At 52.5 the first factor is about
// 0.076 and the second (1 - 0.875) / 0.25 = 0.5, which leaves about 0.038.
float GainAt(float distance, const AudioSource& source) {
    constexpr float FadingShare = 0.25f;  // the outer part of the range, over which what is left fades to nothing
    if (distance >= source.maxDistance) return 0;
    if (distance <= source.minDistance) return 1;
    return Clamp01(source.minDistance / distance) * Clamp01((1 - distance / source.maxDistance) / FadingShare);
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) {
    if (output == AudioOutput::None) return;
    try {
        device = std::make_unique<SoundDevice>(output);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}; the game will be silent", error.what());
    }
}

void AudioSystem::Update() {
    for (Voice& voice : voices) {
        if (!voice.source) continue;
        if (device->IsPlaying(ChannelOf(voice))) {
            voice.mix = MixOf(*voice.source);
            device->Adjust(ChannelOf(voice), voice.mix);
        } else {
            // This also sets changedAt to 0, so Start prefers the channel to one that is still
            // fading.
            voice = {};
        }
    }
    for (const Ref<AudioSource> source : std::exchange(starting, {})) {
        if (source && source->clip) Start(*source);
    }
}

void AudioSystem::ResetConfiguration() {
    if (device) device->Reset();
}

void AudioSystem::Play(AudioSource& source) {
    // Keeps a source to one voice and one place in the queue, even when it is played twice in a
    // frame.
    Stop(source);
    if (device) starting.emplace_back(source);
}

void AudioSystem::Stop(AudioSource& source) {
    if (!device) return;
    const Ref<AudioSource> stopped = source;
    std::erase(starting, stopped);
    if (const auto voice = std::ranges::find(voices, stopped, &Voice::source); voice != voices.end()) Release(*voice);
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    if (device) device->SetMasterGain(masterVolume);
}

ChannelMix AudioSystem::MixOf(const AudioSource& source) const {
    ChannelMix mix{.gain = Clamp01(source.volume), .pitch = std::clamp(source.pitch, MinPitch, MaxPitch)};
    if (!source.positioned || listeners.empty()) return mix;

    const Transform& ears = listeners.back()->GetTransform();
    const Vec3 offset = source.GetTransform().Position() - ears.Position();
    mix.gain *= GainAt(glm::length(offset), source);
    mix.direction = Inverse(ears.Rotation()) * Normalized(offset);
    return mix;
}

void AudioSystem::Start(AudioSource& source) {
    const ChannelMix mix = MixOf(source);
    if (!MakeRoom(mix.gain)) return;

    // An idle channel, or else the one that has had the longest to fade.
    Voice& voice = *std::ranges::min_element(voices, {}, [](const Voice& candidate) {
        // False sorts before true, so voices without a source come first. Of changedAt 0, 7 and 12
        // among those, 0 is idle and taken first, then 7, the earliest release. MakeRoom has made
        // sure that one exists.
        return std::pair(static_cast<bool>(candidate.source), candidate.changedAt);
    });
    voice = {source, mix, ++changeCount};
    device->Start(ChannelOf(voice), *source.clip, mix);
}

bool AudioSystem::MakeRoom(float gain) {
    const auto isHeard = [](const Voice& voice) { return static_cast<bool>(voice.source); };
    if (std::ranges::count_if(voices, isHeard) < MaxVoices) return true;

    // Of equally loud ones the oldest, which is nearest its end.
    Voice& faintest = *std::ranges::min_element(
        voices, {}, [&](const Voice& voice) { return std::tuple(!isHeard(voice), voice.mix.gain, voice.changedAt); });
    // On equal gain the newcomer wins.
    if (faintest.mix.gain > gain) return false;
    Release(faintest);
    return true;
}

// Stopping the channel in the middle of a wave would click, so it is turned down and left to run.
void AudioSystem::Release(Voice& voice) {
    voice.source = nullptr;
    voice.mix.gain = 0;
    voice.changedAt = ++changeCount;
    device->Adjust(ChannelOf(voice), voice.mix);
}

}  // namespace Engine
