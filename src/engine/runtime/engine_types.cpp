#include "engine/runtime/engine_types.h"

namespace Engine {

TypeList EngineTypes() {
    // One list from each module.
    return JoinTypes({
        TypeList{},
    });
}

}  // namespace Engine
