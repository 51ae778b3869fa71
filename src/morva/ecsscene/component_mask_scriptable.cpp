/*
 * Applies a mask asset's two type lists to a caller's filter as includes and excludes, and
 * recognises the one asset that loads under a fixed resource name.
 */
#include "morva/ecsscene/component_mask_scriptable.h"

#include "engine/scene/content.h"

namespace Morva::EcsScene {

Ecs::Filter ComponentMaskScriptable::Mask(Ecs::Filter filter) const {
    for (const auto& type : include) filter.componentMask->Include(type->ComponentId());
    for (const auto& type : exclude) filter.componentMask->Exclude(type->ComponentId());
    return filter;
}

bool ComponentMaskScriptable::IsNull() const {
    return Engine::Resources::Load<ComponentMaskScriptable>("NULL-ComponentMask").Get() == this;
}

}  // namespace Morva::EcsScene
