// Makes the soldier's body follow his movement, shots and reloads.
#pragma once

#include "engine/animation/animator.h"
#include "game/vocabulary.h"

namespace Game {

struct CharacterAnimatorComp : IComponent {
    Ref<Engine::Animator> animator;
    ENGINE_FIELDS(CharacterAnimatorComp, animator)
};

struct CharacterAnimatorSerialized : SerializedComponent<CharacterAnimatorComp> {};

/// Plays a state of the upper-body layer from its start, at full weight.
void PlayOnUpperBody(Engine::Animator& animator, int state);

class CharacterAnimationSystem : public SystemBase {
public:
    void Update();
};

}  // namespace Game
