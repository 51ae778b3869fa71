// Shows a designer, as gizmos, where an enemy's limbs come off.
#pragma once

#include "engine/render/renderer.h"
#include "game/vocabulary.h"

namespace Game::Enemy {

struct SlicePlane {
    Vec3 pos;
    Vec3 normal;
};

/// The planes that bound one piece.
struct SliceOperation {
    Ref<Transform> resultParent;
    std::vector<Ref<Transform>> partParents;
    std::vector<SlicePlane> planes;
};

class BodySlicerMono : public Engine::Behaviour {
public:
    static inline bool drawSlicePlanesGizmos = true;
    static inline bool drawRemovablePartPointGizmos = true;

    Ref<Engine::Renderer> skinnedMeshRenderer;
    float headSliceOffset = 0;
    float upperBodyOffset = 0;
    float armSliceAngle = 0;  // degrees
    ENGINE_FIELDS(BodySlicerMono, skinnedMeshRenderer, headSliceOffset, upperBodyOffset, armSliceAngle)

    /// Nine, from the bones of the RagdollMono on its object or below; none without one.
    std::vector<SliceOperation> GetSliceOperations() const;

    static void DrawSlice(std::span<const SlicePlane> planes);
    /// White behind, green in front.
    static void DrawPlane(Vec3 pos, Vec3 normal);

    void OnDrawGizmos() override;
};

}  // namespace Game::Enemy
