/*
 * Ties each piece of a model to a transform and derives the renderer's bounds from how far those
 * bones can reach. Awake and a change of model lead to FindBones, which fills the bones in the
 * order of the pieces and drops the cached reach. GetBounds measures again when the root or its
 * edit count differs, and otherwise only places the cached distance around the root.
 */
#include "engine/render/body_renderer.h"

namespace Engine {

Bounds BodyRenderer::GetBounds() const {
    const Transform& root = GetTransform().Root();
    if (!reach || reach->root != &root || reach->rootEdits != root.LayoutEdits()) reach = MeasureReach(root);
    if (bones.empty() || !reach->distance) return Renderer::GetBounds();
    const Bounds box = ReachMeter::AroundRoot(root, *reach->distance, 0);
    return std::isfinite(box.extents.x) ? box : Renderer::GetBounds();
}

BodyRenderer::Reach BodyRenderer::MeasureReach(const Transform& root) const {
    ReachMeter meter;
    Reach measured{&root, root.LayoutEdits(), 0.0f};
    for (size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].Get();
        if (!bone) continue;  // destroyed, so hidden
        const auto on = meter.Measure(*bone, root);
        if (!on) return {&root, root.LayoutEdits(), std::nullopt};
        const Bounds& piece = boundModel->Pieces()[i].bounds;
        // The two lengths add up to a sphere around the bone that holds the piece at any rotation:
        // centre (3, 4, 0) and extents (1, 2, 2) give 5 + 3 = 8.
        measured.distance =
            std::max(*measured.distance, on->Of(glm::length(piece.center) + glm::length(piece.extents)));
    }
    return measured;
}

const Mat4* BodyRenderer::PieceToWorld(size_t piece) const {
    const Transform* bone = piece < bones.size() ? bones[piece].Get() : nullptr;
    // Only a scale of zero on all three axes hides the piece. The pointer leads into the bone,
    // which keeps ownership of the matrix.
    return bone && bone->LossyScale() != Vec3(0) ? &bone->LocalToWorld() : nullptr;
}

void BodyRenderer::OnLookChanged() {
    if (GetModel() != boundModel) FindBones();
}

void BodyRenderer::FindBones() {
    boundModel = GetModel();
    bones.clear();
    reach.reset();
    if (!boundModel) return;
    Transform& root = skeleton ? *skeleton : GetTransform();
    for (const Model::Piece& piece : boundModel->Pieces()) {
        const bool onRoot = piece.bone.empty() || piece.bone == root.GetName();
        bones.push_back(onRoot ? Ref<Transform>(root) : root.Find(piece.bone));
        if (!bones.back())
            throw std::runtime_error("There is no bone \"" + piece.bone + "\" below \"" + root.GetName() + "\"");
    }
}

}  // namespace Engine
