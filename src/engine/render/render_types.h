// The drawing components and assets that content may name.
#pragma once

#include "engine/reflect/type_info.h"

namespace Engine {

TypeList RenderTypes();

}  // namespace Engine
