// How an enemy reacts to a hit that it survives: blood, a flash, and a short stop.
#pragma once

#include "engine/render/renderer.h"
#include "game/vocabulary.h"

namespace Game {

struct HitMaterialEffectEntry {
    Ref<Engine::Renderer> renderer;
    std::vector<Ref<Engine::Material>> hitEffectMaterials;
    std::vector<Ref<Engine::Material>> originalMaterials;
    ENGINE_FIELDS(HitMaterialEffectEntry, renderer, hitEffectMaterials, originalMaterials)
};

struct EnemyHitEffectComp : IComponent {
    // Each hit sets them anew. An authored duration holds a fresh enemy for that long.
    Timer pauseMovementTimer;
    Timer pauseAnimationTimer;
    Timer materialEffectTimer;
    Ref<GameObject> bloodEffectPrefab;  // pooled
    std::vector<HitMaterialEffectEntry> hitMaterialEffects;
    ENGINE_FIELDS(EnemyHitEffectComp, pauseMovementTimer, pauseAnimationTimer, materialEffectTimer, bloodEffectPrefab,
                  hitMaterialEffects)

    void ShowFlash(bool flash) const;
};

struct EnemyHitEffectSerialized : SerializedComponent<EnemyHitEffectComp> {};

class EnemyHitEffectSystem : public SystemBase {
public:
    void Update();

private:
    static constexpr float StopDuration = 0.1f;  // seconds
    static constexpr float FlashDuration = 0.15f;
};

}  // namespace Game
