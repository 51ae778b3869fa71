// A currency's display, the place its coins start from, and a coin in flight.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/currency/currency_singleton_base.h"
#include "morva/core/float_math.h"
#include "morva/monodatabase/mono_singleton_token.h"

namespace Game {

struct CurrencyUIComp : IComponent {
    Entity parentCanvasEntity;
    Morva::MonoDatabase::MonoSingletonRef<Currency::CurrencySingletonBase> currencySingletonRef;
    Ref<Engine::RectTransform> iconTransform;  // where the coins land
    Ref<Engine::Label> amountText;
    int value = 0;  // as last shown
    ENGINE_FIELDS(CurrencyUIComp, currencySingletonRef, iconTransform, amountText)
};

struct CurrencyUISerialized : SerializedComponent<CurrencyUIComp> {};

}  // namespace Game

namespace Game::Currency {

struct CurrencyParticleSpawnerComp : IComponent {
    /// The coins' parent. Its size sets how far they swing out.
    Ref<Engine::RectTransform> container;
    Ref<Engine::RectTransform> spawnPos;
    /// Where they land when no display can take them; may be left out.
    Ref<Engine::RectTransform> targetPos;
    Ref<GameObject> particleEntityPrefab;
    Morva::Core::FloatRange movementDuration;  // seconds
    Morva::MonoDatabase::MonoSingletonRef<CurrencySingletonBase> currencySingletonRef;
    int maxParticleNumber = 0;
    ENGINE_FIELDS(CurrencyParticleSpawnerComp, container, spawnPos, targetPos, particleEntityPrefab, movementDuration,
                  currencySingletonRef, maxParticleNumber)
};

struct CurrencyParticleSpawnerSerialized : SerializedComponent<CurrencyParticleSpawnerComp> {};

struct CurrencyMovementComp : IComponent {
    Ref<CurrencySingletonBase> currencySingleton;
    int value = 0;
    // The control points of its curve, in the world space of its canvas.
    Vec3 startPosRectWorld;
    Vec3 endPosRectWorld;
    Vec3 midPosRectWorld1;
    Vec3 midPosRectWorld2;
    Timer spawnDelayTimer;
    Timer spawnAnimTimer;
    Timer movementTimer;

    /// A random curve that dips below the start and swings to either side.
    static CurrencyMovementComp CreateMovement(Vec3 start, Vec3 end, Vec3 right, Vec3 up, Vec2 maxOffsetAmount,
                                               float duration);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) { return Engine::CubicBezier(p0, p1, p2, p3, t); }
};

}  // namespace Game::Currency
