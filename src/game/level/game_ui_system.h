// The kill counter of the in-level UI.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/vocabulary.h"

namespace Game {

struct EnemyKillCountUIComp : IComponent {
    Ref<Engine::Label> countText;
    Ref<Engine::Animator> animator;
    // Must start equal to the label's text, since GameUISystem writes the label only when this
    // differs from the level's count.
    int killCount = 0;  // as last shown
    ENGINE_FIELDS(EnemyKillCountUIComp, countText, animator, killCount)
};

struct EnemyKillCountUISerialized : SerializedComponent<EnemyKillCountUIComp> {
    EnemyKillCountUIComp GetComponent() override {
        // A level without kills never triggers a write, so the first text has to come from here.
        component.countText->SetText("0");
        return component;
    }
};

class GameUISystem : public SystemBase {
public:
    void Update();
};

}  // namespace Game
