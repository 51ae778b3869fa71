/*
 * Finds colliders by box and then by shape, with a separate index for each layer. A collider
 * enters the layer's tree when it is first placed; once it has to be placed again it moves to a
 * flat loose list, which is cheap to update. Changes only mark colliders as stale. A query first
 * places the stale ones that it might reach, judging by a ball around each body, meaning the
 * colliders of a layer under one root, and its search then skips those still stale. Syncing
 * therefore has to come before searching.
 */
#include "engine/physics/collider_index.h"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_bridge.h"

namespace Engine {
namespace {

constexpr float BoxMargin = 1e-3f;     // metres; keeps rounding from hiding a collider that is just touched
constexpr int BottomUpLeaves = 8;      // the tree's rebuild takes cubic time in this
constexpr float ReachPadding = 1e-2f;  // metres; more than the boxes' margin

template <class Visit>
void ForEachLayer(uint32_t bits, const Visit& visit) {
    // Clears the lowest set bit each time: 0b1010 visits layer 1, then layer 3. The bits are a
    // copy, so a visit may change the mask they came from.
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

// Bullet's own ray test shares one stack between threads.
template <class Reaches, class Visit>
void SearchTree(const btDbvtNode& node, const btVector3& direction, const Reaches& reaches, const Visit& visit) {
    if (!reaches(FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs()))) return;
    // Bullet keeps this number in the same memory as the child pointers, so it may only be read
    // from a leaf.
    if (node.isleaf()) return visit(node.dataAsInt);
    // Going to the nearer side first lets a cast find a close hit early, and the shape tests after
    // it then get a shorter distance. A zero direction simply takes the first child.
    const bool secondIsNearer = direction.dot(node.childs[1]->volume.Center() - node.childs[0]->volume.Center()) < 0;
    SearchTree(*node.childs[secondIsNearer], direction, reaches, visit);
    SearchTree(*node.childs[!secondIsNearer], direction, reaches, visit);
}

int IdOf(const ColliderIndex::Entry* entry) { return entry->collider->GetInstanceId(); }

/// Whether a box lies within `radius` of the ray's first `maxDistance` metres, or near enough.
auto CastReaches(const Ray& ray, float radius, float maxDistance) {
    constexpr float Steepest = 1e20f;  // stands in for infinity, which times zero is no number
    const Vec3 inverse = glm::clamp(1.0f / ray.direction, -Steepest, Steepest);
    return [inverse, forMin = ray.origin + radius, forMax = ray.origin - radius, maxDistance](Vec3 min, Vec3 max) {
        // Shifting the origin by the radius is the same as growing the box by it. A ray from 0
        // along X with radius 0.5 enters a box from 2 to 3 at 1.5 and leaves it at 3.5.
        const Vec3 a = (min - forMin) * inverse, b = (max - forMax) * inverse;
        const float enter = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(a.z, b.z));
        const float leave = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z));
        // Raising enter to zero accepts a ray that starts inside, while a box behind the ray has a
        // negative leave and fails.
        return std::max(enter, 0.0f) <= std::min(leave, maxDistance);
    };
}

/// Whether a ball lies within `radius` of the ray's first `maxDistance` metres.
auto CastReachesBall(const Ray& ray, float radius, float maxDistance) {
    return [ray, radius, maxDistance](Vec3 center, float ballRadius) {
        // The point of the ray nearest to the ball's centre, which needs a unit direction. The
        // clamp keeps it between the start and the end.
        const float along = std::clamp(glm::dot(center - ray.origin, ray.direction), 0.0f, maxDistance);
        const float reach = ballRadius + radius;
        return SqrLength(center - ray.GetPoint(along)) <= reach * reach;
    };
}

/// Whether a ball meets what a box test reaches, taking the ball for the box around it.
template <class Reaches>
auto BoxOfBall(const Reaches& reaches) {
    // Holds the box test by reference, so that test has to outlive the result.
    return [&reaches](Vec3 center, float radius) { return reaches(center - radius, center + radius); };
}

}  // namespace

ColliderIndex::ColliderIndex() {
    for (LayerIndex& layer : layers) layer.tree = std::make_unique<btDbvt>();
}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
    collider.indexedLayer = collider.GetGameObject().GetLayer();
    LayerIndex& layer = layers[collider.indexedLayer];
    collider.slot = static_cast<int>(layer.entries.size());
    layer.entries.push_back({.collider = &collider});
    usedLayers |= 1u << collider.indexedLayer;
    if (collider.IsTrigger()) triggers[collider.GetInstanceId()] = &collider;
    Join(layer, collider);
    // MarkStale returns early for a collider that is already stale, so the flag has to be clear
    // for the new entry to be listed. Its shape is not computed until a query needs it.
    collider.stale = false;
    MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    // Uses the layer stored on adding, not the object's present one, so this also works after the
    // layer has changed.
    LayerIndex& layer = layers[std::exchange(collider.indexedLayer, -1)];
    Leave(layer, collider);
    Entry& entry = layer.entries[collider.slot];
    if (entry.leaf) layer.tree->remove(std::exchange(entry.leaf, nullptr));
    DropLoose(layer, entry);
    // The last entry fills the gap, so removing slot 1 of four moves slot 3 there. The slot is
    // also recorded in the collider, its leaf and its loose box, and each must follow. If the
    // removed entry was the last, its leaf and loose box are already gone and nothing is
    // redirected. Entry pointers from earlier queries do not survive this.
    entry = layer.entries.back();
    entry.collider->slot = collider.slot;
    if (entry.leaf) entry.leaf->dataAsInt = collider.slot;
    if (entry.loose >= 0) layer.loose[entry.loose].slot = collider.slot;
    layer.entries.pop_back();
    triggers.erase(collider.GetInstanceId());
}

void ColliderIndex::Refile(Collider& collider) {
    Remove(collider);
    // Makes a fresh entry, which counts as never placed and so goes into the tree again.
    Add(collider);
}

void ColliderIndex::Join(LayerIndex& layer, Collider& collider) {
    const Transform* root = &collider.GetTransform().Root();
    auto [found, added] = layer.bodyOf.try_emplace(root, 0);
    if (added) {
        // Freed places are reused and the others never shift, so the body numbers held by
        // colliders and by movedBodies stay valid.
        if (layer.freeBodies.empty()) {
            found->second = static_cast<int>(layer.bodies.size());
            layer.bodies.emplace_back();
        } else {
            found->second = layer.freeBodies.back();
            layer.freeBodies.pop_back();
        }
        layer.bodies[found->second] = {.root = root};
    }
    collider.body = found->second;
    Body& body = layer.bodies[collider.body];
    body.members.push_back(&collider);
    body.reachKnown = false;
}

void ColliderIndex::Leave(LayerIndex& layer, Collider& collider) {
    Body& body = layer.bodies[collider.body];
    // The body's number may stay behind in movedBodies; SyncLayer passes over it when it finds no
    // stale colliders.
    if (collider.stale) std::erase(body.stale, &collider);
    collider.stale = false;
    std::erase(body.members, &collider);
    body.reachKnown = false;
    if (!body.members.empty()) return;
    // The key is the root's address, which must not stay in the map once no collider here belongs
    // to it.
    layer.bodyOf.erase(body.root);
    layer.freeBodies.push_back(collider.body);
    body = {};
}

void ColliderIndex::MarkStale(Collider& collider) {
    LayerIndex& layer = layers[collider.indexedLayer];
    Body& body = layer.bodies[collider.body];
    if (std::exchange(collider.stale, true)) return;
    // A body is listed when its first collider turns stale, so many moves between two queries cost
    // one entry.
    if (body.stale.empty()) layer.movedBodies.push_back(collider.body);
    body.stale.push_back(&collider);
    staleLayers |= 1u << collider.indexedLayer;
}

void ColliderIndex::Reshape(Collider& collider) {
    MarkStale(collider);
    // Done even if the collider was already stale, because a move alone does not discard the
    // measured reach.
    layers[collider.indexedLayer].bodies[collider.body].reachKnown = false;
}

void ColliderIndex::Sync(LayerMask mask) { SyncWhere(mask, nullptr); }

template <class ReachesBall>
void ColliderIndex::SyncWhere(LayerMask mask, const ReachesBall& reachesBall) {
    ForEachLayer(mask.bits & staleLayers, [&](int index) {
        // The layer's bit is cleared only when no body was put off; otherwise a later query
        // elsewhere would not know that work remains.
        if (SyncLayer(layers[index], reachesBall)) staleLayers &= ~(1u << index);
    });
}

template <class ReachesBall>
bool ColliderIndex::SyncLayer(LayerIndex& layer, const ReachesBall& reachesBall) {
    size_t kept = 0;
    // Bodies out of the query's reach are moved to the front of the same list and kept. There are
    // never more of them than have been read, so nothing unread is overwritten.
    for (const int index : layer.movedBodies) {
        Body& body = layer.bodies[index];
        // Happens when its stale colliders have left, or when a reused number is listed twice and
        // the first visit has placed them.
        if (body.stale.empty()) continue;
        if constexpr (!std::is_null_pointer_v<ReachesBall>) {
            // The box holds the ball that the body can reach.
            const Bounds box = BodyBox(body);
            if (!reachesBall(box.center, box.extents.x)) {
                layer.movedBodies[kept++] = index;
                continue;
            }
        }
        for (Collider* moved : body.stale) {
            moved->stale = false;
            Place(layer, layer.entries[moved->slot]);
        }
        body.stale.clear();
    }
    layer.movedBodies.resize(kept);
    // Inserting one by one lets the tree degrade. With 100 leaves, the rebuild comes once more
    // than 50 have been inserted since the last one.
    if (layer.insertedSinceRebuild > layer.tree->m_leaves / 2) {
        layer.tree->optimizeTopDown(BottomUpLeaves);
        layer.insertedSinceRebuild = 0;
    }
    return kept == 0;
}

Bounds ColliderIndex::BodyBox(Body& body) {
    const Transform& root = *body.root;
    // The reach is kept until a member joins, leaves or is reshaped, or the edit count of the
    // root's layout changes.
    if (!body.reachKnown || body.reachEdits != root.WatchedLayoutEdits()) {
        body.reach = 0;
        meter.Forget();
        // Those that have not moved are placed already, but all of them are measured, so that moving them does
        // not call for measuring again.
        for (const Collider* member : body.members) {
            // A body's colliders all lie below its root.
            const auto on = meter.Measure(member->GetTransform(), root);
            body.reach = std::max(body.reach, on->Of(member->Reach()));
        }
        body.reachEdits = root.WatchedLayoutEdits();
        body.reachKnown = true;
    }
    return ReachMeter::AroundRoot(root, body.reach, ReachPadding);
}

void ColliderIndex::Place(LayerIndex& layer, Entry& entry) {
    entry.shape = entry.collider->GetShape();
    entry.bounds = entry.shape.GetBounds();
    entry.bounds.extents += BoxMargin;
    // The old leaf goes first, whether the collider ends up in the tree, in the loose list or
    // nowhere.
    if (entry.leaf) layer.tree->remove(std::exchange(entry.leaf, nullptr));
    // Only the first placing of an entry reaches the tree. A collider that had no shape at that
    // time has used its turn, and becomes loose when it gets one.
    if (std::exchange(entry.placed, true) || entry.shape.kind == Shape::Kind::None) return SetLoose(layer, entry);

    const auto volume = btDbvtVolume::FromMM(ToBullet(entry.bounds.Min()), ToBullet(entry.bounds.Max()));
    entry.leaf = layer.tree->insert(volume, nullptr);
    entry.leaf->dataAsInt = entry.collider->slot;
    ++layer.insertedSinceRebuild;
}

void ColliderIndex::SetLoose(LayerIndex& layer, Entry& entry) {
    // Without a leaf or a loose box, a search cannot come across the entry.
    if (entry.shape.kind == Shape::Kind::None) return DropLoose(layer, entry);
    if (entry.loose < 0) {
        entry.loose = static_cast<int>(layer.loose.size());
        layer.loose.emplace_back();
    }
    layer.loose[entry.loose] = {entry.bounds.Min(), entry.bounds.Max(), entry.collider->slot};
}

void ColliderIndex::DropLoose(LayerIndex& layer, Entry& entry) {
    if (entry.loose < 0) return;
    const Loose last = layer.loose.back();
    layer.loose[entry.loose] = last;
    // When the entry is itself the last, this writes its own number back, so it must come before
    // loose is set to -1.
    layer.entries[last.slot].loose = entry.loose;
    layer.loose.pop_back();
    entry.loose = -1;
}

template <class Reaches, class Visit>
void ColliderIndex::Search(Filter filter, Vec3 direction, const Reaches& reaches, const Visit& visit) const {
    ForEachLayer(filter.layers.bits & usedLayers, [&](int index) {
        const LayerIndex& layer = layers[index];
        const auto visitSlot = [&](int slot) {
            const Entry& entry = layer.entries[slot];
            // A stale one has moved out of the query's way since its box was made.
            if (entry.collider->stale) return;
            if (filter.triggers || !entry.collider->IsTrigger()) visit(entry);
        };
        // A tree without leaves has no root, though its layer may still have loose colliders.
        if (layer.tree->m_root) SearchTree(*layer.tree->m_root, ToBullet(direction), reaches, visitSlot);
        for (const Loose& loose : layer.loose) {
            if (reaches(loose.min, loose.max)) visitSlot(loose.slot);
        }
    });
}

std::optional<RaycastHit> ColliderIndex::Cast(const Ray& ray, float radius, float maxDistance, Filter filter) {
    SyncWhere(filter.layers, CastReachesBall(ray, radius, maxDistance));
    return CastSynced(ray, radius, maxDistance, filter);
}

// Does no syncing of its own: a collider that is still stale is passed over, so the caller must
// have synced what the ray can reach.
std::optional<RaycastHit> ColliderIndex::CastSynced(const Ray& ray, float radius, float maxDistance,
                                                    Filter filter) const {
    const Entry* nearestEntry = nullptr;
    SurfacePoint nearest;
    Search(filter, ray.direction, CastReaches(ray, radius, maxDistance), [&](const Entry& entry) {
        const std::optional<SurfacePoint> hit = Engine::Cast(entry.shape, ray, radius, maxDistance);
        // Of two at one distance the older wins, whatever the shape of the tree.
        if (!hit || (nearestEntry && hit->distance == maxDistance && IdOf(nearestEntry) < IdOf(&entry))) return;
        nearestEntry = &entry;
        nearest = *hit;
        // Later shapes are only tested up to the best hit so far, so each new hit is at least as
        // near.
        maxDistance = hit->distance;
    });
    if (!nearestEntry) return {};
    return RaycastHit{nearestEntry->collider, nearest.point, nearest.normal, nearest.distance};
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Within(const Bounds& bounds, Filter filter) {
    const auto reaches = [low = bounds.Min(), high = bounds.Max()](Vec3 min, Vec3 max) {
        return min.x <= high.x && max.x >= low.x && min.z <= high.z && max.z >= low.z && min.y <= high.y &&
               max.y >= low.y;
    };
    SyncWhere(filter.layers, BoxOfBall(reaches));
    std::vector<const Entry*> found;
    Search(filter, {}, reaches, [&found](const Entry& entry) { found.push_back(&entry); });
    // Sorting by instance id makes the result independent of the tree's shape and of which
    // colliders are loose.
    std::ranges::sort(found, {}, IdOf);
    return found;
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Overlapping(const Capsule& capsule, Filter filter) {
    std::vector<const Entry*> found = Within(capsule.GetBounds(), filter);
    // A distance of zero stays in, so a collider that just touches the capsule counts as
    // overlapping.
    std::erase_if(found, [&](const Entry* entry) { return Nearest(entry->shape, capsule).distance > 0; });
    return found;
}

std::vector<const ColliderIndex::Entry*> ColliderIndex::Solids(LayerMask mask) {
    return Within({{}, Vec3(Physics::Unlimited)}, {mask});
}

int CopyColliders(std::span<const ColliderIndex::Entry* const> entries, std::span<Ref<Collider>> buffer) {
    // What does not fit is left out without notice, and a larger buffer keeps its old contents
    // past the count.
    const size_t count = std::min(entries.size(), buffer.size());
    for (size_t i = 0; i < count; ++i) buffer[i] = entries[i]->collider;
    return static_cast<int>(count);
}

}  // namespace Engine
