#include "play/scripted_player.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "game/card/card.h"
#include "game/card/card_effects.h"
#include "game/character/aim_system.h"
#include "game/character/tps_camera.h"
#include "game/enemy/enemy.h"
#include "game/enemy/enemy_ai.h"
#include "game/gun/ammo_system.h"
#include "game/gun/gun.h"
#include "game/gun/gun_data_singleton.h"
#include "game/level/level_controller.h"
#include "game/level/level_end_ui_system.h"
#include "game/player/player.h"
#include "game/player/player_state_singleton.h"
#include "morva/ecsscene/game_object_entity.h"
#include "morva/ui/popup_stack.h"
#include "morva/ui/ui_math.h"
#include "support/fingers.h"

namespace Testing {

using namespace Game;
using Engine::Vec2;
using Engine::Vec3;
using Morva::Ecs::Entity;
using Morva::Ecs::World;
using Morva::EcsScene::TransformComp;
using TPSCameraComp = ::Game::Game::TPSCameraComp;

namespace {

// Tuning of the player, not of the game. Screen lengths are in units of a 720-pixel short side.
constexpr int PopupReadFrames = 45;    // a popup scales in, and cards are dealt, before he reads it
constexpr int MenuLookFrames = 30;     // he looks at the menu before he touches it
constexpr float MaxTurnPerFrame = 5;   // degrees; a quick flick of the thumb
constexpr int ReactionFrames = 12;     // from an enemy becoming the nearest to his turning toward it
constexpr float AimGain = 0.8f;        // of the remaining error, each frame
constexpr Vec2 StickRest(160, 150);    // where the joystick waits for a thumb
constexpr float StickReach = 150;      // past the joystick's rim, so that a push is full
constexpr float MeleeComfort = 6.5f;   // metres he keeps from a melee enemy
constexpr float ExplosiveComfort = 8;  // and from an explosive one, which bursts at 2.2
constexpr float SprayReach = 9.5f;     // metres; a ranged enemy sprays from 8
constexpr float NoticeDistance = 3;    // metres within which he notices an enemy that he cannot see
constexpr float RangedComfort = 3;     // the ranged sprays from 8 m; he only keeps out of its arms
constexpr float HomePull = 0.015f;     // per metre away from open ground, beside a threat
constexpr float ProbeDistance = 1.6f;  // metres he looks ahead of his feet for walls
constexpr float CornerDistance = 4;    // metres ahead within which a wall makes a way worse
constexpr float CrowdDistance = 5;     // metres within which an enemy makes a way toward it worse
constexpr int StuckFrames = 40;        // of pushing without getting anywhere, and he jumps
constexpr float StuckDistance = 0.4f;  // metres
// The plain player.
constexpr int PlainLagFrames = 20;  // a third of a second, from seeing to acting
constexpr float PlainBackOff = 6;   // metres within which he walks away from the nearest enemy
constexpr float PlainCloseIn = 20;  // and beyond which he walks at it

float Scale() { return static_cast<float>(std::min(Engine::Screen::Width(), Engine::Screen::Height())) / 720; }
Vec2 ScreenSize() { return Vec2(Engine::Screen::Size()); }

float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
float PitchOf(Vec3 direction) { return glm::degrees(std::asin(std::clamp(-glm::normalize(direction).y, -1.0f, 1.0f))); }
float WrapDegrees(float angle) { return angle - 360 * std::floor((angle + 180) / 360); }

Engine::Transform* FindBelow(Engine::Transform& parent, std::string_view name) {
    for (Engine::Transform* child : parent.Children()) {
        if (child->GetGameObject().GetName() == name) return child;
        if (Engine::Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Vec3 TurnedAboutY(Vec3 direction, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return glm::normalize(
        Vec3(direction.x * cosine + direction.z * sine, 0, direction.z * cosine - direction.x * sine));
}

bool IsShown(std::string_view path) {
    const Engine::Ref<Engine::GameObject> found = Engine::FindObject(path);
    return found && found->ActiveInHierarchy();
}

/// Prices show with a dot every three digits.
int PriceShown(const std::string& path) {
    std::string digits = Find<Engine::Label>(path).Text();
    std::erase(digits, '.');
    return digits.empty() ? 0 : std::stoi(digits);
}

bool HoldsRifle(World& world) {
    bool rifle = false;
    world.Q().For<GunComp>([&](GunComp& gun) { rifle = gun.gunType == GunType::Rifle; });
    return rifle;
}

}  // namespace

void ScriptedPlayer::Fingertip::Press(Vec2 point) {
    position = point;
    Engine::InputQueue::Current().TouchDown(id, point);
}

void ScriptedPlayer::Fingertip::MoveTo(Vec2 point) {
    position = point;
    Engine::InputQueue::Current().TouchMove(id, point);
}

void ScriptedPlayer::Fingertip::Lift() {
    if (!position) return;
    Engine::InputQueue::Current().TouchUp(id, *position);
    position.reset();
}

bool ScriptedPlayer::PlayUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) PlayFrame();
    return done();
}

void ScriptedPlayer::PlayFrame() {
    // A tap lasts one frame: the finger comes up before he decides anything else.
    if (tapper.IsDown()) {
        tapper.Lift();
    } else if (waitFrames > 0) {
        --waitFrames;
    } else if (const Engine::Ref<LevelController> level = Engine::FindObjectOfType<LevelController>()) {
        PlayInLevel(*level);
    } else if (Engine::FindObject("PlayButton")) {
        PlayInMenu();
    } else {
        // A loading screen, or the services starting up.
        LiftAll();
        homeKnown = false;
    }
    app.Step();
}

void ScriptedPlayer::PlayInLevel(LevelController& level) {
    menuFrames = 0;
    World& world = level.GetWorld();
    if (!homeKnown) {
        home = PlayerStateSingleton::Instance().playerPos;
        homeKnown = true;
        recentPlaces.clear();
        seenLately.clear();
    }
    if (Morva::UI::PopupStack::Count(world) > 0) {
        LiftAll();
        if (++popupAge >= PopupReadFrames) AnswerPopup(world, Morva::UI::PopupStack::Topmost(world));
        return;
    }
    popupAge = 0;
    if (style == Style::Standing) return;
    if (style == Style::Plain) return FightPlainly(world);
    Fight(world);
}

void ScriptedPlayer::AnswerPopup(World& world, Entity popup) {
    const auto tapButton = [this](const Ref<Morva::UI::ButtonMono>& button) {
        Tap(ScreenCentre(button->GetGameObject()), 20);
    };
    if (popup.HasComponent<Card::CardPopupComp>()) return PickCard(world, popup);
    if (popup.HasComponent<LevelCompletePopupComp>()) {
        const auto& won = popup.GetComponent<LevelCompletePopupComp>();
        return tapButton(visitMenuAfterWin ? won.mainMenuButtonMono : won.continueButtonMono);
    }
    if (popup.HasComponent<LevelFailedPopupComp>()) {
        return tapButton(popup.GetComponent<LevelFailedPopupComp>().restartButtonMono);
    }
}

void ScriptedPlayer::PickCard(World& world, Entity popup) {
    const PlayerStateSingleton& soldier = PlayerStateSingleton::Instance();
    const bool hurt = soldier.currentHealth * 2 < soldier.maxHealth;
    const bool rifle = HoldsRifle(world);
    // What he wants most right now: health when hurt, else more of the gun in his hands.
    const auto worth = [&](Entity card) {
        const auto gunIs = [&](GunType type) {
            return card.HasComponent<Card::GunUpgradeCardComp>() &&
                   card.GetComponent<Card::GunUpgradeCardComp>().gunType == type;
        };
        const GunType held = rifle ? GunType::Rifle : GunType::Pistol;
        if (card.HasComponent<Card::HealCardComp>()) return hurt ? 10 : 2;
        if (card.HasComponent<Card::ExtraMagazineCardComp>()) return rifle ? 7 : 8;
        if (card.HasComponent<Card::DamageBoostCardComp>()) return gunIs(held) ? 9 : 5;
        if (card.HasComponent<Card::HealthBonusCardComp>()) return 6;
        if (card.HasComponent<Card::FireRateBoostCardComp>()) return gunIs(held) ? 6 : 4;
        if (card.HasComponent<Card::FastReloadComp>()) return gunIs(held) ? 4 : 3;
        return 1;
    };
    Ref<Engine::GameObject> best;
    int bestWorth = -1;
    for (const auto& slot : popup.GetComponent<Card::CardPopupComp>().cardUIEntities) {
        const Entity card = slot->entity.GetComponent<Card::CardUIComp>().cardEntity;
        if (!card.IsAlive() || worth(card) <= bestWorth) continue;
        bestWorth = worth(card);
        best = slot->GetGameObject();
    }
    if (best) Tap(ScreenCentre(*best), 20);
}

void ScriptedPlayer::Fight(World& world) {
    const std::vector<SeenEnemy> enemies = LookAround(world);
    const SeenEnemy* target = ChooseTarget(enemies);
    if (target && target->id != lastTarget) {
        lastTarget = target->id;
        reactionLeft = ReactionFrames;
    }
    if (reactionLeft > 0) {
        --reactionLeft;
    } else {
        AimAt(world, target);
    }
    KeepDistance(enemies);
    SwapGunWhenDry(world);
}

void ScriptedPlayer::FightPlainly(World& world) {
    // The nearest, whether in sight or not: the marks at the screen's edges tell him where it is.
    const std::vector<SeenEnemy> enemies = LookAround(world);
    const auto nearest = std::ranges::min_element(enemies, {}, &SeenEnemy::distance);
    seenLately.push_back(nearest == enemies.end() ? std::nullopt : std::optional(*nearest));
    if (static_cast<int>(seenLately.size()) <= PlainLagFrames) return;
    const std::optional<SeenEnemy> seen = seenLately.front();
    seenLately.pop_front();

    AimAt(world, seen ? &*seen : nullptr);
    // Straight at it or straight away from it: the joystick only goes up or down, and he faces the enemy.
    if (seen && seen->distance < PlainBackOff) {
        Steer(Vec2(0, -1));
    } else if (seen && seen->distance > PlainCloseIn) {
        Steer(Vec2(0, 1));
    } else {
        Steer(std::nullopt);
    }
    SwapGunWhenDry(world);
}

const ScriptedPlayer::SeenEnemy* ScriptedPlayer::ChooseTarget(const std::vector<SeenEnemy>& enemies) {
    // One in sight before one that is not, whom he can only turn to meet; the one spraying him first; then the nearest.
    const auto rank = [](const SeenEnemy& enemy) {
        return std::tuple(!enemy.visible, !enemy.spraying, enemy.distance);
    };
    const auto chosen = std::ranges::min_element(enemies, {}, rank);
    return chosen == enemies.end() ? nullptr : &*chosen;
}

std::vector<ScriptedPlayer::SeenEnemy> ScriptedPlayer::LookAround(World& world) const {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    const Vec3 eye = camera->GetTransform().Position();
    const Vec3 soldier = PlayerStateSingleton::Instance().playerPos;
    const Engine::LayerMask walls = Engine::LayerMask::Of({"Default"});
    std::vector<SeenEnemy> seen;
    world.Q().Include<EnemyComp>().For<EnemyHealthComp, TransformComp>(
        [&](Entity enemy, EnemyHealthComp& health, TransformComp& placed) {
            if (health.currentHealth <= 0) return;
            SeenEnemy one{.id = enemy.id,
                          .kind = enemy.HasComponent<Enemy::ExplosiveEnemyAIComp>() ? Kind::Explosive
                                  : enemy.HasComponent<Enemy::RangeEnemyAIComp>()   ? Kind::Ranged
                                                                                    : Kind::Melee,
                          .position = placed.transform->Position()};
            const Engine::Transform* chest = FindBelow(*placed.transform, "Spine");
            one.aimPoint = chest ? chest->Position() : one.position + Vec3(0, 1.2f, 0);
            one.distance = GroundDistance(one.position, soldier);
            const Vec3 onScreen = camera->WorldToScreenPoint(one.aimPoint);
            const bool inPicture = onScreen.z > 0 && onScreen.x >= 0 && onScreen.y >= 0 &&
                                   onScreen.x <= ScreenSize().x && onScreen.y <= ScreenSize().y;
            const Vec3 toEnemy = one.aimPoint - eye;
            const auto blocked = Engine::Physics::Raycast({eye, glm::normalize(toEnemy)}, glm::length(toEnemy) - 0.3f,
                                                          walls, Engine::QueryTriggers::Ignore);
            one.visible = inPicture && !blocked;
            one.spraying = enemy.HasComponent<Enemy::RangeEnemyAIComp>() &&
                           enemy.GetComponent<Enemy::RangeEnemyAIComp>().state == Enemy::RangeEnemyAIState::Attack;
            seen.push_back(one);
        });
    return seen;
}

void ScriptedPlayer::AimAt(World& world, const SeenEnemy* target) {
    if (!target) {
        // Nobody to aim at: he lifts his thumb, as a person does.
        look.Lift();
        return;
    }
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    std::optional<Engine::Ray> cursorRay;
    world.Q().For<AimCursorComp, TransformComp>([&](AimCursorComp& cursor, TransformComp& placed) {
        const Vec3 onScreen = Morva::UI::UIMath::RectWorldToScreen(*cursor.canvas, placed.transform->Position());
        cursorRay = camera->ScreenPointToRay(Vec2(onScreen));
    });
    std::optional<Vec2> commanded;  // pitch and yaw that his drags have asked for so far
    Vec2 sensitivity;               // degrees an inch
    world.Q().For<TPSCameraComp>([&](TPSCameraComp& tps) {
        commanded = tps.rotation;
        sensitivity = tps.inputSensitivity;
    });
    if (!cursorRay || !commanded) return;

    // The camera follows his drags with a little lag: he drags toward where it should end up, not where it is.
    const Vec3 forward = camera->GetTransform().Forward();
    const Vec3 toTarget = target->aimPoint - cursorRay->origin;
    const Vec2 shown(PitchOf(forward), YawOf(forward));
    const Vec2 error(PitchOf(toTarget) - PitchOf(cursorRay->direction),
                     WrapDegrees(YawOf(toTarget) - YawOf(cursorRay->direction)));
    Vec2 turn = (shown + error) - *commanded;
    turn.y = WrapDegrees(turn.y);
    turn = glm::clamp(turn * AimGain, Vec2(-MaxTurnPerFrame), Vec2(MaxTurnPerFrame));

    const Vec2 drag = Vec2(turn.y / sensitivity.x, -turn.x / sensitivity.y) * Engine::Screen::Dpi();

    const Vec2 size = ScreenSize();
    const Vec2 rest(size.x * 0.75f, size.y * 0.55f);
    if (!look.IsDown()) return look.Press(rest);
    const Vec2 next = look.Position() + drag;
    // The thumb stays on the right half, clear of the buttons; near an edge he lifts it, to put it down again.
    const bool roomLeft =
        next.x > size.x * 0.55f && next.x < size.x * 0.95f && next.y > size.y * 0.2f && next.y < size.y * 0.85f;
    if (roomLeft) {
        look.MoveTo(next);
    } else {
        look.Lift();
    }
}

void ScriptedPlayer::KeepDistance(const std::vector<SeenEnemy>& enemies) {
    const Vec3 soldier = PlayerStateSingleton::Instance().playerPos;
    Vec3 away(0);
    for (const SeenEnemy& enemy : enemies) {
        // Acid may come from behind cover that his bullets do not clear: he steps out of its reach, and shoots back.
        const float comfort = enemy.kind == Kind::Explosive ? ExplosiveComfort
                              : enemy.kind == Kind::Melee   ? MeleeComfort
                              : enemy.spraying              ? SprayReach
                                                            : RangedComfort;
        // He only shies from those he sees, hears right beside him, or whose acid hits him.
        const bool noticed = enemy.visible || enemy.spraying || enemy.distance < NoticeDistance;
        if (!noticed || enemy.distance >= comfort || std::abs(enemy.position.y - soldier.y) > 2.5f) continue;
        Vec3 from = soldier - enemy.position;
        from.y = 0;
        if (glm::length(from) < 0.01f) from = Vec3(1, 0, 0);
        away += glm::normalize(from) * (comfort - enemy.distance) / comfort;
    }
    if (glm::length(away) < 0.05f) {
        Steer(std::nullopt);
        return JumpWhenStuck(false);
    }
    Vec3 homeward = home - soldier;
    homeward.y = 0;
    const Vec3 wanted = glm::normalize(away) + homeward * HomePull;

    const Vec3 chosen = WayOut(wanted, enemies);

    // The joystick pushes relative to the camera.
    const Engine::Transform& camera = Engine::Camera::Main()->GetTransform();
    Vec3 forward = camera.Forward(), right = camera.Right();
    forward.y = right.y = 0;
    Steer(Vec2(glm::dot(chosen, glm::normalize(right)), glm::dot(chosen, glm::normalize(forward))));
    JumpWhenStuck(true);
}

Vec3 ScriptedPlayer::WayOut(Vec3 wanted, const std::vector<SeenEnemy>& enemies) const {
    // Of the directions round the one he wants, the one nearest to it that runs into no wall and past no enemy; he
    // would rather not head for a corner either.
    const Vec3 soldier = PlayerStateSingleton::Instance().playerPos;
    const Engine::LayerMask solid = Engine::LayerMask::Of({"Default", "PlayerObstacle"});
    const auto wallWithin = [&](Vec3 direction, float distance) {
        return Engine::Physics::SphereCast({soldier + Vec3(0, 0.9f, 0), direction}, 0.35f, distance, solid,
                                           Engine::QueryTriggers::Ignore)
            .has_value();
    };
    std::optional<Vec3> best;
    float bestScore = 0;
    for (int turn = -180; turn < 180; turn += 30) {
        const Vec3 direction = TurnedAboutY(wanted, static_cast<float>(turn));
        if (wallWithin(direction, ProbeDistance)) continue;
        float score = glm::dot(direction, glm::normalize(wanted)) - (wallWithin(direction, CornerDistance) ? 0.5f : 0);
        for (const SeenEnemy& enemy : enemies) {
            if (enemy.distance >= CrowdDistance) continue;
            Vec3 to = enemy.position - soldier;
            to.y = 0;
            if (glm::length(to) < 0.01f) continue;
            score -= 2 * std::max(glm::dot(glm::normalize(to), direction), 0.0f) * (CrowdDistance - enemy.distance) /
                     CrowdDistance;
        }
        if (!best || score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    return best.value_or(glm::normalize(wanted));
}

void ScriptedPlayer::SwapGunWhenDry(World& world) {
    const PlayerStateSingleton& soldier = PlayerStateSingleton::Instance();
    if (soldier.playingEquipAnimation || soldier.reloading) return;
    const bool rifle = HoldsRifle(world);
    const GunDataSingleton& guns = GunDataSingleton::Instance();
    const bool rifleHasAmmo =
        guns.newMagazineForRifle > 0 ||
        (guns.rifleOldState && (guns.rifleOldState->magazineLeftCount > 0 || guns.rifleOldState->bulletLeftCount > 0));
    if ((rifle && soldier.noAmmoLeft) || (!rifle && rifleHasAmmo)) Tap(ScreenCentre(Find("WeaponButton")), 0);
}

void ScriptedPlayer::JumpWhenStuck(bool wantsToMove) {
    recentPlaces.push_back(PlayerStateSingleton::Instance().playerPos);
    if (!wantsToMove) return recentPlaces.clear();
    if (static_cast<int>(recentPlaces.size()) < StuckFrames) return;
    const bool stuck = GroundDistance(recentPlaces.front(), recentPlaces.back()) < StuckDistance;
    recentPlaces.erase(recentPlaces.begin());
    if (stuck && !tapper.IsDown()) {
        Tap(ScreenCentre(Find("JumpButton")), 0);
        recentPlaces.clear();
    }
}

void ScriptedPlayer::PlayInMenu() {
    LiftAll();
    homeKnown = false;
    if (++menuFrames < MenuLookFrames || !CoinsHaveLanded()) return;
    BuyCheapestUpgrade();
}

bool ScriptedPlayer::CoinsHaveLanded() {
    // He waits until the gold display has stopped counting, and no coin is in the air.
    const std::string shown = Find<Engine::Label>("Gold/Amount").Text();
    goldUnchangedFrames = shown == lastGoldShown ? goldUnchangedFrames + 1 : 0;
    lastGoldShown = shown;
    return goldUnchangedFrames >= 20 && Find("Coins").GetTransform().Children().empty();
}

void ScriptedPlayer::BuyCheapestUpgrade() {
    static const std::array<std::string, 7> rows = {"RifleDamage",      "PistolDamage",   "RifleMagazineCount",
                                                    "RifleFireRate",    "PistolFireRate", "RifleReloadSpeed",
                                                    "PistolReloadSpeed"};
    const std::string* cheapest = nullptr;
    int lowest = 0;
    for (const std::string& row : rows) {
        // A dear price lies over the green one, and the top of the ladder over both.
        if (IsShown(row + "/TooDear") || IsShown(row + "/AtTop")) continue;
        const int price = PriceShown(row + "/Affordable/Price");
        if (!cheapest || price < lowest) {
            cheapest = &row;
            lowest = price;
        }
    }
    if (cheapest) return Tap(ScreenCentre(Find(*cheapest + "/UpgradeButton")), 10);
    Tap(ScreenCentre(Find("PlayButton")), 30);
}

void ScriptedPlayer::Steer(std::optional<Vec2> direction) {
    const Vec2 base = StickRest * Scale();
    if (!direction) return stick.Lift();
    if (!stick.IsDown()) return stick.Press(base);
    stick.MoveTo(base + glm::normalize(*direction) * StickReach * Scale());
}

void ScriptedPlayer::Tap(Vec2 point, int settleFrames) {
    tapper.Press(point);
    waitFrames = settleFrames;
}

void ScriptedPlayer::LiftAll() {
    stick.Lift();
    look.Lift();
}

}  // namespace Testing
