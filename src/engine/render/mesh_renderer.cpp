/*
 * Static renderers enter a list of their own, and `staticVersion` rises when one comes, goes, or
 * changes its pose or look while active. The others fall back on Renderer, and a change to them
 * leaves the version alone.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_scene.h"

namespace Engine {

void MeshRenderer::OnEnable() {
    if (!isStatic) return Renderer::OnEnable();
    RenderScene::Current().staticRenderers.push_back(this);
    ++RenderScene::Current().staticVersion;
    GetTransform().Watch(*this);
}

void MeshRenderer::OnDisable() {
    if (!isStatic) return Renderer::OnDisable();
    std::erase(RenderScene::Current().staticRenderers, this);
    ++RenderScene::Current().staticVersion;
    GetTransform().Unwatch(*this);
}

void MeshRenderer::OnTransformChanged() { OnLookChanged(); }

void MeshRenderer::OnLookChanged() {
    if (isStatic && IsActiveAndEnabled()) ++RenderScene::Current().staticVersion;
}

}  // namespace Engine
