// Two components whose work is done by editor tools: the build holds only their construction.
#pragma once

#include "engine/scene/behaviour.h"

/// Marks a field to be chosen from the sorting layers.
struct SortingLayerAttribute {};

/// What an editor tool needs to clear unreachable islands off a navigation mesh.
class NavMeshCleaner : public Engine::Behaviour {
public:
    std::vector<Engine::Vec3> walkablePoints;
    float m_Height = 1;  // metres
    float m_Offset = 0;  // metres
    int m_MidLayerCount = 3;
    ENGINE_FIELDS(NavMeshCleaner, walkablePoints, m_Height, m_Offset, m_MidLayerCount)
};
