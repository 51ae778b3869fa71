// Scene objects, and the base of the components they carry.
#pragma once

#include <functional>
#include <span>

#include "engine/reflect/type_of.h"

namespace Engine {

class Behaviour;
class Component;
class Scene;
class Transform;

/// What a component look-up finds: a Ref for a component class, a plain pointer for an interface.
template <class T>
using Found = std::conditional_t<std::derived_from<T, Object>, Ref<T>, T*>;

/// A named node of a scene's hierarchy. Its Transform holds its pose, parent and children.
class GameObject final : public Object {
public:
    /// A root of the active scene.
    static GameObject& Create(std::string name);
    /// The same with a class derived from Transform in its place.
    static GameObject& Create(std::string name, const TypeInfo& transformType);

    ~GameObject() override;

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    int GetLayer() const { return layer; }
    void SetLayer(int newLayer);
    Transform& GetTransform() const { return *transform; }
    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, below active parents only, and in a loaded scene: never true for a template.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// The creation, enable or disable steps that follow from it run before it returns.
    void SetActive(bool active);

    /// True from the call of Destroy, on it or on a parent, until it is gone at the end of the frame.
    bool IsBeingDestroyed() const;

    /// In the order they were added, the transform first. Adding one invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// On an active object its creation step runs before this returns, and after `configure`.
    Component& AddComponent(const TypeInfo& type, const std::function<void(Component&)>& configure = {});

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    template <class T, class Configure>
    T& AddComponent(Configure configure) {
        return static_cast<T&>(AddComponent(TypeOf<T>(), [&](Component& added) { configure(static_cast<T&>(added)); }));
    }

    /// The first of the class or interface T, or none.
    template <class T>
    Found<T> GetComponent() const;
    /// Appends all of them.
    template <class T>
    void GetComponents(std::vector<T*>& found) const;

    /// On this object or below it, depth first. Inactive children are passed over unless asked for.
    template <class T>
    Found<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// On this object or the nearest parent that has one.
    template <class T>
    Found<T> GetComponentInParent() const;

    /// Calls `visit` for this object and all below it, parents first, until it returns false for the whole walk to end.
    /// Returns false when it did. The hierarchy must not change meanwhile.
    bool Walk(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    GameObject* GetParent() const;

private:
    friend class Hierarchy;
    friend class Transform;

    GameObject();

    std::string name;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    Scene* scene = nullptr;
    size_t storeIndex = 0;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
    bool destroyed = false;  // its destroy steps have begun
};

/// Marks the type of every component.
struct ComponentTraits {};

/// A destructor must not reach other objects, which may be freed before it: that is what OnDestroy is for.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const { return *transform; }
    const std::string& GetName() const { return owner->GetName(); }

    template <class T>
    Found<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    /// True from the call of Destroy, on it or on its object, until it is gone at the end of the frame.
    bool IsBeingDestroyed() const { return destroyRequested || owner->IsBeingDestroyed(); }

    /// Null for a component that has no callbacks.
    virtual Behaviour* AsBehaviour() { return nullptr; }

    /// For a component that called Transform::Watch: the world pose of its object is no longer the one last read. It is
    /// not called again until someone has read the pose. Only take a note here; the move may be half done.
    virtual void OnTransformChanged() {}
    virtual void OnLayerChanged() {}
    /// Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}

    template <class T>
    static void AddTraits(TypeInfo& type) {
        type.markers.Add(ComponentTraits{});
    }

private:
    friend class Hierarchy;

    GameObject* owner = nullptr;
    Transform* transform = nullptr;  // its object's, kept here so that reaching it touches one object less
    bool destroyRequested = false;
};

/// Takes effect at the end of the frame, or of the frame in which `delay` seconds of scaled time have passed: the
/// disable and destroy steps run, then references test false. Asking twice, or for nothing, does no harm.
void Destroy(Ref<GameObject> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);

/// Moves the object's root to the scene that outlives scene changes.
void DontDestroyOnLoad(GameObject& object);

/// Clones a template, or any other object, with everything below it. References that point inside the original point
/// inside the clone. The creation steps of the clone run before the call returns.
GameObject& Instantiate(const GameObject& original);
GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation);
/// Keeps the original's local pose.
GameObject& Instantiate(const GameObject& original, Transform& parent);

template <class T>
Found<T> GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& found) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
}

template <class T>
Found<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    Found<T> found = nullptr;
    Walk(includeInactive, [&found](GameObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Walk(includeInactive, [&found](GameObject& object) {
        object.GetComponents(found);
        return true;
    });
    return found;
}

template <class T>
Found<T> GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->GetParent()) {
        if (Found<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace Engine
