#include "engine/render/body_renderer.h"

namespace Engine {

const Mat4* BodyRenderer::PieceToWorld(size_t piece) const {
    const Transform* bone = piece < bones.size() ? bones[piece].Get() : nullptr;
    return bone && bone->LossyScale() != Vec3(0) ? &bone->LocalToWorld() : nullptr;
}

void BodyRenderer::OnLookChanged() {
    if (GetModel() != boundModel) FindBones();
}

void BodyRenderer::FindBones() {
    boundModel = GetModel();
    bones.clear();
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
