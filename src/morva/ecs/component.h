// The marker of component types.
#pragma once

namespace Morva::Ecs {

/// A component is a copyable, default-constructible struct of data that derives from this.
struct IComponent {};

}  // namespace Morva::Ecs
