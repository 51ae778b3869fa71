#include "engine/runtime/engine_types.h"

#include "engine/animation/animation_world.h"

namespace Engine {

TypeList EngineTypes() {
    // One list from each module.
    return JoinTypes({
        AnimationTypes(),
    });
}

}  // namespace Engine
