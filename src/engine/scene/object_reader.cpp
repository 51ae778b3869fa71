/*
 * Builds scene objects from JSON in two passes. Create makes the objects depth first, sets names,
 * poses and layers and adds components, but only queues the components' JSON in `pending`;
 * ReadFields fills in the fields later. The split lets a field name an object that comes further
 * on in the content, so ReadFields has to run after the last root is created. Errors pass through
 * Within on their way out to gather the place where they arose.
 */
#include "engine/scene/object_reader.h"

#include <fmt/core.h>

#include "engine/reflect/serializer.h"
#include "engine/scene/content.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/layers.h"

namespace Engine {
namespace {

/// Runs `read`, and makes whatever it throws a JsonError, so that the place can be added.
template <class Read>
decltype(auto) AsJsonError(Read&& read) {
    try {
        return read();
    } catch (const JsonError&) {
        throw;
    } catch (const std::exception& error) {
        throw JsonError(error.what());
    }
}

const TypeInfo& ComponentType(const std::string& name) {
    const TypeInfo* type = Content::FindType(name);
    if (!type || !type->markers.Find<ComponentTraits>()) {
        throw JsonError(fmt::format("there is no component type \"{}\", or more than one", name));
    }
    return *type;
}

/// The `index`th component of exactly that type, added when the object has no such one yet.
Component& ComponentOf(GameObject& object, const TypeInfo& type, size_t index) {
    for (const auto& component : object.Components()) {
        // `index` counts down only on a match of the type. Asked for index 1, the first match
        // lowers it to 0 and the second is returned; with a single match the loop ends and a
        // component is added. A derived type does not match.
        if (&component->GetType() == &type && index-- == 0) return *component;
    }
    return AsJsonError([&]() -> Component& { return Hierarchy::Current().NewComponent(object, type); });
}

}  // namespace

// The path may begin with the object's own name or just below it. From an object "Car", both
// "Car/Wheel" and "Wheel" lead to its child, and "Car" alone is the object itself.
GameObject* FindFrom(GameObject& object, std::string_view path) {
    const size_t slash = path.find('/');
    Ref<Transform> found;
    if (path.substr(0, slash) == object.GetName()) {
        found = slash == path.npos ? Ref(&object.GetTransform()) : object.GetTransform().Find(path.substr(slash + 1));
    }
    // Also reached when the first part matched but the rest led nowhere, as a child may bear the
    // same name as its parent.
    if (!found) found = object.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

void InFile(std::string_view file, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

Object* SelectTarget(const TypeInfo& reference, Object& object) {
    // The object itself has precedence; after that the first fitting component in the order they
    // were added.
    if (reference.accepts(object)) return &object;
    if (const auto* sceneObject = dynamic_cast<GameObject*>(&object)) {
        for (const auto& component : sceneObject->Components()) {
            if (reference.accepts(*component)) return component.get();
        }
    }
    return nullptr;
}

Object& ResolveShared(const TypeInfo& reference, const Json& json) {
    Content& content = Content::Current();
    return AsJsonError([&]() -> Object& {
        return json.IsObject() ? content.LoadInline(reference, json) : content.LoadFor(reference, json.AsString());
    });
}

GameObject& ObjectReader::CreateRoot(const Json& json, std::string_view defaultName) {
    return *roots.emplace_back(&Create(json, nullptr, "", defaultName));
}

GameObject& ObjectReader::Create(const Json& json, Transform* parent, const std::string& parentPlace,
                                 std::string_view defaultName) {
    const Json* name = json.Find("name");
    const Json* source = json.Find("template");
    // A child made from a template without a name of its own is labelled by its template, a root
    // by the default name.
    const std::string label(name ? name->AsString() : source && parent ? source->AsString() : defaultName);
    return Within(label, [&]() -> GameObject& {
        GameObject& object = source ? AsJsonError([&]() -> GameObject& {
            const GameObject& original = Content::Current().LoadCompleteTemplate(source->AsString());
            return Hierarchy::Current().Clone(original, scene, parent);
        })
                                    : CreateBare(json, parent);
        // A clone keeps its template's name unless the JSON has one, which Apply sets; for clones
        // the label serves only to tell the place.
        if (!source) object.SetName(label);
        Apply(object, json, parentPlace + label + "/", source != nullptr);
        return object;
    });
}

GameObject& ObjectReader::CreateBare(const Json& json, Transform* parent) {
    // An object's transform cannot be replaced later, so its type is looked up among the
    // components before the object is made.
    const TypeInfo* transformType = &TypeOf<Transform>();
    if (const Json* components = json.Find("components")) {
        for (const Json::Member& member : components->AsObject()) {
            const TypeInfo& type = ComponentType(member.key);
            if (type.markers.Find<TransformTraits>()) transformType = &type;
        }
    }
    GameObject& object = Hierarchy::Current().NewObject(scene, parent, *transformType);
    // Inherited at first; a "layer" key of its own replaces it in Apply.
    if (parent) object.SetLayer(parent->GetGameObject().GetLayer());
    return object;
}

void ObjectReader::Apply(GameObject& object, const Json& json, const std::string& place, bool isInstance) {
    Transform& transform = object.GetTransform();
    for (const Json::Member& member : json.AsObject()) {
        const std::string& key = member.key;
        const Json& value = member.value;
        // These wait until after the loop, so that their order does not depend on the order of
        // keys in the JSON.
        if (key == "components" || key == "children") continue;
        // Without a template these two keys fall through to the error below.
        if (isInstance && (key == "template" || key == "overrides")) continue;
        Within(key, [&] {
            if (key == "name") return object.SetName(value.AsString());
            if (key == "position") return transform.SetLocalPosition(ValueFrom<Vec3>(value));
            // Decimal numbers in content rarely give exactly unit length.
            if (key == "rotation") return transform.SetLocalRotation(glm::normalize(ValueFrom<Quat>(value)));
            if (key == "scale") return transform.SetLocalScale(ValueFrom<Vec3>(value));
            if (key == "layer") return object.SetLayer(ReadLayer(value));
            if (key == "active") return object.SetActive(value.AsBool());
            throw JsonError("an object has no such key");
        });
    }
    if (const Json* components = json.Find("components")) ApplyComponents(object, *components, place);
    if (const Json* overrides = json.Find("overrides")) ApplyOverrides(object, *overrides, place);
    if (const Json* children = json.Find("children")) {
        // Children come last, so those listed here are not yet there when the overrides look for
        // their targets.
        for (const Json& child : children->AsArray()) Create(child, &transform, place, "Object");
    }
}

void ObjectReader::ApplyComponents(GameObject& object, const Json& components, const std::string& place) {
    for (const Json::Member& member : components.AsObject()) {
        const TypeInfo& type = ComponentType(member.key);
        // A lone value is viewed as an array of one. Given three entries for an object that has
        // one such component, the first changes that one and the other two add new ones.
        const auto each = member.value.IsArray() ? std::span(member.value.AsArray()) : std::span(&member.value, 1);
        for (size_t i = 0; i < each.size(); ++i) {
            // Keeps pointers into the JSON, which must therefore outlive the call of ReadFields.
            // The component pointers stay good when more are added, since each component is
            // allocated on its own.
            pending.push_back({&ComponentOf(object, type, i), &each[i], place + member.key});
        }
    }
}

void ObjectReader::ApplyOverrides(GameObject& object, const Json& overrides, const std::string& place) {
    for (const Json::Member& member : overrides.AsObject()) {
        const Ref<Transform> target = object.GetTransform().Find(member.key);
        if (!target) throw JsonError(fmt::format("the template has no object \"{}\" to override", member.key));
        // Passes false, so an override may not name a template or hold further overrides; deeper
        // objects are reached by a longer path.
        Within(member.key, [&] { Apply(target->GetGameObject(), member.value, place + member.key + "/", false); });
    }
}

void ObjectReader::ReadFields() {
    for (const PendingFields& entry : pending) {
        Component& component = *entry.component;
        Behaviour* behaviour = component.AsBehaviour();
        const ReadOptions options{.strict = true,
                                  .handledKey = behaviour ? "enabled" : "",
                                  .resolve = [&](const TypeInfo& reference, const Json& json) -> Object& {
                                      // Paths start from the object that carries the component.
                                      return Resolve(component.GetGameObject(), reference, json);
                                  }};
        Within(entry.place, [&] {
            AsJsonError([&] { Deserialize(component.GetType(), RecordOf(component), *entry.json, options); });
            // Applied after the fields, so that the behaviour is switched with its values in
            // place.
            if (const Json* enabled = entry.json->Find("enabled"); enabled && behaviour) {
                behaviour->SetEnabled(enabled->AsBool());
            }
        });
    }
    pending.clear();
}

Object& ObjectReader::Resolve(GameObject& from, const TypeInfo& reference, const Json& json) const {
    // A leading '#' marks an object of the scene being built, and anything else is shared content.
    // "#" alone means the object itself, "#Car/Wheel" a path for FindNear.
    if (!json.IsString() || !json.AsString().starts_with('#')) return ResolveShared(reference, json);
    const std::string_view path = std::string_view(json.AsString()).substr(1);
    GameObject* object = path.empty() ? &from : FindNear(from, path);
    if (!object) throw JsonError(fmt::format("there is no object \"{}\"", path));
    Object* target = SelectTarget(reference, *object);
    if (!target) throw JsonError(fmt::format("\"{}\" has no {}", object->GetName(), reference.targetName));
    return *target;
}

GameObject* ObjectReader::FindNear(GameObject& from, std::string_view path) const {
    // Widens the search one parent at a time, so the nearest match wins: with two cars that each
    // have a "Wheel", a part of the second finds its own.
    for (GameObject* scope = &from; scope; scope = scope->GetParent()) {
        if (GameObject* found = FindFrom(*scope, path)) return found;
    }
    // Last come the other roots, in the order they were created.
    for (GameObject* root : roots) {
        if (GameObject* found = FindFrom(*root, path)) return found;
    }
    return nullptr;
}

}  // namespace Engine
