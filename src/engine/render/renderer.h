// The base of the components that draw a model.
#pragma once

#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Renderer : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    /// In the world, around all that it draws; a point at its object when that is nothing.
    virtual Bounds GetBounds() const;

    Ref<Model> GetModel() const { return model; }
    void SetModel(Ref<Model> newModel);
    const std::vector<Ref<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Ref<Material>> newMaterials);
    Color Tint() const { return tint; }
    void SetTint(Color newTint);
    bool CastsShadows() const { return castShadows; }

    /// The last material serves the slots beyond it. Null stands for a plain lit one.
    const Material* MaterialFor(const Model::Piece& piece) const;
    /// From the model's piece of that index to the world; null while the piece is hidden.
    virtual const Mat4* PieceToWorld(size_t piece) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(Renderer, model, materials, tint, castShadows)

protected:
    /// The model, the materials or the tint have been set.
    virtual void OnLookChanged() {}

private:
    Ref<Model> model;
    std::vector<Ref<Material>> materials;
    Color tint;
    bool castShadows = true;
};

}  // namespace Engine
