// The names of the layers below that nearly every file of the game uses.
#pragma once

#include "engine/scene/time.h"
#include "morva/core/timer.h"
#include "morva/ecs/system_base.h"
#include "morva/ecsscene/game_object_entity_creation.h"
#include "morva/ecsscene/serialized_component.h"
#include "morva/monodatabase/mono_db.h"

namespace Game {

using Engine::GameObject;
using Engine::Quat;
using Engine::Ref;
using Engine::Transform;
using Engine::Vec2;
using Engine::Vec3;
using Morva::Core::Timer;
using Morva::Ecs::Entity;
using Morva::Ecs::IComponent;
using Morva::Ecs::SystemBase;
using Morva::EcsScene::SerializedComponent;
using Morva::EcsScene::TransformComp;

namespace Axis = Engine::Axis;
namespace Time = Engine::Time;
namespace Creation = Morva::EcsScene::GameObjectEntityCreation;

/// T is the singleton class itself.
template <class T, class Base = Morva::MonoDatabase::MonoSingleton>
struct Singleton : Base {
    static T& Instance() { return Morva::MonoDatabase::MonoDB::Singleton<T>(); }
};

}  // namespace Game
