// Draws each piece of a model rigidly on the bone that the piece names.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/reach.h"

namespace Engine {

/// The bones are found by name when it is created, and may move to other parents afterwards. The pieces of a bone that
/// is destroyed, or has scale zero, are hidden.
class BodyRenderer : public Renderer {
public:
    /// Around every pose that the bones can take while the layout of their hierarchy stays as it is
    /// (Transform::LayoutEdits), so that it is found without working out where each bone is.
    Bounds GetBounds() const override;
    const Mat4* PieceToWorld(size_t piece) const override;

    void Awake() override { FindBones(); }
    void OnParentChanged() override { reach.reset(); }

    ENGINE_DERIVED_FIELDS(BodyRenderer, Renderer, skeleton)

protected:
    void OnLookChanged() override;

private:
    /// How far the pieces reach from the root of the hierarchy, in its units; none when a bone lies below another root.
    struct Reach {
        const Transform* root;
        uint32_t rootEdits;
        std::optional<float> distance;
    };

    void FindBones();
    Reach MeasureReach(const Transform& root) const;

    Ref<Transform> skeleton;  // the bones are this object and those below it; by default the renderer's own
    Ref<Model> boundModel;
    std::vector<Ref<Transform>> bones;  // one for each piece of boundModel
    mutable std::optional<Reach> reach;
};

}  // namespace Engine
