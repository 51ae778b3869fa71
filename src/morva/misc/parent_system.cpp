/*
 * Keeps objects at a fixed offset from a transform that is not their parent in the hierarchy. The
 * follow component comes from an authored child, which is detached as it is converted, or from a
 * spawn rule, which instantiates a prefab and attaches the component. Update then places each
 * follower anew from the stored local pose, or handles the loss of the parent.
 */
#include "morva/misc/parent_system.h"

#include "engine/scene/time.h"
#include "morva/ecsscene/game_object_entity_creation.h"

namespace Morva::Misc {

using namespace Engine;
using Ecs::Entity;
using EcsScene::TransformComp;
namespace Creation = EcsScene::GameObjectEntityCreation;

// This changes the scene as well as reading it: afterwards the object is a root, so a second call
// would find no parent to store.
DetachAndFollowParentComp DetachAndFollowParentSerialized::GetComponent() {
    Transform& transform = GetTransform();
    component.parentTransform = transform.Parent();
    component.localPos = transform.LocalPosition();
    component.localRot = transform.LocalRotation();
    // Detaching comes last, because the parent and the local pose can be read only while the
    // object is still below it.
    transform.SetParent(nullptr);
    return component;
}

void ParentSystem::PreAwake() {
    C().For<TransformComp, SpawnChildEntityComp>([this](TransformComp& parent, SpawnChildEntityComp& spawn) {
        const DetachAndFollowParentComp follow{.parentTransform = parent.transform,
                                               .localPos = spawn.localPos,
                                               .localRot = Euler(spawn.localRotation),
                                               .destroyIfParentIsNull = spawn.destroyIfParentIsNull,
                                               .destroyDelayTimer = Core::Timer(spawn.destroyDelayDuration)};
        // The same formula as in Update, so the child appears where its first follow step will put
        // it.
        const Vec3 position = parent.transform->TransformPoint(follow.localPos);
        const Quat rotation = parent.transform->Rotation() * follow.localRot;
        const Entity child = spawn.pool ? Creation::InstantiatePooled(GetWorld(), spawn.prefab, position, rotation)
                                        : Creation::Instantiate(GetWorld(), spawn.prefab, position, rotation);
        child.AddComponent(follow);
    });
}

void ParentSystem::Update() {
    Q().For<DetachAndFollowParentComp, TransformComp>(
        [](Entity entity, DetachAndFollowParentComp& follow, TransformComp& placed) {
            const Ref<Transform> parent = follow.parentTransform;
            // An inactive parent counts as lost, since a pooled one is switched off and not
            // destroyed.
            if (parent && parent->GetGameObject().ActiveInHierarchy()) {
                placed.transform->SetPositionAndRotation(parent->TransformPoint(follow.localPos),
                                                         parent->Rotation() * follow.localRot);
            } else if (follow.destroyIfParentIsNull) {
                // A pooled parent may come back as something else.
                follow.parentTransform = nullptr;
                // With the parent cleared, later frames come back to this branch, so the delay
                // keeps running to its end.
                if (follow.destroyDelayTimer.Update(Time::DeltaTime())) entity.Destroy();
            } else {
                entity.RemoveComponent<DetachAndFollowParentComp>();
            }
        });
}

}  // namespace Morva::Misc
