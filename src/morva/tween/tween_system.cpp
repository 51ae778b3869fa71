#include "morva/tween/tween_system.h"

#include "engine/scene/time.h"
#include "morva/ecsscene/game_object_entity.h"

namespace Morva::Tween {

TweenRunner& EntityTweenExtensions::Tween(Ecs::Entity entity, bool isLocal) {
    const auto runner = std::make_shared<TweenRunner>(EcsScene::GetTransform(entity), isLocal);
    entity.AddComponent(TweenComp{.tweenRunner = runner});
    return *runner;
}

void TweenSystem::Update() {
    Q().For<TweenComp>([](Ecs::Entity entity, TweenComp& tween) {
        tween.completed = tween.tweenRunner->UpdateForward(Engine::Time::DeltaTime());
        if (tween.completed) entity.RemoveComponent<TweenComp>();
    });
}

}  // namespace Morva::Tween
