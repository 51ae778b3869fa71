// Tweens that live on entities.
#pragma once

#include "morva/ecs/system_base.h"
#include "morva/tween/tween_runner.h"

namespace Morva::Tween {

struct TweenComp : Ecs::IComponent {
    std::shared_ptr<TweenRunner> tweenRunner;
    bool completed = false;
};

namespace TweenRunnerExtensions {

/// A runner that the caller advances.
inline TweenRunner Tween(Engine::Transform& transform, bool isLocal) { return {transform, isLocal}; }

}  // namespace TweenRunnerExtensions

namespace EntityTweenExtensions {

/// A runner that the TweenSystem advances. Add its steps at once.
TweenRunner& Tween(Ecs::Entity entity, bool isLocal);

}  // namespace EntityTweenExtensions

class TweenSystem : public Ecs::SystemBase {
public:
    void Update();
};

}  // namespace Morva::Tween
