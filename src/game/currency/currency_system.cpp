/*
 * Keeps the displays' text in step with the currency counters and sends waiting amounts to them as
 * flying coins. Each update first finds the displays that may take coins, then the landing points,
 * then moves the coins in flight, and last starts new ones. A burst shifts a counter's waiting
 * amount into its flying part and shares it among the coins; a coin gives up its share on landing,
 * and only then does the shown amount rise by it. Two maps keyed by the counter's address carry
 * results between these steps.
 */
#include "game/currency/currency_system.h"

#include "game/currency/currency_formatter.h"
#include "game/currency/gold_coin_singleton.h"
#include "morva/tween/easing.h"
#include "morva/ui/popup_stack.h"
#include "morva/ui/ui_math.h"

namespace Game::Currency {

using Engine::Random;
namespace Easing = Morva::Tween::Easing;

namespace {

constexpr float SpawnAreaShare = 0.1f;  // of the container's size
constexpr float MaxSpawnDelay = 0.3f;   // seconds
constexpr float GrowDuration = 0.1f;
// In multiples of the largest offset.
constexpr float Dip = 5;
constexpr float Swing = 2.5f;

// Remembers the number along with the text, because UpdateDisplays compares against it to decide
// whether the label needs new text.
void Show(CurrencyUIComp& display, int value) {
    display.value = value;
    display.amountText->SetText(CurrencyFormatter::Format(value));
}

// Without a canvas, or with one bound to no entity, the result is a default Entity. Such a display
// matches no open popup and so takes coins only while none is open.
Entity CanvasEntityOf(const GameObject& object) {
    const Ref<Engine::Canvas> canvas = object.GetComponentInParent<Engine::Canvas>();
    const auto bound = canvas ? canvas->GetComponent<Morva::EcsScene::GameObjectEntity>() : nullptr;
    return bound ? bound->entity : Entity();
}

}  // namespace

// The first control point lies at or below the start, since down is never negative; the two sides
// are drawn separately, so a curve may swing the same way twice or cross over. With a largest
// offset of (200, 150) the dip reaches at most 5 * 150 = 750 and each swing 2.5 * 200 = 500. The
// counter, the value and the two spawn timers are left for the caller to fill in.
CurrencyMovementComp CurrencyMovementComp::CreateMovement(Vec3 start, Vec3 end, Vec3 right, Vec3 up,
                                                          Vec2 maxOffsetAmount, float duration) {
    const float down = Random().Range(0.0f, maxOffsetAmount.y);
    const float firstSide = Random().Range(-maxOffsetAmount.x, maxOffsetAmount.x);
    const float secondSide = Random().Range(-maxOffsetAmount.x, maxOffsetAmount.x);
    return {.startPosRectWorld = start,
            .endPosRectWorld = end,
            .midPosRectWorld1 = start - up * (Dip * down) - right * (Swing * firstSide),
            .midPosRectWorld2 = (start + end) / 2.0f + right * (Swing * secondSide),
            .movementTimer = Timer(duration)};
}

void CurrencySystem::OnPreAwake() {
    // Coins that were in flight when the last scene ended count as arrived.
    GoldCoinSingleton::Instance().currentlyAnimatedPart = 0;
    // Shows the amount without comparing first: the remembered value starts at 0, so
    // UpdateDisplays alone would leave the label's initial text in place for an amount of 0.
    C().For<CurrencyUIComp>([](Entity entity, CurrencyUIComp& display) {
        display.parentCanvasEntity = CanvasEntityOf(Morva::EcsScene::GetGameObject(entity));
        Show(display, display.currencySingletonRef.Instance().DisplayValue());
    });
}

// The order matters: landing points are looked up among this frame's displays, and both flying and
// bursting read those points. Coins made by Burst first move in the next update.
void CurrencySystem::OnUpdate() {
    UpdateDisplays();
    currencyTargetPositions.clear();
    Q().For<CurrencyParticleSpawnerComp>([this](CurrencyParticleSpawnerComp& spawner) { FindLandingPoint(spawner); });
    Q().For<CurrencyMovementComp, TransformComp>(
        [this](Entity entity, CurrencyMovementComp& coin, TransformComp& placed) {
            Fly(entity, coin, *placed.transform);
        });
    Q().For<CurrencyParticleSpawnerComp>([this](CurrencyParticleSpawnerComp& spawner) { Burst(spawner); });
}

void CurrencySystem::UpdateDisplays() {
    topCurrencyUIEntities.clear();
    const Entity topPopup = Morva::UI::PopupStack::Topmost(GetWorld());
    Q().For<CurrencyUIComp>([&](Entity entity, CurrencyUIComp& display) {
        const CurrencySingletonBase& currency = display.currencySingletonRef.Instance();
        // Coins do not fly to a display that a popup covers.
        if (topPopup.IsNull() || display.parentCanvasEntity == topPopup) topCurrencyUIEntities[&currency] = entity;
        // Sets the text only when the number has changed. A coin that lands later in this update
        // shows up here in the next one.
        if (display.value != currency.DisplayValue()) Show(display, currency.DisplayValue());
    });
}

// The icon may sit under another root canvas than the coins, so its position is converted into the
// canvas of the spawner's container. With neither a display nor a targetPos, the currency gets no
// entry, and Burst then starts nothing for it.
void CurrencySystem::FindLandingPoint(const CurrencyParticleSpawnerComp& spawner) {
    using Morva::UI::MorRootCanvas;
    const CurrencySingletonBase* currency = &spawner.currencySingletonRef.Instance();
    if (const auto display = topCurrencyUIEntities.find(currency); display != topCurrencyUIEntities.end()) {
        const Engine::RectTransform& icon = *display->second.GetComponent<CurrencyUIComp>().iconTransform;
        currencyTargetPositions[currency] = Morva::UI::UIMath::RectWorldToRectWorld(
            MorRootCanvas(icon.GetGameObject()), icon.Position(), MorRootCanvas(spawner.container->GetGameObject()));
    } else if (spawner.targetPos) {
        currencyTargetPositions[currency] = spawner.targetPos->Position();
    }
}

void CurrencySystem::Fly(Entity entity, CurrencyMovementComp& coin, Transform& transform) const {
    // The delay holds everything else back, with the coin scaled to nothing. Growing does not:
    // there is no return in the next block, so the coin already travels while it grows from half
    // to full size.
    if (!coin.spawnDelayTimer.Update(Time::DeltaTime())) return transform.SetLocalScale(Vec3(0));
    if (!coin.spawnAnimTimer.Update(Time::DeltaTime())) {
        transform.SetLocalScale(
            Vec3(Engine::Lerp(0.5f, 1.0f, Easing::SmoothStop2(coin.spawnAnimTimer.NormalizedTime()))));
    }
    if (coin.movementTimer.Update(Time::DeltaTime())) {
        // Releases this coin's share to DisplayValue. The return that follows keeps the code below
        // from moving a destroyed entity.
        coin.currencySingleton->EndAnimate(coin.value);
        return entity.Destroy();
    }
    // The display may move meanwhile.
    const auto landing = currencyTargetPositions.find(coin.currencySingleton.Get());
    // With no landing point in this frame, the coin keeps flying to the last one it knew.
    if (landing != currencyTargetPositions.end()) coin.endPosRectWorld = landing->second;
    transform.SetPosition(CurrencyMovementComp::GetPoint(coin.startPosRectWorld, coin.midPosRectWorld1,
                                                         coin.midPosRectWorld2, coin.endPosRectWorld,
                                                         Easing::SmoothStart2(coin.movementTimer.NormalizedTime())));
}

void CurrencySystem::Burst(const CurrencyParticleSpawnerComp& spawner) const {
    CurrencySingletonBase& currency = spawner.currencySingletonRef.Instance();
    const auto landing = currencyTargetPositions.find(&currency);
    // This check must come before StartAnimateAll: an amount that cannot fly now stays in the
    // waiting part and is taken by a later burst.
    if (currency.PauseCurrencySpawners() || landing == currencyTargetPositions.end()) return;
    // Takes everything that waits, so a second spawner of the same currency finds 0 in this frame
    // and stops below.
    const int amount = currency.StartAnimateAll();
    const int count = std::min(amount, spawner.maxParticleNumber);
    if (count <= 0) return;

    Engine::RectTransform& container = *spawner.container;
    const std::array<Vec3, 4> corners = container.GetWorldCorners();
    const Vec3 right = container.Right();
    const Vec3 up = container.Up();
    // Measures the container's diagonal along its own axes, which also holds when it is rotated. A
    // diagonal of 800 along right and 600 along up gives (400, 300).
    const Vec2 halfSize = Vec2(glm::dot(right, corners[2] - corners[0]), glm::dot(up, corners[2] - corners[0])) / 2.0f;
    // Takes out the part of the way that runs along the container's forward axis, so the curve
    // ends in the container's plane.
    const Vec3 end = landing->second - Engine::Project(landing->second - container.Position(), container.Forward());

    for (int made = 1; made <= count; ++made) {
        const Entity entity = Creation::Instantiate(GetWorld(), spawner.particleEntityPrefab);
        // For a half size of (400, 300) the coins start within 40 to either side of the spawn
        // point and 30 above or below.
        const Vec2 offset = Random().InsideUnitCircle() * halfSize * SpawnAreaShare;
        const Vec3 start = spawner.spawnPos->Position() + right * offset.x + up * offset.y;
        Transform& transform = Morva::EcsScene::GetTransform(entity);
        transform.SetLocalScale(Vec3(0));
        transform.SetParent(container, false);
        // Set after the parenting, so that a change of parent cannot shift the start.
        transform.SetPosition(start);

        auto coin = CurrencyMovementComp::CreateMovement(start, end, right, up, halfSize / 2.0f,
                                                         spawner.movementDuration.Random());
        coin.currencySingleton = currency;
        // The last coin also takes the remainder, so the shares add up to the amount: 10 over 4
        // coins gives 2, 2, 2 and 4. Otherwise a rest would stay in the flying part and be missing
        // from the display.
        coin.value = amount / count + (made == count ? amount % count : 0);
        coin.spawnDelayTimer = Timer(Random().Value() * MaxSpawnDelay);
        coin.spawnAnimTimer = Timer(GrowDuration);
        entity.AddComponent(coin);
    }
}

}  // namespace Game::Currency
