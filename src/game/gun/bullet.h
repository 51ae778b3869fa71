// Bullets, and the table through which their hits reach whatever was hit.
#pragma once

#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/vocabulary.h"

namespace Game {

struct BulletSettings {
    float speed = 0;  // metres a second
    float radius = 0;
    int damage = 0;
    Engine::LayerMask layerMask;
    ENGINE_FIELDS(BulletSettings, speed, radius, damage, layerMask)
};

/// The gun writes it at each shot. A bullet that hits nothing must end itself.
struct BulletComp : IComponent {
    BulletSettings settings;
    ENGINE_FIELDS(BulletComp, settings)
};

struct BulletSerialized : SerializedComponent<BulletComp> {};

/// Hits on this entity are recorded.
struct BulletHitListenerComp : IComponent {};
struct BulletHitListenerSerialized : SerializedComponent<BulletHitListenerComp> {};

/// The entity has hits in the table.
struct OnBulletHitComp : IComponent {};

struct BulletHit {
    int damage = 0;
    Vec3 hitNormal;
    Vec3 hitPoint;
    Ref<Engine::Collider> collider;
    bool isEnemy = false;
};

/// The hits of this frame only.
class BulletHitTable : public Singleton<BulletHitTable> {
public:
    using Hits = std::vector<BulletHit>;

    /// True for the entity's first hit.
    bool AddHit(Entity entity, const BulletHit& hit) {
        Hits& hits = hitTable[entity];
        hits.push_back(hit);
        return hits.size() == 1;
    }

    void ClearHits() { hitTable.clear(); }
    bool HasHits(Entity entity) const { return hitTable.contains(entity); }
    /// Throws for an entity that was not hit.
    Hits& GetHits(Entity entity) { return hitTable.at(entity); }
    /// Null for one.
    Hits* TryGetHits(Entity entity) { return HasHits(entity) ? &GetHits(entity) : nullptr; }

private:
    std::unordered_map<Entity, Hits> hitTable;
};

inline int TotalDamage(const BulletHitTable::Hits& hits) {
    int sum = 0;
    for (const BulletHit& hit : hits) sum += hit.damage;
    return sum;
}

}  // namespace Game
