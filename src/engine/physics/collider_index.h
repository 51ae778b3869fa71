// Finds the enabled colliders by layer and place.
#pragma once

#include <map>

#include "engine/base/service.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// A move only marks a collider stale; a layer is brought up to date when somebody asks about it. Colliders that have
/// never moved lie in a tree, and the others in a plain list, which is cheaper to search than to keep sorted.
class ColliderIndex : public Service<ColliderIndex> {
public:
    struct Entry {
        Collider* collider = nullptr;
        Shape shape;
        btDbvtNode* leaf = nullptr;
        Bounds bounds;
        bool placed = false;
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
    void MarkStale(Collider& collider) {
        collider.stale = true;
        staleLayers |= 1u << collider.indexedLayer;
    }

    void Sync(LayerMask mask);

    /// The nearest hit of a sphere or a ray. The layers must be in sync; then any thread may call it.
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

    struct LayerIndex {
        std::vector<Entry> entries;
        std::unique_ptr<btDbvt> tree;
        int insertedSinceRebuild = 0;
        std::vector<Loose> loose;
    };

    static void SyncLayer(LayerIndex& layer);
    static void Place(LayerIndex& layer, Entry& entry);

    /// Calls `visit` for each entry whose box `reaches` accepts. `direction` says which boxes to try first.
    template <class Reaches, class Visit>
    void Search(Filter filter, Vec3 direction, const Reaches& reaches, const Visit& visit) const;

    std::array<LayerIndex, LayerCount> layers;
    uint32_t staleLayers = 0;
    uint32_t usedLayers = 0;
    std::map<int, Collider*> triggers;
};

/// Fills a caller's buffer as far as it has room, and returns how many it wrote.
int CopyColliders(std::span<const ColliderIndex::Entry* const> entries, std::span<Ref<Collider>> buffer);

}  // namespace Engine
