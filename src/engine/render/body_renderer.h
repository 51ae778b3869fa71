// Draws each piece of a model rigidly on the bone that the piece names.
#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// The bones are found by name when it is created, and may move to other parents afterwards. The pieces of a bone that
/// is destroyed, or has scale zero, are hidden.
class BodyRenderer : public Renderer {
public:
    const Mat4* PieceToWorld(size_t piece) const override;

    void Awake() override { FindBones(); }

    ENGINE_DERIVED_FIELDS(BodyRenderer, Renderer, skeleton)

protected:
    void OnLookChanged() override;

private:
    void FindBones();

    Ref<Transform> skeleton;  // the bones are this object and those below it; by default the renderer's own
    Ref<Model> boundModel;
    std::vector<Ref<Transform>> bones;  // one for each piece of boundModel
};

}  // namespace Engine
