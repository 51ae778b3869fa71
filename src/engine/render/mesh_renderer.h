// Draws a model at its object's pose.
#pragma once

#include "engine/render/renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    const Mat4* PieceToWorld(size_t) const override { return &GetTransform().LocalToWorld(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    ENGINE_DERIVED_FIELDS(MeshRenderer, Renderer, isStatic)

protected:
    void OnLookChanged() override;

private:
    /// Merged with the scenery around it. It may still move or go, but all scenery is then merged anew.
    bool isStatic = false;
};

}  // namespace Engine
