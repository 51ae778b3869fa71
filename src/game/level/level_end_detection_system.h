// Decides, once, whether the level is won or lost, and books what follows from it.
#pragma once

#include "game/vocabulary.h"

namespace Game {

class LevelEndDetectionSystem : public SystemBase {
public:
    // Never cleared: the level's state makes the decision final.
    bool triggerLevelComplete = false;
    bool triggerLevelFail = false;
    ENGINE_FIELDS(LevelEndDetectionSystem, triggerLevelComplete, triggerLevelFail)

    /// Both triggers are listed as cheats, with the keys C and F, for an editor window; the game reads no keys for
    /// them.
    static void Annotate(Engine::TypeInfo& type);

    void Awake();
    void Update();

private:
    static constexpr float PopupDelay = 0.5f;  // seconds

    void Win();
    void Fail();
    Engine::Sequence InstantiateWithDelay(Ref<GameObject> popup, Ref<GameObject> sound, float delay);
};

}  // namespace Game
