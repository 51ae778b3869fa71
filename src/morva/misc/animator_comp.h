// Gives an entity its animator.
#pragma once

#include "engine/animation/animator.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/tarnwick/attributes.h"
#include "morva/validator/validator.h"

namespace Morva::Misc {

struct AnimatorComp : Ecs::IComponent {
    Engine::Ref<Engine::Animator> animator;
    ENGINE_FIELDS(AnimatorComp, animator)

    static void Annotate(Engine::TypeInfo& type) {
        // The marker is found by the field's name as text, so a rename of the field has to be
        // repeated here.
        type.Field("animator").markers.Add(Tarnwick::GetComponentInChildrenAttribute{});
    }
};

struct AnimatorSerialized : EcsScene::SerializedComponent<AnimatorComp> {
    /// For an editor that has just added it.
    void Reset() {
        // An animator that is already assigned is kept; the search fills only an empty reference.
        if (!component.animator) component.animator = GetGameObject().GetComponentInChildren<Engine::Animator>();
    }

    Validator::Problem Validate_Animator() const {
        // A default-made problem means that nothing is wrong; the text is returned only while the
        // reference is empty.
        return component.animator ? Validator::Problem() : "Animator is missing";
    }

    ENGINE_DERIVED_FIELDS(AnimatorSerialized, SerializedComponent, Validate_Animator)
};

}  // namespace Morva::Misc
