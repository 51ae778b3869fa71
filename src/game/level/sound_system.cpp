/*
 * Gives audio sources a random clip and a random pitch in the pre-awake step. The clip player
 * starts its source at once, while the pitch step only sets a value.
 */
#include "game/level/sound_system.h"

namespace Game {

void PlayRandomClip(Engine::AudioSource& source, const std::vector<Ref<Engine::AudioClip>>& clips) {
    source.clip = clips.at(Engine::Random().Range(0, static_cast<int>(clips.size())));
    source.Play();
}

void SoundSystem::PreAwake() {
    C().For<RandomClipPlayerComp>([](RandomClipPlayerComp& player) { PlayRandomClip(*player.source, player.clips); });
    C().For<RandomPitchComp>([](RandomPitchComp& pitched) { pitched.source->pitch = pitched.pitchRange.Random(); });
}

}  // namespace Game
