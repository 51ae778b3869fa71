// Finds the enemy under the cursor, or right in front of the soldier, and shows the gun's state in the cursor.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/vocabulary.h"

namespace Game {

struct AimCursorComp : IComponent {
    Ref<Engine::Canvas> canvas;
    Ref<Engine::Animator> animator;
    float maxRadius = 0;  // metres by which the aim may miss
    float maxDistance = 0;
    /// An enemy within this many metres in front of the soldier is aimed at wherever the cursor points: the camera
    /// looks past his shoulder, so his body hides what stands right before him from the cursor's ray.
    float reach = 0;
    float reachRadius = 0;  // the widest sphere of the soldier's own cast
    float reachHeight = 0;  // of its start, above his feet
    /// Whatever in it is no enemy blocks the aim.
    Engine::LayerMask targetLayerMask;
    Ref<GameObject> markGameObject;
    Ref<GameObject> hasTargetMarkGameObject;
    Ref<GameObject> reloadingState;
    Ref<GameObject> changingWeaponState;
    Ref<GameObject> noAmmoState;
    Ref<Engine::Image> reloadingSlider;
    Engine::RaycastHit hit;  // on an enemy, or empty
    ENGINE_FIELDS(AimCursorComp, canvas, animator, maxRadius, maxDistance, reach, reachRadius, reachHeight,
                  targetLayerMask, markGameObject, hasTargetMarkGameObject, reloadingState, changingWeaponState,
                  noAmmoState, reloadingSlider)
};

struct AimCursorSerialized : SerializedComponent<AimCursorComp> {};

struct AimTargetComp : IComponent {};
struct AimTargetSerialized : SerializedComponent<AimTargetComp> {};

class AimSystem : public SystemBase {
public:
    void Update();
};

}  // namespace Game
