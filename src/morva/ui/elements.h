// The widgets that an entity can own, and the looks that follow its state.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "morva/core/timer.h"
#include "morva/ecs/system_base.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/tarnwick/attributes.h"

namespace Morva::UI {

struct ImageComp : Ecs::IComponent {
    Engine::Ref<Engine::Image> image;
    ENGINE_FIELDS(ImageComp, image)
    static void Annotate(Engine::TypeInfo& type) {
        type.Field("image").markers.Add(Tarnwick::GetComponentInChildrenAttribute{});
    }
};

struct ImageSerialized : EcsScene::SerializedComponent<ImageComp> {};

struct TextComp : Ecs::IComponent {
    Engine::Ref<Engine::Label> tmProUGUI;
    ENGINE_FIELDS(TextComp, tmProUGUI)
    static void Annotate(Engine::TypeInfo& type) {
        type.Field("tmProUGUI").markers.Add(Tarnwick::GetComponentInChildrenAttribute{});
    }

    const std::string& Text() const { return tmProUGUI->Text(); }
    void SetText(std::string_view text) const { tmProUGUI->SetText(text); }
};

struct TextSerialized : EcsScene::SerializedComponent<TextComp> {};

struct SliderComp : Ecs::IComponent {
    Engine::Ref<Engine::Slider> slider;
    ENGINE_FIELDS(SliderComp, slider)
};

struct SliderSerialized : EcsScene::SerializedComponent<SliderComp> {};

/// One entry for each state, for the entity's image; a state without one is an error. The colours may be left out.
struct ImageSpriteSwapperComp : Ecs::IComponent {
    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    std::vector<Engine::Color> colors;
    ENGINE_FIELDS(ImageSpriteSwapperComp, sprites, colors)
};

struct ImageSpriteSwapperSerialized : EcsScene::SerializedComponent<ImageSpriteSwapperComp> {};

/// One object for each of the two plain states. A custom state hides both.
struct GameObjectActiveToggleComp : Ecs::IComponent {
    Engine::Ref<Engine::GameObject> active;
    Engine::Ref<Engine::GameObject> inactive;
    ENGINE_FIELDS(GameObjectActiveToggleComp, active, inactive)
};

struct GameObjectActiveToggleSerialized : EcsScene::SerializedComponent<GameObjectActiveToggleComp> {};

/// The objects are hidden from the bind until the timer has run out.
struct ShowLaterComp : Ecs::IComponent {
    Core::Timer timer;
    std::vector<Engine::Ref<Engine::GameObject>> gameObjects;
    ENGINE_FIELDS(ShowLaterComp, timer, gameObjects)
};

struct ShowLaterSerialized : EcsScene::SerializedComponent<ShowLaterComp> {
    ShowLaterComp GetComponent() override {
        for (const auto& object : component.gameObjects) object->SetActive(false);
        return component;
    }
};

class ImageSystem : public Ecs::SystemBase {
public:
    void HandleUIStateChanges();
};

class MiscSystem : public Ecs::SystemBase {
public:
    void HandleStateChanges();
};

}  // namespace Morva::UI
