/*
 * Plays a random clip for a melee enemy when its AI state differs from the last one stored, or
 * when the timer set to the previous clip's length runs out. States other than Attack share the
 * chase clips, except None, which throws.
 */
#include "game/enemy/enemy_sound_system.h"

#include "game/enemy/enemy_ai.h"
#include "game/level/sound_system.h"

namespace Game::Sound_Enemy {

using Enemy::MeleeAIComp;
using Enemy::MeleeEnemyAIState;

void EnemySoundSystem::Update() {
    Q().For<MeleeAIComp, EnemySoundPickerComp>([](MeleeAIComp& ai, EnemySoundPickerComp& voice) {
        const bool clipEnded = voice.updateSoundTimer.UpdateLooped(Time::DeltaTime());
        const int state = static_cast<int>(ai.state);
        if (std::exchange(voice.oldState, state) == state && !clipEnded) return;
        if (ai.state == MeleeEnemyAIState::None) throw std::out_of_range("state is out of range: None");

        PlayRandomClip(*voice.source, ai.state == MeleeEnemyAIState::Attack ? voice.attackSounds : voice.chaseSounds);
        voice.updateSoundTimer = Timer(voice.source->clip->Length());
    });
}

}  // namespace Game::Sound_Enemy
