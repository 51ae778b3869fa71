/*
 * Applies three independent end-of-life rules, each as its own query over the entities that carry
 * its component.
 */
#include "morva/misc/destroy_system.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace Morva::Misc {

using namespace Engine;
using Ecs::Entity;
using EcsScene::TransformComp;

void DestroySystem::LateUpdate() {
    Q().For<TransformComp, DestroyOutOfScreenComp>(
        [](Entity entity, TransformComp& placed, DestroyOutOfScreenComp& rule) {
            const Bounds box{placed.transform->Position(), rule.boundSize * 0.5f};
            if (!TestPlanesAABB(Camera::Main()->FrustumPlanes(), box)) entity.Destroy();
        });
    Q().For<DestroyLaterComp>([](Entity entity, DestroyLaterComp& rule) {
        // Tested before the subtraction: with 0.03 seconds left and frames of 0.02, two passes
        // leave 0.01 and -0.01, and the third destroys.
        if (rule.lifeTime <= 0) return entity.Destroy();
        rule.lifeTime -= Time::DeltaTime();
    });
    Q().For<DestroyTogetherComp>([](Entity entity, DestroyTogetherComp& rule) {
        if (!rule.entity.IsAlive()) entity.Destroy();
    });
}

}  // namespace Morva::Misc
