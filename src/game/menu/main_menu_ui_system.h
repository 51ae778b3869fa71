// The main menu's play button, and its host of the UI layer.
#pragma once

#include "engine/ui/label.h"
#include "game/vocabulary.h"
#include "morva/ecs/system_manager.h"
#include "morva/monoflow/system_mono.h"

namespace Game::MainMenu {

/// Its entity is a button too.
struct PlayButtonComp : IComponent {
    Ref<Engine::Label> levelNoText;
    ENGINE_FIELDS(PlayButtonComp, levelNoText)
};

struct PlayButtonSerialized : SerializedComponent<PlayButtonComp> {};

class MainMenuUISystem : public Morva::MonoFlow::SystemMono, public Morva::MonoFlow::IUpdate {
public:
    void OnUpdate() override;
};

class UISystemMono : public Morva::MonoFlow::SystemMono,
                     public Morva::MonoFlow::IPreAwake,
                     public Morva::MonoFlow::IPreUpdate,
                     public Morva::MonoFlow::ILateUpdate {
public:
    void OnPreAwake() override;
    void OnPreUpdate() override;
    void OnLateUpdate() override;

private:
    std::optional<Morva::Ecs::SystemManager> uiSystems;
};

}  // namespace Game::MainMenu
