// Walks its object over the navigation mesh to a destination, around other agents.
#pragma once

#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/off_mesh_link.h"

namespace Engine {

class Route;
struct CrowdAdvice;
struct CrowdMember;

/// It moves after the updates of a frame. Enabling it forgets its destination, and when something else moves its
/// object, it carries on from there.
class NavMeshAgent : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    float speed = 3.5f;
    float angularSpeed = 360;  // degrees a second
    float acceleration = 16;
    /// It comes to rest a little inside this distance. A destination on the border of the mesh stands for something
    /// beyond the border, so it walks right up to that.
    float stoppingDistance = 0;
    float radius = 0.4f;  // toward other agents; the surface decides how near it comes to walls
    int areaMask = NavMesh::AllAreas;
    /// Halts it at once. It then does not turn, and moves only to make room.
    bool isStopped = false;
    /// Without it, the agent leaves its transform alone from the start of a link until CompleteOffMeshLink.
    bool autoTraverseOffMeshLink = true;
    ENGINE_FIELDS(NavMeshAgent, speed, angularSpeed, acceleration, stoppingDistance, radius, areaMask, isStopped,
                  autoTraverseOffMeshLink)

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Cheap enough for every frame. One off the mesh or out of reach leads to the nearest point. Throws unless finite.
    void SetDestination(Vec3 point);
    /// As it was set; none since it was last enabled.
    std::optional<Vec3> Destination() const { return destination; }
    /// Puts it on the mesh near `point`, at rest and off any link. False when there is no mesh near.
    bool Warp(Vec3 point);
    Vec3 Velocity() const { return {velocity.x, 0, velocity.y}; }

    bool IsOnOffMeshLink() const { return link.has_value(); }
    /// Zeros when it is on none.
    OffMeshLinkData CurrentOffMeshLink() const { return link.value_or(OffMeshLinkData{}); }
    /// It carries on from where its transform is, or from as near to that as one can walk from the link's end.
    void CompleteOffMeshLink();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    /// Nothing when it takes no part in this frame's crowd.
    std::optional<CrowdMember> Prepare(float deltaTime);
    void Advance(const CrowdAdvice& advice, float deltaTime);
    void WriteTransform(float deltaTime);

    bool HasSoundSettings() const;
    bool PlaceNear(Vec3 point);
    void ChooseWish(CrowdMember& member, float deltaTime);
    float RestingDistance() const;
    void GlideAlongLink(float deltaTime);
    void LeaveMesh();
    void WarnOnce(const char* problem);

    std::unique_ptr<Route> route;  // null while it is not on the mesh
    std::optional<Vec3> destination;
    std::optional<OffMeshLinkData> link;
    Vec3 feet;
    Vec3 lastWritten;  // the transform's position as the agent left it
    Vec2 velocity;
    bool warned = false;
};

}  // namespace Engine
