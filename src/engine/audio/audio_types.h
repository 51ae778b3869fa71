// The components and assets of this module that content may name.
#pragma once

#include "engine/reflect/type_info.h"

namespace Engine {

TypeList AudioTypes();

}  // namespace Engine
