// Markers for an inspector. A type attaches them in its Annotate function; nothing in the running game reads them.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

namespace Morva::Tarnwick {

struct AlwaysExpandAttribute {};
struct FindObjectOfTypeAttribute {};
struct GetComponentInChildrenAttribute {};
struct GetComponentInParentAttribute {};
struct LayerAttribute {};
struct PrefabOnlyFieldAttribute {};
struct ReadOnlyAttribute {};
struct SceneOnlyFieldAttribute {};
struct SortingLayerPickerAttribute {};

/// On a class.
struct PrefabOnlyMonoAttribute {};
struct SelectionBaseAttribute {};

/// On a method.
struct ButtonAttribute {
    std::optional<std::string> name;
};

/// A heading above the field.
struct HeaderAttribute {
    std::string text;
};

enum class DropDownType { GetComponentsInChildren = 0, GetComponentsInParent = 1, FindObjectOfType = 2 };

struct DropDownAttribute {
    DropDownType type;
    std::string nameRegex;
};

struct PreviewAttribute {
    float height;
};

struct ReadOnlyIfAttribute {
    std::string propertyPath;
};

struct ShowIfAttribute {
    std::string propertyPath;
};

struct HideIfAttribute {
    std::string propertyPath;
};

struct PickerAttribute {
    const std::string path;
    const std::string onChangeEvent;
};

/// Makes a click on any of its object's children select the object itself.
struct SelectionBaseMono : Engine::Behaviour {
    static void Annotate(Engine::TypeInfo& type) { type.markers.Add(SelectionBaseAttribute{}); }
};

}  // namespace Morva::Tarnwick
