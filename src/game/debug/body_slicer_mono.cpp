/*
 * Works out, from the present pose of a ragdoll's bones, the planes that bound nine body pieces,
 * and draws them as gizmos. GetSliceOperations builds the list afresh on each call, so the plates
 * follow the bones and the offsets as they change. OnDrawGizmos draws those planes first, then the
 * blood points of the ragdoll's removable parts, each behind its own static switch.
 */
#include "game/debug/body_slicer_mono.h"

#include "engine/render/gizmos.h"
#include "game/enemy/ragdoll_mono.h"

namespace Game::Enemy {

namespace Colors = Engine::Colors;
namespace Gizmos = Engine::Gizmos;

namespace {

constexpr float PlateThickness = 0.0125f;
constexpr float BloodPointRadius = 0.05f;

// A sign of -1 turns the plane round, so one joint can close a piece and open the next: the knee's
// plane faces up the thigh for one and down the shin for the other.
SlicePlane Along(const Transform& bone, float sign = 1) { return {bone.Position(), bone.Up() * sign}; }

void DrawBloodPoints(const RagdollRemovablePart& part) {
    for (size_t j = 0; j < part.partsToAddRigidbody.size(); ++j) {
        const Transform& piece = part.partsToAddRigidbody[j]->GetTransform();
        // The point is local to the piece, so its mark moves with it. The three lists run in
        // parallel; at() throws if the positions or rotations are fewer than the pieces.
        const Vec3 point = piece.TransformPoint(part.bloodSpawnPositionsLocal.at(j));
        Gizmos::SetColor(Colors::Red);
        Gizmos::DrawSphere(point, BloodPointRadius);
        Gizmos::SetColor(Colors::Blue);
        Gizmos::DrawRay(point, piece.Rotation() * part.bloodSpawnRotationsLocal.at(j) * Axis::Forward);
    }
}

}  // namespace

std::vector<SliceOperation> BodySlicerMono::GetSliceOperations() const {
    const Ref<RagdollMono> ragdoll = GetGameObject().GetComponentInChildren<RagdollMono>();
    if (!ragdoll) return {};

    const RagdollTransforms& bones = ragdoll->transforms;
    const Transform& spine = *bones.middleSpine;
    const SlicePlane upperBody{spine.Position() + spine.Up() * upperBodyOffset, spine.Up()};
    const SlicePlane rightHalf{spine.Position(), spine.Right()};
    const SlicePlane leftHalf{spine.Position(), -spine.Right()};
    const SlicePlane neck{bones.head->Position() + bones.head->Up() * headSliceOffset, bones.head->Up()};

    using Bone = Ref<Transform>;
    const auto upperArm = [&](Bone arm, Bone elbow) -> SliceOperation {
        // Tilts the cut about the arm's own right axis; at 0 degrees it lies square to the arm's
        // up axis.
        const SlicePlane shoulder{arm->Position(), Engine::AngleAxis(armSliceAngle, arm->Right()) * arm->Up()};
        return {arm, {arm, elbow}, {upperBody, Along(*elbow, -1), shoulder}};
    };
    // The half plane through the spine keeps the other leg out, since hip and knee planes alone
    // would take in both.
    const auto thigh = [](Bone hip, Bone knee, SlicePlane half) -> SliceOperation {
        return {hip, {hip}, {half, Along(*knee, -1), Along(*hip)}};
    };
    const auto lowerLimb = [](Bone joint, Bone above, SlicePlane bound) -> SliceOperation {
        return {joint, {joint, above}, {bound, Along(*joint)}};
    };
    return {{bones.head, {bones.head}, {neck}},
            upperArm(bones.leftArm, bones.leftElbow),
            upperArm(bones.rightArm, bones.rightElbow),
            lowerLimb(bones.leftElbow, bones.leftArm, upperBody),
            lowerLimb(bones.rightElbow, bones.rightArm, upperBody),
            thigh(bones.leftHips, bones.leftKnee, leftHalf),
            thigh(bones.rightHips, bones.rightKnee, rightHalf),
            lowerLimb(bones.rightKnee, bones.rightHips, rightHalf),
            lowerLimb(bones.leftKnee, bones.leftHips, leftHalf)};
}

void BodySlicerMono::DrawSlice(std::span<const SlicePlane> planes) {
    for (const SlicePlane& plane : planes) DrawPlane(plane.pos, plane.normal);
}

void BodySlicerMono::DrawPlane(Vec3 pos, Vec3 normal) {
    // The gizmo matrix is shared state, so it is put back after drawing.
    const Engine::Mat4 former = Gizmos::GetMatrix();
    Gizmos::SetMatrix(Engine::Trs(pos, Engine::LookRotation(normal), Vec3(1)));
    Gizmos::SetColor(Colors::White);
    // The two plates meet exactly at the plane: white fills z from -0.0125 to 0, green from 0 to
    // 0.0125, with z along the normal.
    Gizmos::DrawCube({0, 0, -PlateThickness / 2}, {1, 1, PlateThickness});
    Gizmos::SetColor(Colors::Green);
    Gizmos::DrawCube({0, 0, PlateThickness / 2}, {1, 1, PlateThickness});
    Gizmos::SetMatrix(former);
}

void BodySlicerMono::OnDrawGizmos() {
    if (drawSlicePlanesGizmos) {
        for (const SliceOperation& operation : GetSliceOperations()) DrawSlice(operation.planes);
    }
    const Ref<RagdollMono> ragdoll = GetGameObject().GetComponentInChildren<RagdollMono>();
    if (drawRemovablePartPointGizmos && ragdoll) std::ranges::for_each(ragdoll->removableParts, DrawBloodPoints);
}

}  // namespace Game::Enemy
