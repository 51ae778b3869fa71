// Builds scene objects from the JSON of a scene or a template. For the scene layer's own use.
#pragma once

#include "engine/scene/scene.h"

namespace Engine {

/// As Transform::Find, but the path may also start with the object's own name.
GameObject* FindFrom(GameObject& object, std::string_view path);

/// Runs `read`, and turns whatever it throws into a ContentError that names the file.
void InFile(std::string_view file, const std::function<void()>& read);

/// The object itself or, of a scene object, its first component that the reference accepts. Null when there is none.
Object* SelectTarget(const TypeInfo& reference, Object& object);

/// The target of a reference that leads to another file, or to an asset written in place.
Object& ResolveShared(const TypeInfo& reference, const Json& json);

/// Works in two passes, so that a field may refer to an object further down the file. The JSON must outlive it.
class ObjectReader {
public:
    explicit ObjectReader(Scene& scene) : scene(scene) {}

    /// First pass: the object, its components and its children.
    GameObject& CreateRoot(const Json& json, std::string_view defaultName);
    /// Second pass: the fields of all components.
    void ReadFields();

private:
    struct PendingFields {
        Component* component;
        const Json* json;
        std::string place;
    };

    GameObject& Create(const Json& json, Transform* parent, const std::string& parentPlace,
                       std::string_view defaultName);
    GameObject& CreateBare(const Json& json, Transform* parent);
    void Apply(GameObject& object, const Json& json, const std::string& place, bool isInstance);
    void ApplyComponents(GameObject& object, const Json& components, const std::string& place);
    void ApplyOverrides(GameObject& object, const Json& overrides, const std::string& place);
    Object& Resolve(GameObject& from, const TypeInfo& reference, const Json& json) const;
    GameObject* FindNear(GameObject& from, std::string_view path) const;

    Scene& scene;
    std::vector<GameObject*> roots;
    std::vector<PendingFields> pending;
};

}  // namespace Engine
