#include "engine/physics/collider_index.h"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_bridge.h"

namespace Engine {
namespace {

constexpr float BoxMargin = 1e-3f;  // metres; keeps rounding from hiding a collider that is just touched
constexpr int BottomUpLeaves = 8;   // the tree's rebuild takes cubic time in this

template <class Visit>
void ForEachLayer(uint32_t bits, const Visit& visit) {
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

// Bullet's own ray test shares one stack between threads.
template <class Reaches, class Visit>
void SearchTree(const btDbvtNode& node, const btVector3& direction, const Reaches& reaches, const Visit& visit) {
    if (!reaches(FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs()))) return;
    if (node.isleaf()) return visit(node.dataAsInt);
    const bool secondIsNearer = direction.dot(node.childs[1]->volume.Center() - node.childs[0]->volume.Center()) < 0;
    SearchTree(*node.childs[secondIsNearer], direction, reaches, visit);
    SearchTree(*node.childs[!secondIsNearer], direction, reaches, visit);
}

int IdOf(const ColliderIndex::Entry* entry) { return entry->collider->GetInstanceId(); }

}  // namespace

ColliderIndex::ColliderIndex() {
    for (LayerIndex& layer : layers) layer.tree = std::make_unique<btDbvt>();
}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    collider.indexedLayer = collider.GetGameObject().GetLayer();
    std::vector<Entry>& entries = layers[collider.indexedLayer].entries;
    collider.slot = static_cast<int>(entries.size());
    entries.push_back({.collider = &collider});
    usedLayers |= 1u << collider.indexedLayer;
    if (collider.IsTrigger()) triggers[collider.GetInstanceId()] = &collider;
    MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    MarkStale(collider);
    LayerIndex& layer = layers[std::exchange(collider.indexedLayer, -1)];
    Entry& entry = layer.entries[collider.slot];
    if (entry.leaf) layer.tree->remove(std::exchange(entry.leaf, nullptr));
    entry = layer.entries.back();
    entry.collider->slot = collider.slot;
    if (entry.leaf) entry.leaf->dataAsInt = collider.slot;
    layer.entries.pop_back();
    triggers.erase(collider.GetInstanceId());
}

void ColliderIndex::Refile(Collider& collider) {
    Remove(collider);
    Add(collider);
}

void ColliderIndex::Sync(LayerMask mask) {
    ForEachLayer(mask.bits & staleLayers, [this](int layer) { SyncLayer(layers[layer]); });
    staleLayers &= ~mask.bits;
}

void ColliderIndex::SyncLayer(LayerIndex& layer) {
    layer.loose.clear();
    for (Entry& entry : layer.entries) {
        if (std::exchange(entry.collider->stale, false)) Place(layer, entry);
        if (entry.leaf || entry.shape.kind == Shape::Kind::None) continue;
        layer.loose.push_back({entry.bounds.Min(), entry.bounds.Max(), entry.collider->slot});
    }
    if (layer.insertedSinceRebuild > layer.tree->m_leaves / 2) {
        layer.tree->optimizeTopDown(BottomUpLeaves);
        layer.insertedSinceRebuild = 0;
    }
}

void ColliderIndex::Place(LayerIndex& layer, Entry& entry) {
    entry.shape = entry.collider->GetShape();
    entry.bounds = entry.shape.GetBounds();
    entry.bounds.extents += BoxMargin;
    if (entry.leaf) layer.tree->remove(std::exchange(entry.leaf, nullptr));
    if (std::exchange(entry.placed, true) || entry.shape.kind == Shape::Kind::None) return;

    const auto volume = btDbvtVolume::FromMM(ToBullet(entry.bounds.Min()), ToBullet(entry.bounds.Max()));
    entry.leaf = layer.tree->insert(volume, nullptr);
    entry.leaf->dataAsInt = entry.collider->slot;
    ++layer.insertedSinceRebuild;
}

template <class Reaches, class Visit>
void ColliderIndex::Search(Filter filter, Vec3 direction, const Reaches& reaches, const Visit& visit) const {
    ForEachLayer(filter.layers.bits & usedLayers, [&](int index) {
        const LayerIndex& layer = layers[index];
        const auto visitSlot = [&](int slot) {
            const Entry& entry = layer.entries[slot];
            if (filter.triggers || !entry.collider->IsTrigger()) visit(entry);
        };
        if (layer.tree->m_root) SearchTree(*layer.tree->m_root, ToBullet(direction), reaches, visitSlot);
        for (const Loose& loose : layer.loose) {
            if (reaches(loose.min, loose.max)) visitSlot(loose.slot);
        }
    });
}

std::optional<RaycastHit> ColliderIndex::CastSynced(const Ray& ray, float radius, float maxDistance,
                                                    Filter filter) const {
    constexpr float Steepest = 1e20f;  // stands in for infinity, which times zero is no number
    const Vec3 inverse = glm::clamp(1.0f / ray.direction, -Steepest, Steepest);
    const Vec3 forMin = ray.origin + radius, forMax = ray.origin - radius;
    const auto reaches = [&](Vec3 min, Vec3 max) {
        const Vec3 a = (min - forMin) * inverse, b = (max - forMax) * inverse;
        const float enter = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(a.z, b.z));
        const float leave = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z));
        return std::max(enter, 0.0f) <= std::min(leave, maxDistance);
    };

    const Entry* nearestEntry = nullptr;
    SurfacePoint nearest;
    Search(filter, ray.direction, reaches, [&](const Entry& entry) {
        const std::optional<SurfacePoint> hit = Cast(entry.shape, ray, radius, maxDistance);
        // Of two at one distance the older wins, whatever the shape of the tree.
        if (!hit || (nearestEntry && hit->distance == maxDistance && IdOf(nearestEntry) < IdOf(&entry))) return;
        nearestEntry = &entry;
        nearest = *hit;
        maxDistance = hit->distance;
    });
    if (!nearestEntry) return {};
    return RaycastHit{nearestEntry->collider, nearest.point, nearest.normal, nearest.distance};
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Within(const Bounds& bounds, Filter filter) {
    Sync(filter.layers);
    const auto reaches = [low = bounds.Min(), high = bounds.Max()](Vec3 min, Vec3 max) {
        return min.x <= high.x && max.x >= low.x && min.z <= high.z && max.z >= low.z && min.y <= high.y &&
               max.y >= low.y;
    };
    std::vector<const Entry*> found;
    Search(filter, {}, reaches, [&found](const Entry& entry) { found.push_back(&entry); });
    std::ranges::sort(found, {}, IdOf);
    return found;
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Overlapping(const Capsule& capsule, Filter filter) {
    std::vector<const Entry*> found = Within(capsule.GetBounds(), filter);
    std::erase_if(found, [&](const Entry* entry) { return Nearest(entry->shape, capsule).distance > 0; });
    return found;
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Solids(LayerMask mask) {
    return Within({{}, Vec3(Physics::Unlimited)}, {mask});
}

int CopyColliders(std::span<const ColliderIndex::Entry* const> entries, std::span<Ref<Collider>> buffer) {
    const size_t count = std::min(entries.size(), buffer.size());
    for (size_t i = 0; i < count; ++i) buffer[i] = entries[i]->collider;
    return static_cast<int>(count);
}

}  // namespace Engine
