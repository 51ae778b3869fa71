// A place where agents may drop from a ledge.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// In world space.
struct OffMeshLinkData {
    Vec3 startPos;
    Vec3 endPos;
};

/// One way only. It counts if it is enabled when the mesh is built.
class OffMeshLink : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    // In the object's own space, each on its floor. The end must not lie above the start.
    Vec3 start;
    Vec3 end;
    ENGINE_FIELDS(OffMeshLink, start, end)

    OffMeshLinkData Ends() const { return {GetTransform().TransformPoint(start), GetTransform().TransformPoint(end)}; }

    void OnAfterDeserialize();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
