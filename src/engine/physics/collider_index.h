// Finds the enabled colliders by layer and place.
#pragma once

#include <map>

#include "engine/base/service.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/reach.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// A move only marks a collider stale. A query places the stale colliders that it could meet, and no others: those
/// below one root, a body, lie within a box around the root that their local offsets and scales give, whatever their
/// turns, and only the bodies whose box the query meets are placed. Colliders that have never moved lie in a tree, and
/// the others in a plain list, which is cheaper to search than to keep sorted.
class ColliderIndex : public Service<ColliderIndex> {
public:
    struct Entry {
        Collider* collider = nullptr;
        Shape shape;
        btDbvtNode* leaf = nullptr;
        Bounds bounds;
        bool placed = false;
        int loose = -1;  // its place in the list of those that have moved
    };

    struct Filter {
        LayerMask layers;
        bool triggers = false;
    };

    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After a change of its layer or its trigger flag.
    void Refile(Collider& collider);
    /// After a move.
    void MarkStale(Collider& collider);
    /// After a change of its shape.
    void Reshape(Collider& collider);

    /// Places every stale collider of the layers.
    void Sync(LayerMask mask);

    /// The nearest hit of a sphere or a ray.
    std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, Filter filter);
    /// The same after Sync of its layers; then any thread may call it.
    std::optional<RaycastHit> CastSynced(const Ray& ray, float radius, float maxDistance, Filter filter) const;

    // The results are in creation order, and good until a collider is enabled or disabled.
    std::vector<const Entry*> Within(const Bounds& bounds, Filter filter);
    std::vector<const Entry*> Overlapping(const Capsule& capsule, Filter filter);
    std::vector<const Entry*> Solids(LayerMask mask);

    /// By instance id.
    const std::map<int, Collider*>& Triggers() const { return triggers; }

private:
    struct Loose {
        Vec3 min, max;
        int slot;
    };

    /// The enabled colliders of a layer below one root.
    struct Body {
        const Transform* root = nullptr;  // none for a free one
        std::vector<Collider*> members;   // in the order they joined
        std::vector<Collider*> stale;     // in the order they moved
        float reach = 0;                  // of the members, in the root's units, while `reachKnown`
        uint32_t reachEdits = 0;          // the root's watched layout edits when the reach was measured
        bool reachKnown = false;
    };

    struct LayerIndex {
        std::vector<Entry> entries;
        std::unique_ptr<btDbvt> tree;
        int insertedSinceRebuild = 0;
        std::vector<Loose> loose;
        std::vector<Body> bodies;
        std::map<const Transform*, int> bodyOf;  // for look-up only, never walked
        std::vector<int> freeBodies;
        std::vector<int> movedBodies;  // those with stale colliders, in the order they first moved
    };

    /// Places the stale colliders of the bodies whose box `reaches` accepts, or all of them without one.
    /// Places the moved colliders of the bodies that might meet a query, as `reachesBall` tells of the ball that
    /// each can reach; with null, of all.
    template <class ReachesBall>
    void SyncWhere(LayerMask mask, const ReachesBall& reachesBall);
    template <class ReachesBall>
    bool SyncLayer(LayerIndex& layer, const ReachesBall& reachesBall);
    /// A cube around the ball that the body can reach.
    Bounds BodyBox(Body& body);
    static void Place(LayerIndex& layer, Entry& entry);
    static void SetLoose(LayerIndex& layer, Entry& entry);
    static void DropLoose(LayerIndex& layer, Entry& entry);
    static void Join(LayerIndex& layer, Collider& collider);
    static void Leave(LayerIndex& layer, Collider& collider);

    /// Calls `visit` for each entry whose box `reaches` accepts. `direction` says which boxes to try first.
    template <class Reaches, class Visit>
    void Search(Filter filter, Vec3 direction, const Reaches& reaches, const Visit& visit) const;

    std::array<LayerIndex, LayerCount> layers;
    uint32_t staleLayers = 0;
    uint32_t usedLayers = 0;
    std::map<int, Collider*> triggers;
    ReachMeter meter;  // while a body's box is measured
};

/// Fills a caller's buffer as far as it has room, and returns how many it wrote.
int CopyColliders(std::span<const ColliderIndex::Entry* const> entries, std::span<Ref<Collider>> buffer);

}  // namespace Engine
