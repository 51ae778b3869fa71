// Shows the amounts in the menu, and flies earned gold to its display as coins.
#pragma once

#include "game/currency/currency_components.h"
#include "morva/monoflow/system_mono.h"

namespace Game::Currency {

class CurrencySystem : public Morva::MonoFlow::SystemMono,
                       public Morva::MonoFlow::IPreAwake,
                       public Morva::MonoFlow::IUpdate {
public:
    void OnPreAwake() override;
    void OnUpdate() override;

private:
    void UpdateDisplays();
    void FindLandingPoint(const CurrencyParticleSpawnerComp& spawner);
    void Fly(Entity entity, CurrencyMovementComp& coin, Transform& transform) const;
    void Burst(const CurrencyParticleSpawnerComp& spawner) const;

    // Both are made anew in each frame.
    std::unordered_map<const CurrencySingletonBase*, Entity> topCurrencyUIEntities;
    std::unordered_map<const CurrencySingletonBase*, Vec3> currencyTargetPositions;
};

}  // namespace Game::Currency
