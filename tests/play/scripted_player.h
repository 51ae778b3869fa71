// A player made of code. He reads the screen and the world, as a person would by looking, and acts only through
// touches: the joystick, a look drag on the right half, the on-screen buttons, cards, popups and the menu.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "morva/ecs/world.h"
#include "support/test_app.h"

namespace Game {
class LevelController;
}

namespace Testing {

class ScriptedPlayer {
public:
    enum class Style {
        /// Keeps his distance from each kind of enemy, picks his way past walls and crowds, and jumps when stuck.
        Careful,
        /// As on a first try: faces the nearest enemy and walks straight at it or away from it, never round it, and
        /// does all of it a third of a second late.
        Plain,
        /// Neither moves nor turns: he only picks the first card that he is offered, and answers the popups.
        Standing,
    };

    explicit ScriptedPlayer(TestApp& app, Style style = Style::Careful) : app(app), style(style) {}

    /// After a won level he goes to the main menu, rather than straight on to the next.
    bool visitMenuAfterWin = false;

    /// Looks, decides, moves his fingers and lets one frame run.
    void PlayFrame();
    /// False when `maxFrames` ran out first.
    bool PlayUntil(const std::function<bool()>& done, int maxFrames);

private:
    enum class Kind { Melee, Explosive, Ranged };

    struct SeenEnemy {
        Morva::Ecs::EntityId id;
        Kind kind = Kind::Melee;
        Engine::Vec3 position;
        Engine::Vec3 aimPoint;  // the chest
        float distance = 0;     // on the ground, from the soldier
        bool visible = false;   // in the picture, and not behind anything
        bool spraying = false;  // a ranged enemy in its attack: he sees the acid, and feels it
    };

    /// One finger: down, moving or lifted. Every change reaches the game through the input queue.
    class Fingertip {
    public:
        explicit Fingertip(int id) : id(id) {}

        bool IsDown() const { return position.has_value(); }
        Engine::Vec2 Position() const { return *position; }
        void Press(Engine::Vec2 point);
        void MoveTo(Engine::Vec2 point);
        void Lift();

    private:
        int id;
        std::optional<Engine::Vec2> position;
    };

    // Where he is.
    void PlayInLevel(Game::LevelController& level);
    void PlayInMenu();

    // In a level.
    void AnswerPopup(Morva::Ecs::World& world, Morva::Ecs::Entity popup);
    void PickCard(Morva::Ecs::World& world, Morva::Ecs::Entity popup);
    void Fight(Morva::Ecs::World& world);
    void FightPlainly(Morva::Ecs::World& world);
    std::vector<SeenEnemy> LookAround(Morva::Ecs::World& world) const;
    static const SeenEnemy* ChooseTarget(const std::vector<SeenEnemy>& enemies);
    void AimAt(Morva::Ecs::World& world, const SeenEnemy* target);
    void KeepDistance(const std::vector<SeenEnemy>& enemies);
    Engine::Vec3 WayOut(Engine::Vec3 wanted, const std::vector<SeenEnemy>& enemies) const;
    void SwapGunWhenDry(Morva::Ecs::World& world);
    void JumpWhenStuck(bool wantsToMove);

    // In the main menu.
    bool CoinsHaveLanded();
    void BuyCheapestUpgrade();

    // Hands.
    void Steer(std::optional<Engine::Vec2> direction);
    void Tap(Engine::Vec2 point, int settleFrames);
    void LiftAll();

    TestApp& app;
    Style style;
    Fingertip stick{1}, look{2}, tapper{3};
    int waitFrames = 0;  // before he acts on the screen again
    int popupAge = 0;    // frames that the topmost popup has been open
    Engine::Vec3 home;   // where the level began; open ground
    bool homeKnown = false;
    std::vector<Engine::Vec3> recentPlaces;  // of the soldier, one a frame
    std::optional<Morva::Ecs::EntityId> lastTarget;
    int reactionLeft = 0;  // frames before he turns to a new target
    /// Of the plain player: the nearest enemy as he saw it in each of the last frames, the oldest first.
    std::deque<std::optional<SeenEnemy>> seenLately;
    int menuFrames = 0;
    std::string lastGoldShown;
    int goldUnchangedFrames = 0;
};

}  // namespace Testing
