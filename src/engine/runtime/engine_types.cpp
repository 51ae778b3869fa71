/*
 * Gathers the component and asset types of the engine's modules into one list, which Application
 * joins with those of its options and hands to Content.
 */
#include "engine/runtime/engine_types.h"

#include "engine/animation/animation_world.h"
#include "engine/audio/audio_types.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_scene.h"

namespace Engine {

TypeList EngineTypes() {
    // One list from each module.
    return JoinTypes({
        PhysicsTypes(),
        NavigationTypes(),
        AnimationTypes(),
        RenderTypes(),
        AudioTypes(),
        UiTypes(),
    });
}

}  // namespace Engine
