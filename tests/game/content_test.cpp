// Loads all of the game's content, and holds each level to the rules of docs/levels.md.
#include <set>

#include <fmt/core.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/ui/sprite.h"
#include "game/character/character_controller.h"
#include "game/character/tps_camera_system.h"
#include "game/enemy/ai_system.h"
#include "game/enemy/enemy_ai.h"
#include "game/enemy/spawn_system.h"
#include "game/gun/target_obstacle_system.h"
#include "game/level/custom_scene_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_state.h"
#include "game/player_reach.h"
#include "game/wave/wave.h"
#include "morva/validator/validator.h"
#include "support/game_app.h"

namespace Game {
namespace {

using namespace Engine;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The order matters, since the scene list is compared with it element by element. The names also
// become the suffixes of the parameterized tests, so they have to be unique and hold only letters,
// digits and underscores.
const std::string LevelScenes[] = {"Level01Scene", "Level02Scene", "Level03Scene", "Level04Scene", "Level05Scene"};

std::string Text(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

/// Calls the validation hooks of all components on and below the object, and returns how many there were.
int Validate(GameObject& object) {
    int hooks = 0;
    for (const auto& component : object.Components()) {
        for (const MethodInfo& method : component->GetType().methods) {
            // Hooks are found by name through reflection: exactly "CH_Validate", or anything that
            // starts with "Validate_". A hook named otherwise is skipped silently and does not
            // count.
            if (method.name != "CH_Validate" && !method.name.starts_with("Validate_")) continue;
            // The cast throws unless the hook returns exactly a Problem. An empty Problem means
            // that the component is in order; a filled one is printed after the object's name.
            const auto problem = std::any_cast<Morva::Validator::Problem>(method.invoke(RecordOf(*component), {}));
            EXPECT_FALSE(problem) << object.GetName() << ": " << *problem;
            ++hooks;
        }
    }
    // Goes down the whole hierarchy, so calling it on a root covers each object below it once.
    for (const Transform* child : object.GetTransform().Children()) hooks += Validate(child->GetGameObject());
    return hooks;
}

// Loads whatever the folder holds with that extension, so new content is covered without touching
// the test. An empty folder counts as a failure, because a wrong folder name would otherwise pass
// with nothing loaded.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder, std::string_view extension) {
    std::vector<Ref<T>> loaded;
    for (const std::string& path : Content::List(folder, extension)) loaded.push_back(Content::Load<T>(path));
    EXPECT_FALSE(loaded.empty()) << folder;
    return loaded;
}

TEST(GameContent, EveryFileLoadsAndPassesItsValidationHooks) {
    Testing::GameApp app;
    app.Boot();
    LoadAll<Sprite>("sprites", ".svg");
    LoadAll<AudioClip>("sounds", ".wav");
    LoadAll<Asset>("models", ".json");
    LoadAll<Asset>("animations", ".json");
    int hooks = 0;
    for (const auto& object : LoadAll<GameObject>("templates", ".json")) hooks += Validate(*object);
    for (const std::string& path : Content::List("resources", ".json")) {
        // The listed paths come without their extension, so it is added again to read the raw
        // file. A top-level "type" key marks an asset; a file without one is loaded as an object,
        // and its hooks are run.
        const bool isAsset = Json::Parse(Files::ReadAll(*Content::FindFile(path + ".json"))).Find("type");
        if (isAsset) {
            Content::Load<Asset>(path);
        } else {
            hooks += Validate(*Content::Load<GameObject>(path));
        }
    }
    // Guards against hooks that are no longer found by name: with none called, no expectation in
    // Validate could fail.
    EXPECT_GT(hooks, 0);

    for (const std::string& scene : Content::List("scenes", ".json")) {
        SCOPED_TRACE(scene);
        app.BootScene(scene);
        // Before the first frame, at whose end the authoring components are gone.
        for (const Transform* root : SceneManager::GetActiveScene().Roots()) Validate(root->GetGameObject());
        // Runs the scene's first frame too, so that content which loads but fails once it is
        // updated is caught here, with the scene named by the trace.
        app.Step();
    }
}

TEST(GameContent, TheSceneListHoldsEveryLevelInOrder) {
    Testing::GameApp app;
    app.Boot();
    std::vector<std::string> listed;
    const auto list = CustomSceneManager::Instance().sceneList->GetComponent<Morva::SceneManager::SceneList>();
    for (const auto& node : list->GetAllScenes()) listed.push_back(node->sceneRef.scenePath);
    // Compares length as well as order: a level that is missing, added or swapped in the list
    // fails.
    EXPECT_THAT(listed, ::testing::ElementsAreArray(LevelScenes));
}

// Boots the level named by the test parameter afresh for each test, so that moving the camera or
// stepping frames in one test cannot affect another. The start point is where the player's motor
// stands after booting, and it serves as the origin of the reach and path checks.
class LevelContent : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The options have to be filled in before BootScene, which starts the app with them.
        app.options.size = {2340, 1080};  // the widest view hides the fewest cells
        app.options.seed = 1;
        app.BootScene(GetParam());
        start = FindObjectOfType<CharacterMotor>()->GetTransform().Position();
    }

    Testing::GameApp app;
    Vec3 start;
};

// The quarter of a metre allows for small differences between a point and the mesh near it; a
// point farther away counts as off the mesh.
bool IsOnMesh(Vec3 point) { return NavMesh::SamplePosition(point, 0.25f).has_value(); }

// Both directions are checked because a drop is a link that leads down only: a path from a ledge
// to the ground does not prove that there is one back up.
bool AreConnected(Vec3 a, Vec3 b) {
    return NavMesh::CalculatePath(a, b).complete && NavMesh::CalculatePath(b, a).complete;
}

/// The first of the places in each cube of that size.
std::vector<Vec3> Thinned(std::span<const Vec3> places, float spacing) {
    // Holds the index of each cube that already has a place. With a spacing of 2, an x of 0.9
    // rounds to cube 0 and 1.1 to cube 1, so two kept places can still lie close together on
    // either side of a border. The kept ones stay in their given order.
    std::set<std::tuple<float, float, float>> taken;
    std::vector<Vec3> kept;
    for (const Vec3& place : places) {
        const Vec3 cube = glm::round(place / spacing);
        if (taken.emplace(cube.x, cube.y, cube.z).second) kept.push_back(place);
    }
    return kept;
}

// Takes the limits of the reach from the level's own motor and controller, so that a change to the
// player's jump, radius, step or slope changes what the level tests demand.
Testing::PlayerReach ReachFrom(Vec3 start) {
    const CharacterMotor& motor = *FindObjectOfType<CharacterMotor>();
    const auto& controller = static_cast<const CharacterController&>(*motor.Controller());
    // The height of a jump is its speed squared over twice the gravity, whose y is negative and is
    // therefore negated. A speed of 6 under a gravity of -18 gives 36 / 36 = 1 metre. The step
    // height is added below, since he can also step up at the top of his jump.
    const float jump = controller.jumpSpeed * controller.jumpSpeed / (2 * -controller.gravity.y);
    return Testing::FindPlayerReach(start, motor.Radius(), jump + motor.maxStepHeight, motor.maxSlopeAngle);
}

/// The places at which no melee enemy can strike, or from which there is no way back.
std::vector<std::string> Refuges(std::span<const Vec3> places, Vec3 start) {
    // Read from the melee template, so the check follows the enemy's real attack range.
    const float range = Content::Load<Enemy::MeleeAISerialized>("templates/enemies/melee")->component.attackRange;
    std::vector<Vec3> refuges;
    std::vector<Vec3> footholds;
    for (const Vec3& place : places) {
        // The nearest mesh point within the range is where an enemy would stand to strike. The
        // height is compared separately, because a point may be within the range and still too far
        // above or below for a strike. Failing either test makes the place a refuge.
        const auto foothold = NavMesh::SamplePosition(place, range);
        if (foothold && std::abs(foothold->y - place.y) < Enemy::AISystem::AttackHeightDiffMax) {
            footholds.push_back(*foothold);
        } else {
            refuges.push_back(place);
        }
    }
    // Each connection costs two path searches, so the footholds are thinned to one per cube of 2
    // metres first. A foothold that is cut off from the start in either direction counts as a
    // refuge as well.
    for (const Vec3& foothold : Thinned(footholds, 2)) {
        if (!AreConnected(start, foothold)) refuges.push_back(foothold);
    }
    std::vector<std::string> texts;
    // Thinning here only shortens the report, since a refuge usually shows up as many neighbouring
    // places. At least one of them is kept, so a failure cannot vanish.
    std::ranges::transform(Thinned(refuges, 3), std::back_inserter(texts), Text);
    return texts;
}

/// The views, from some of the places and in eight directions, that show every spawn cell.
std::vector<std::string> ViewsWithoutHiddenCell(std::span<const Vec3> places) {
    // Stands in for the game's camera with a plain one: 1.8 metres above the place and up to 4.2
    // metres behind it, looking level.
    constexpr Vec3 ShoulderOffset{0, 1.8f, 0};
    constexpr float CameraDistance = 4.2f;
    auto& spawning = FindObjectOfType<LevelController>()->Get<Enemy::SpawnSystem>();
    std::vector<std::string> views;
    for (const Vec3& place : Thinned(places, 8)) {
        for (int yaw = 0; yaw < 360; yaw += 45) {
            const Quat heading = Euler(0, static_cast<float>(yaw), 0);
            // Points backward from the shoulder, opposite to the view, which is the way the camera
            // is pulled.
            const Ray back{place + ShoulderOffset, heading * -Axis::Forward};
            // A ball rather than a ray keeps the eye a little off the wall. Where it hits, the hit
            // distance replaces the full 4.2 metres, so the eye stays on the player's side of the
            // wall.
            const auto wall = Physics::SphereCast(back, 0.25f, CameraDistance, LayerMask::Of({"Default"}));
            const Vec3 eye = back.origin + back.direction * (wall ? wall->distance : CameraDistance);
            Camera::Main()->GetTransform().SetPositionAndRotation(eye, heading);
            // Has to follow the move of the camera, so that the hidden cells are worked out for
            // this view and not for the one before.
            spawning.Update();
            if (spawning.HiddenCells().empty()) views.push_back(fmt::format("{} toward {}", Text(place), yaw));
        }
    }
    return views;
}

TEST_P(LevelContent, HasOneCompleteRigAndWavesWithoutGaps) {
    EXPECT_THAT(FindObjectsOfType<LevelController>(), SizeIs(1));
    EXPECT_THAT(FindObjectsOfType<Enemy::SpawnSettingsMono>(), SizeIs(1));
    ASSERT_THAT(FindObjectsOfType<PrefabReferences>(), SizeIs(1));
    const PrefabReferences& references = PrefabReferences::Instance();
    EXPECT_TRUE(references.deck);
    EXPECT_THAT(
        (std::vector{references.levelComplete, references.levelFailed, references.gameUI,
                     references.levelCompleteSoundEntityPrefab, references.levelFailedSoundEntityPrefab,
                     references.characterInputUI, references.upgradePopup, references.bulletEnemyHitSoundPrefab}),
        ::testing::Each(::testing::IsTrue()));

    // Expects the waves to be found in the order 1, 2, 3 and so on. With waves numbered 1 and 3,
    // the second is compared with 2 and fails, and so does a duplicate.
    int number = 0;
    for (const WaveSerialized* wave : FindObjectsOfType<WaveSerialized>()) {
        EXPECT_EQ(wave->component.waveNumber, ++number);
        EXPECT_FALSE(wave->GetTransform().Children().empty());
        for (const Transform* group : wave->GetTransform().Children()) {
            const auto spawner = group->GetGameObject().GetComponent<Enemy::EnemySpawnerSerialized>();
            const auto mix = group->GetGameObject().GetComponent<Enemy::EnemyPrefabListSerialized>();
            // The order of the conditions matters: each component is checked for presence before
            // it is read, so a group without a spawner or a mix fails the expectation instead of
            // crashing the test.
            EXPECT_TRUE(spawner && spawner->component.numberOfEnemies > 0 && mix && mix->component.GetPrefab(0))
                << "a group of wave " << number << " brings nobody";
        }
    }
    EXPECT_GT(number, 0);
}

TEST_P(LevelContent, EnemiesAppearAndLandOnGroundThatLeadsToThePlayer) {
    EXPECT_TRUE(IsOnMesh(start));
    const auto cells = FindObjectsOfType<Enemy::SpawnCellSerialized>();
    EXPECT_GE(cells.size(), 12u);
    for (const Enemy::SpawnCellSerialized* cell : cells) {
        const Vec3 center = cell->GetTransform().Position();
        const Vec3 half = cell->component.size / 2.0f;
        // Offsets from the centre, all at its height; the empty last one is the centre itself. A
        // cell of 4 by 2 metres is probed at 2 metres to either side and 1 metre to front and
        // back.
        const Vec3 corners[] = {
            {half.x, 0, half.z}, {-half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}, {}};
        EXPECT_TRUE(std::ranges::all_of(corners, [&](Vec3 corner) { return IsOnMesh(center + corner); }))
            << "the cell at " << Text(center) << " is not all clear floor";
        EXPECT_TRUE(AreConnected(center, start)) << "the cell at " << Text(center);
    }

    for (const OffMeshLink* link : FindObjectsOfType<OffMeshLink>()) {
        const auto [top, bottom] = link->Ends();
        // Probes 2 metres past the foot of the drop, in the horizontal direction of the fall. From
        // a top of (0, 3, 0) to a bottom of (0, 0, 1) the landing is (0, 0, 3), which must be on
        // the mesh and connected with the start both ways.
        const Vec3 landing = bottom + 2.0f * Normalized(Vec3(bottom.x - top.x, 0, bottom.z - top.z));
        EXPECT_GT(top.y, bottom.y) << "the drop at " << Text(top);
        EXPECT_TRUE(IsOnMesh(landing) && AreConnected(landing, start)) << "the landing at " << Text(landing);
    }
}

TEST_P(LevelContent, ThePlayerCanNeitherLeaveNorHideNorSeeEveryCell) {
    // A copy of its own, because the crates' positions are added to it below.
    Testing::PlayerReach reach = ReachFrom(start);
    // Stops the test here, as the places found after getting out would say nothing about the
    // level.
    ASSERT_FALSE(reach.escape) << "he gets out at " << Text(*reach.escape);
    // Catches a flood that ended early, for instance at a blocked start: with few places, both
    // lists below could be empty for no good reason.
    ASSERT_GT(reach.standingPlaces.size(), 10000u);
    // A crate that is shot away leaves its hole in the mesh.
    for (const auto* crate : FindObjectsOfType<TargetObstacleSerialized>()) {
        reach.standingPlaces.push_back(crate->GetTransform().Position());
    }
    EXPECT_THAT(Refuges(reach.standingPlaces, start), IsEmpty());
    EXPECT_THAT(ViewsWithoutHiddenCell(reach.standingPlaces), IsEmpty());
}

/// The framings, from places beside walls and in eight headings and three pitches, that put the camera in the
/// soldier or show neither him nor the ground before him.
std::vector<std::string> FramingsThatLoseTheSoldier(std::span<const Vec3> places) {
    // Two masks, because what stops his body is more than what stops the view: "PlayerObstacle"
    // counts when asking whether he fits, but not for sight lines or the search for walls beside
    // him.
    const LayerMask walls = LayerMask::Of({"Default"});
    const LayerMask solid = LayerMask::Of({"Default", "PlayerObstacle"});
    Camera& camera = *Camera::Main();
    const auto& placed = FindObjectOfType<Game::TPSCameraSerialized>()->component;
    const auto& target = FindObjectOfType<Game::TPSCameraTargetSerialized>()->component;
    const CharacterMotor& motor = *FindObjectOfType<CharacterMotor>();
    // His body: a capsule round his axis, from his feet to the top of his head.
    const float radius = motor.Radius(), height = motor.Height() + 0.05f;
    // The ray ends at the target point, so a wall behind it does not count, and triggers are
    // ignored because they do not block sight.
    const auto isClear = [&](Vec3 from, Vec3 to) {
        return !Physics::Raycast({from, Normalized(to - from)}, glm::distance(from, to), walls, QueryTriggers::Ignore);
    };
    std::vector<std::string> lost;
    for (const Vec3& place : Thinned(places, 0.5f)) {
        Ref<Collider> found[1];
        // Room for one hit is enough, since only zero or not zero matters. Two balls, at 1.0 and
        // 1.4 metres and 2 centimetres slimmer than he is, must be clear, so that touching a wall
        // still counts as fitting. A ball of 1.3 metres that is clear as well means that no wall
        // is near, and the place is skipped.
        const auto fits = [&](float at, float ball, LayerMask layers) {
            return Physics::OverlapSphere(place + Axis::Up * at, ball, found, layers) == 0;
        };
        // The flood's ball gets where he cannot stand; and open ground says nothing of walls.
        if (!fits(1.0f, radius - 0.02f, solid) || !fits(1.4f, radius - 0.02f, solid) || fits(1.4f, 1.3f, walls)) {
            continue;
        }
        for (int yaw = 0; yaw < 360; yaw += 45) {
            for (const float pitch : {-20.0f, placed.rotation.x, 30.0f}) {
                // Copies of the placed camera and its settings are changed here, so each framing
                // starts from the level's own values and not from the previous one.
                Game::TPSCameraComp looking = placed;
                looking.rotation = {pitch, static_cast<float>(yaw)};
                looking.halfViewSize = camera.HalfViewSize();
                Game::TPSCameraSettings framing = *target.standingSettings;
                // Without smoothing the result depends on this place and heading alone, not on
                // where the camera was before.
                framing.disableSmoothing = true;
                const auto [eye, rotation] =
                    Game::TPSCameraSystem::CalculateRotationAndPosition(looking, place, {}, framing);
                camera.GetTransform().SetPositionAndRotation(eye, rotation);
                const auto shown = [&](Vec3 point) {
                    const Vec3 onView = camera.WorldToViewportPoint(point);
                    // The z test comes first because a point behind the camera can still project
                    // to coordinates between 0 and 1.
                    return onView.z > 0 && onView.x > 0 && onView.x < 1 && onView.y > 0 && onView.y < 1 &&
                           isClear(eye, point);
                };
                // The height, above his feet, of the point on the capsule's inner axis that is
                // nearest to the eye. With a radius of 0.3 and a height of 1.85, an eye at 2.5
                // gives 1.55, and one at 0.1 gives 0.3. The distance to that point tells below
                // whether the eye is inside him.
                const float along = std::clamp(eye.y - place.y, radius, height - radius);
                const Vec3 head = place + Axis::Up * placed.targetHeight;
                const Vec3 chest = place + Axis::Up * (placed.targetHeight * 0.75f);
                // Whatever stands before him, from its feet to its head, unless a wall does, or nearly does.
                const Vec3 forward = Euler(0, static_cast<float>(yaw), 0) * Axis::Forward;
                // Kept apart so that a wall right before him is no fault: the view ahead is
                // demanded only if at least one of the three heights is open, and then one visible
                // point is enough.
                bool aheadOpen = false, aheadShown = false;
                for (const float up : {0.2f, 0.6f, 1.0f}) {
                    const Vec3 point = place + forward * 2.0f + Axis::Up * (placed.targetHeight * up);
                    // A ball, for a ray may graze a wall that it runs exactly along.
                    const Vec3 beyond = point + forward * 0.3f;
                    // Cast from his chest and 0.3 metres past the point, so a wall just behind the
                    // point closes it too.
                    if (Physics::SphereCast({chest, Normalized(beyond - chest)}, 0.05f, glm::distance(chest, beyond),
                                            walls)) {
                        continue;
                    }
                    aheadOpen = true;
                    aheadShown |= shown(point);
                }
                // The first fault that applies is the one reported, so each framing adds one line
                // at most. The near clip plane is added to the radius because the camera cuts away
                // what is closer than that, and would show him from inside.
                const char* fault = glm::distance(eye, place + Axis::Up * along) < radius + camera.nearClipPlane
                                        ? "in him"
                                    : !shown(head) && !shown(chest) ? "not showing him"
                                    : aheadOpen && !aheadShown      ? "not showing what is before him"
                                                                    : nullptr;
                if (fault) lost.push_back(fmt::format("{} toward {} at pitch {}: {}", Text(place), yaw, pitch, fault));
            }
        }
    }
    return lost;
}

TEST_P(LevelContent, TheCameraStaysOutOfTheSoldierAndShowsHimBesideAnyWall) {
    const auto lost = FramingsThatLoseTheSoldier(ReachFrom(start).standingPlaces);
    EXPECT_THAT(lost, IsEmpty()) << lost.size();
}

// The limit of 600 frames is the ten seconds of the name, at 60 frames a second.
TEST_P(LevelContent, TheFirstEnemyIsInSightWithinTenSeconds) {
    const auto enemyInSight = [] {
        std::vector<Vec3> heads;
        for (const auto* enemy : FindObjectsOfType<NavMeshAgent>()) {
            heads.push_back(enemy->GetTransform().Position() + Axis::Up * 1.5f);
        }
        // Needs one entry per head, as the results are written by position. While there are no
        // enemies both lists are empty, and any_of returns false.
        std::vector<Enemy::PointVisibility> seen(heads.size());
        Enemy::VisibilityChecker::CheckVisibility(heads, seen, *Camera::Main());
        return std::ranges::any_of(seen, [](auto head) { return head.isVisibleByCamera && !head.isObstructed; });
    };
    EXPECT_TRUE(app.StepUntil(enemyInSight, 600));
}

INSTANTIATE_TEST_SUITE_P(All, LevelContent, ::testing::ValuesIn(LevelScenes),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace Game
