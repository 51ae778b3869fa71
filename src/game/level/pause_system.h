// A level is paused while a popup is open.
#pragma once

#include "game/vocabulary.h"

namespace Game {

/// The entity's tweens and routines go on while the level is paused.
struct ExecuteInPauseComp : IComponent {};
struct ExecuteInPauseSerialized : SerializedComponent<ExecuteInPauseComp> {};

class PauseSystem : public SystemBase {
public:
    void Awake() { Update(); }
    void Update();
};

}  // namespace Game
