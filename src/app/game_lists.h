// Everything that makes the engine this game. Nothing registers itself: what is not in these lists does not exist.
#pragma once

#include "engine/runtime/application.h"
#include "morva/ecs/component_registry.h"

namespace Cordon {

/// In id order. The order decides in which order an entity's components are reset.
std::vector<Morva::Ecs::ComponentType> ComponentTypes();

/// The components and assets that content may name, beside the engine's.
Engine::TypeList LoadableTypes();
Engine::TypeList FrameworkTypes();
Engine::TypeList ServicesTypes();
Engine::TypeList DevtoolsTypes();
Engine::TypeList GameTypes();

Engine::StartupHooks StartupHooks();

}  // namespace Cordon
