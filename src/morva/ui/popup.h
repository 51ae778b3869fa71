// A popup is an entity with a PopupComp. Instantiating its template opens it.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "morva/ecsscene/component_mask_scriptable.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/ui/button_mono.h"

namespace Morva::UI {

struct PopupComp : Ecs::IComponent {
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;  // enabled only while it is on top
    std::vector<Engine::Ref<ButtonMono>> closeButtonMonoList;
    std::vector<Ecs::Entity> closeButtonEntityList;
    int popupSpawnIdx = 0;  // greater for a newer one
    /// Set by code to close it.
    bool closePopup = false;
    ENGINE_FIELDS(PopupComp, canvas, graphicRaycaster, closeButtonMonoList)
    static void Annotate(Engine::TypeInfo& type);

    bool IsCloseButtonClicked() const;
    /// False also takes back this frame's clicks on its close buttons.
    void SetCloseButtonClicked(bool clicked);
};

struct PopupSerialized : EcsScene::SerializedComponent<PopupComp> {
    std::vector<Engine::Ref<EcsScene::GameObjectEntity>> closeButtonEntityList;
    ENGINE_DERIVED_FIELDS(PopupSerialized, SerializedComponent, closeButtonEntityList)

    PopupComp GetComponent() override;
};

/// The names of two states; either may be empty.
struct PopupAnimations {
    Engine::Ref<Engine::Animator> animator;
    std::string revealAnimation;
    std::string hideAnimation;
    ENGINE_FIELDS(PopupAnimations, animator, revealAnimation, hideAnimation)
};

/// A popup hides when another covers it, and before it is destroyed.
struct PopupAnimationComp : Ecs::IComponent {
    std::vector<PopupAnimations> popupAnimationsList;
    int playingHideAnimationCount = 0;
    ENGINE_FIELDS(PopupAnimationComp, popupAnimationsList)

    /// `which` is the reveal or the hide animation.
    void PlayAll(std::string PopupAnimations::*which) const;
};

struct PopupAnimationSerialized : EcsScene::SerializedComponent<PopupAnimationComp> {
    PopupAnimationComp GetComponent() override;
};

/// Opens the popup when its entity is clicked, unless an entity matches the mask.
struct PopupSpawnerButtonComp : Ecs::IComponent {
    Engine::Ref<Engine::GameObject> popupPrefab;
    Engine::Ref<EcsScene::ComponentMaskScriptable> popupEntityFilterMask;
    ENGINE_FIELDS(PopupSpawnerButtonComp, popupPrefab, popupEntityFilterMask)
};

struct PopupSpawnerButtonSerialized : EcsScene::SerializedComponent<PopupSpawnerButtonComp> {};

}  // namespace Morva::UI
