/*
 * Holds what a drawn component looks like and works out its world bounds, and keeps it listed in
 * the current RenderScene from OnEnable to OnDisable. The setters store their value before they
 * call OnLookChanged, so an override already reads the new look.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_scene.h"

namespace Engine {

Bounds Renderer::GetBounds() const {
    std::optional<Bounds> all;
    for (size_t i = 0; model && i < model->Pieces().size(); ++i) {
        const Mat4* toWorld = PieceToWorld(i);
        if (!toWorld) continue;
        const Bounds bounds = model->Pieces()[i].bounds.Transformed(*toWorld);
        if (all) {
            all->Encapsulate(bounds);
        } else {
            all = bounds;
        }
    }
    return all.value_or(Bounds{GetTransform().Position()});
}

void Renderer::SetModel(Ref<Model> newModel) {
    model = newModel;
    OnLookChanged();
}

void Renderer::SetMaterials(std::vector<Ref<Material>> newMaterials) {
    materials = std::move(newMaterials);
    OnLookChanged();
}

void Renderer::SetTint(Color newTint) {
    tint = newTint;
    OnLookChanged();
}

const Material* Renderer::MaterialFor(const Model::Piece& piece) const {
    if (materials.empty()) return nullptr;
    // With two materials, a piece whose slot is 5 gets index min(5, 1) = 1. The empty list must
    // return first, because size() - 1 would wrap around.
    return materials[std::min(static_cast<size_t>(piece.material), materials.size() - 1)].Get();
}

void Renderer::OnEnable() { RenderScene::Current().movingRenderers.push_back(this); }

void Renderer::OnDisable() { std::erase(RenderScene::Current().movingRenderers, this); }

}  // namespace Engine
