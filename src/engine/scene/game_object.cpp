/*
 * Puts the public calls on scene objects on top of Hierarchy, which owns the objects and does the
 * structural work. Creation and cloning go in two stages: Hierarchy makes the object asleep, the
 * code here finishes its name or pose, and only then does Wake refresh its activity, so that
 * creation steps meet a finished object. Destruction is only requested here; Hierarchy carries it
 * out later.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/hierarchy.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"

namespace Engine {
namespace {

// The active scene counts only without a parent; otherwise the clone joins the parent's scene.
GameObject& CloneIntoActiveScene(const GameObject& original, Transform* parent) {
    GameObject& clone = Hierarchy::Current().Clone(original, SceneManager::GetActiveScene(), parent);
    clone.SetName(original.GetName() + "(Clone)");
    return clone;
}

GameObject& Wake(GameObject& object) {
    Hierarchy::Current().RefreshActivity(object);
    return object;
}

}  // namespace

GameObject::GameObject() { type = &TypeOf<GameObject>(); }
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return Create(std::move(name), TypeOf<Transform>()); }

GameObject& GameObject::Create(std::string name, const TypeInfo& transformType) {
    GameObject& object = Hierarchy::Current().NewObject(SceneManager::GetActiveScene(), nullptr, transformType);
    object.name = std::move(name);
    return Wake(object);
}

void GameObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= LayerCount)
        throw std::out_of_range("There is no layer " + std::to_string(newLayer));
    // The new layer is stored before anyone is told, so a component that reads it in
    // OnLayerChanged gets the new value. Setting the same layer again notifies nobody.
    if (std::exchange(layer, newLayer) == newLayer) return;
    for (const auto& component : components) component->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) Hierarchy::Current().RefreshActivity(*this);
}

bool GameObject::IsBeingDestroyed() const {
    // Asks upwards, so a child of a doomed object answers true although its own flags are still
    // unset.
    return destroyRequested || destroyed || (GetParent() && GetParent()->IsBeingDestroyed());
}

Component& GameObject::AddComponent(const TypeInfo& componentType, const std::function<void(Component&)>& configure) {
    Component& added = Hierarchy::Current().NewComponent(*this, componentType);
    // Runs while the component is still asleep; the Refresh after it is what lets the creation
    // step see the configured values.
    if (configure) configure(added);
    if (Behaviour* behaviour = added.AsBehaviour()) Scheduler::Current().Refresh(*behaviour);
    return added;
}

bool GameObject::Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    if (!visit(transform->GetGameObject())) return false;
    // An inactive child that is passed over counts as a success without being entered, so the
    // active ones below it are missed too. The object the walk starts from is visited even when
    // inactive. A false from any depth stops all_of at each level above.
    return std::ranges::all_of(transform->Children(), [&](const Transform* child) {
        const GameObject& object = child->GetGameObject();
        return !(includeInactive || object.activeSelf) || object.Walk(includeInactive, visit);
    });
}

GameObject* GameObject::GetParent() const {
    return transform->Parent() ? &transform->Parent()->GetGameObject() : nullptr;
}

void Destroy(Ref<GameObject> object, float delay) {
    if (object) Hierarchy::Current().RequestDestroy(*object, delay);
}

void Destroy(Ref<Component> component, float delay) {
    if (!component) return;
    if (component.Get() == &component->GetTransform()) throw std::logic_error("A transform goes only with its object");
    Hierarchy::Current().RequestDestroy(*component, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    // Takes the root because a Move with a null parent would tear a child off its parent.
    Hierarchy::Current().Move(object.GetTransform().Root().GetGameObject(), SceneManager::GetPersistentScene(),
                              nullptr);
}

GameObject& Instantiate(const GameObject& original) { return Wake(CloneIntoActiveScene(original, nullptr)); }

GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    // Comes before the cloning, so that a throw here leaves no sleeping clone behind in the scene.
    Transform::RequireFinite(position, rotation);
    GameObject& clone = CloneIntoActiveScene(original, nullptr);
    clone.GetTransform().SetPositionAndRotation(position, rotation);
    return Wake(clone);
}

GameObject& Instantiate(const GameObject& original, Transform& parent) {
    return Wake(CloneIntoActiveScene(original, &parent));
}

}  // namespace Engine
