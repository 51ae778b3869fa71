// A component mask as an asset, so that content can describe a query.
#pragma once

#include "engine/scene/asset.h"
#include "morva/ecs/filter.h"

namespace Morva::EcsScene {

/// Stands for one component type.
class ComponentTypeScriptableBase : public Engine::Asset {
public:
    virtual int ComponentId() const = 0;
};

/// Derive a class of one line from it, and add that to the loadable types.
template <class T>
class ComponentTypeScriptable : public ComponentTypeScriptableBase {
public:
    int ComponentId() const final { return Ecs::ComponentId<T>(); }
};

/// Marker: tooling may generate the component's ComponentTypeScriptable.
struct GenerateComponentTypeScriptableAttribute {};

class ComponentMaskScriptable : public Engine::Asset {
public:
    std::vector<Engine::Ref<ComponentTypeScriptableBase>> include;
    std::vector<Engine::Ref<ComponentTypeScriptableBase>> exclude;
    ENGINE_FIELDS(ComponentMaskScriptable, include, exclude)

    /// Narrows the filter.
    Ecs::Filter Mask(Ecs::Filter filter) const;
    bool IsEmpty(Ecs::Filter filter) const { return Mask(filter).IsEmpty(); }
    Ecs::Entity Singleton(Ecs::Filter filter) const { return Mask(filter).Singleton(); }

    template <class T>
    Ecs::ComponentRef<T> Singleton(Ecs::Filter filter) const {
        return Mask(filter).Singleton<T>();
    }

    /// Whether this is the one asset that stands for "no mask".
    bool IsNull() const;
};

}  // namespace Morva::EcsScene
