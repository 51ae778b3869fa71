/*
 * Checks the navigation mesh, its queries and the agents that walk on it, in a yard with walls,
 * heights, a ramp and a one-way drop. Each test boots the yard, spawns agents, gives them
 * destinations and steps the app at 60 frames a second. The mesh is built from the box colliders,
 * so the expected points follow from their sizes, less a margin that keeps agents off the walls.
 * The last digits matter too: some tests compare whole walks bit for bit.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_fixture.h"
#include "support/bit_digest.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

// A wall across the middle, a tower, a crate, a ledge with a drop and no way up, and a terrace with a ramp.
constexpr std::string_view Yard = R"([
  {"name": "Surface", "components": {"NavMeshSurface": {}}},
  {"position": [0, -0.5, 0], "scale": [50, 1, 50], "components": {"BoxCollider": {}}},
  {"position": [0, 1.5, 0], "scale": [10, 3, 1], "components": {"BoxCollider": {}}},
  {"position": [18, 3, 18], "scale": 6, "components": {"BoxCollider": {}}},
  {"position": [15, 0.5, 0], "scale": [1.4, 1, 1.4], "components": {"BoxCollider": {}}},
  {"position": [-18, 1.5, -18], "scale": [10, 3, 10], "components": {"BoxCollider": {}}},
  {"position": [-13, 3, -18], "components": {"OffMeshLink": {"start": [-0.5, 0, 0], "end": [0.8, -3, 0]}}},
  {"position": [-18, 1, 20], "scale": [6, 2, 6], "components": {"BoxCollider": {}}},
  {"position": [-18, 0.9, 14.3], "rotation": [-20, 0, 0], "scale": [4, 0.2, 6], "components": {"BoxCollider": {}}}
])";

Vec3 At(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }

class Navigation : public testing::Test {
protected:
    Navigation() { app.Boot(Yard); }

    static NavMeshAgent& Spawn(Vec3 position, float stoppingDistance = 0) {
        GameObject& object = GameObject::Create("Walker");
        object.GetTransform().SetPosition(position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.stoppingDistance = stoppingDistance;
        return agent;
    }

    /// Thirty from one spot on the ledge, who drop by hand and close in on a point behind the wall.
    std::vector<NavMeshAgent*> Besiege(Vec3 target, int frames, const std::function<void(NavMeshAgent&)>& watch = {}) {
        std::vector<NavMeshAgent*> agents;
        // They all start on one spot, so the crowd must push itself apart before it can walk.
        for (int i = 0; i < 30; ++i) agents.push_back(&Spawn({-19, 3, -19}, 2));
        for (int frame = 0; frame < frames; ++frame) {
            for (NavMeshAgent* agent : agents) {
                // The agents then stop at the link and wait, and the code below carries them over
                // it.
                agent->autoTraverseOffMeshLink = false;
                // Stopping is decided anew each frame, so an agent that is pushed out of its
                // stopping distance walks on.
                agent->isStopped = glm::distance(At(*agent), target) < agent->stoppingDistance;
                agent->SetDestination(target);
                if (agent->IsOnOffMeshLink()) {
                    // The agent must be moved before the link is completed, because completing it
                    // continues from wherever the agent then stands. The link ends at x = -12.2,
                    // so they land at -10.2, clear of the ledge.
                    agent->GetTransform().SetPosition(agent->CurrentOffMeshLink().endPos + Vec3(2, 0, 0));
                    agent->CompleteOffMeshLink();
                }
                // Called before the step, so it sees where the previous step, or the drop just
                // made, has left the agent.
                if (watch) watch(*agent);
            }
            app.Step();
        }
        return agents;
    }

    TestApp app;
};

TEST_F(Navigation, KeepsOnlyTheGroundThatIsConnected) {
    // The ledge counts because its link leads down, the terrace because of its ramp. The tops of
    // tower and crate have no way to them, and the points within the tower and the ledge lie
    // inside solids.
    const struct {
        Vec3 point;
        bool walkable;
    } cases[] = {{{5, 0, 5}, true},    {{-18, 3, -18}, true},  {{-18, 2, 20}, true}, {{18, 0, 18}, false},
                 {{18, 6, 18}, false}, {{-18, 0, -18}, false}, {{15, 1, 0}, false}};
    for (const auto& [point, walkable] : cases) {
        EXPECT_EQ(NavMesh::SamplePosition(point, 0.01f).has_value(), walkable) << point.x << ", " << point.y;
    }
}

TEST_F(Navigation, RayStartsFromWhereverThePlayerIs) {
    // The wall's face is at z = -0.5, but the mesh ends about half a metre before it, and so does
    // the ray.
    EXPECT_THAT(NavMesh::Raycast({0, 0, -5}, {0, 0, 5}).value(), IsNear(Vec3(0, 0, -1), 0.25f));
    EXPECT_THAT(NavMesh::Raycast({0, 2.5f, -5}, {0, 2.5f, 5}).value(), IsNear(Vec3(0, 0, -1), 0.25f)) << "in the air";
    // The start lies between the edge of the mesh and the wall. It must still count as being in
    // front of the wall, and the next line checks that it can leave that strip freely.
    EXPECT_THAT(NavMesh::Raycast({0, 0, -0.7f}, {0, 0, 5}).value(), IsNear(Vec3(0, 0, -1), 0.25f)) << "at the wall";
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -0.7f}, {0, 0, -9})) << "away from the wall";
    EXPECT_FALSE(NavMesh::Raycast({15.4f, 1, 0}, {22, 1, 0})) << "off the crate";
    EXPECT_FALSE(NavMesh::Raycast({8, 0, 8}, {8, 0, 8}));
}

TEST_F(Navigation, PathsGoRoundWallsAndOnlyDownDrops) {
    const NavMeshPath round = NavMesh::CalculatePath({1, 0, -5}, {1, 0, 5});
    EXPECT_TRUE(round.complete);
    // The wall ends at x = 5, and from x = 1 that end is nearer than the one at -5.
    EXPECT_THAT(round.corners, testing::Contains(IsNear(Vec3(5.4f, 0, 0), 1.2f)));
    EXPECT_THAT(round.corners.back(), IsNear(Vec3(1, 0, 5), 0.01f));

    EXPECT_TRUE(NavMesh::CalculatePath({-18, 3, -18}, {5, 0, 5}).complete);
    // Without the area of the links the ledge is cut off, so only part of the way is found.
    EXPECT_FALSE(NavMesh::CalculatePath({-18, 3, -18}, {5, 0, 5}, NavMesh::WalkableArea).complete);
    const NavMeshPath up = NavMesh::CalculatePath({5, 0, 5}, {-18, 3, -14});
    EXPECT_FALSE(up.complete);
    // A path that cannot arrive leads to the reachable point nearest to the target: the foot of
    // the ledge, whose side is at z = -13.
    EXPECT_THAT(up.corners.back(), IsNear(Vec3(-18, 0, -12.5f), 0.3f));
}

TEST_F(Navigation, AgentEndsInsideItsStoppingDistanceWithItsFeetOnTheFloor) {
    const struct {
        const char* where;
        Vec3 start, target;
    } cases[] = {{"behind the wall", {0, 0, -8}, {0, 0, 1.2f}},
                 {"hugging the wall", {0, 0, -8}, {0, 0, -0.6f}},
                 {"on the crate", {22, 0, 0}, {15.1f, 1, 0}},
                 {"up the ramp", {-10, 0, 20}, {-18, 2, 22}},
                 {"below the ledge", {-20, 3, -20}, {0, 0, -9}}};
    for (const auto& [where, start, target] : cases) {
        NavMeshAgent& agent = Spawn(start, 1.8f);
        // The target stays as it is when the ray hits nothing.
        agent.SetDestination(NavMesh::Raycast(target, target).value_or(target));
        app.Step(600);
        EXPECT_LT(glm::distance(At(agent), target), 1.8f) << where;
        // The agent must stop short of its target, not merely pass within range and walk on to it.
        EXPECT_GT(glm::distance(At(agent), target), 0.2f) << where;
        EXPECT_EQ(agent.Velocity(), Vec3()) << where;
        // Only the terrace is reached at its height of 2. The target on the crate is approached
        // from the floor, and the agent from the ledge has dropped to it.
        EXPECT_NEAR(At(agent).y, target.y == 2 ? 2 : 0, 0.001f) << where;
        // A walker left behind would stand in the way of the next case.
        Destroy(&agent.GetGameObject());
    }
}

TEST_F(Navigation, AgentTurnsAtItsRateAndNotWhileStopped) {
    NavMeshAgent& agent = Spawn({0, 0, -10});
    agent.angularSpeed = 60;
    agent.SetDestination({20, 0, -10});
    app.Step(60);
    // One second at 60 degrees a second: the agent has turned 60 of the 90 degrees towards its
    // target, yet it already moves straight along x at full speed.
    EXPECT_NEAR(EulerAngles(agent.GetTransform().Rotation()).y, 60, 2);
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(agent.speed, 0, 0), 0.01f));

    agent.isStopped = true;
    const Mat4 pose = agent.GetTransform().LocalToWorld();
    app.Step(10);
    EXPECT_EQ(agent.GetTransform().LocalToWorld(), pose);
}

TEST_F(Navigation, AgentKeepsItsDestinationUntilItIsDisabled) {
    NavMeshAgent& agent = Spawn({0, 0, -10});
    EXPECT_EQ(agent.Destination(), std::nullopt);
    agent.SetDestination({20, 0, -10});
    app.Step(5);
    EXPECT_EQ(agent.Destination(), Vec3(20, 0, -10));
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    EXPECT_EQ(agent.Destination(), std::nullopt);
}

TEST_F(Navigation, AgentWaitsOnALinkAndNeverLandsInsideASolid) {
    NavMeshAgent& agent = Spawn({-20, 3, -18});
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination({0, 0, -10});
    ASSERT_TRUE(app.StepUntil([&] { return agent.IsOnOffMeshLink(); }));
    // The link stands at x = -13 and its end is 0.8 further on.
    EXPECT_THAT(agent.CurrentOffMeshLink().endPos, IsNear(Vec3(-12.2f, 0, -18), 0.001f));

    agent.GetTransform().SetPosition({0, 0, 0.3f});  // in the wall, nearer to its far side
    app.Step(5);
    // While an agent waits on a link, its position belongs to the caller, even inside a wall.
    EXPECT_EQ(At(agent), Vec3(0, 0, 0.3f));
    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    // The nearest free ground would be on the far side, but the agent must come out on the side
    // from which it can go on to its destination.
    EXPECT_LT(At(agent).z, -0.8f);
}

TEST_F(Navigation, CrowdDropsRoundsTheWallAndSettlesApart) {
    const Vec3 target(0, 0, 8);
    const auto agents = Besiege(target, 1500, [](NavMeshAgent& agent) {
        // The limits lie 0.1 m outside the wall's half sizes of 5 and 0.5. A failure returns only
        // from this lambda, so the siege runs on.
        ASSERT_FALSE(std::abs(At(agent).x) < 5.1f && std::abs(At(agent).z) < 0.6f) << "in the wall";
    });
    std::vector<Vec3> before;
    for (NavMeshAgent* agent : agents) before.push_back(At(*agent));
    std::vector<float> walked(agents.size());
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        for (size_t i = 0; i < agents.size(); ++i) {
            // The steps are added up, so an agent that trembles on the spot fails as well, though
            // it ends where it began.
            walked[i] += glm::distance(At(*agents[i]), before[i]);
            before[i] = At(*agents[i]);
        }
    }
    EXPECT_THAT(walked, testing::Each(testing::Lt(0.1f)));
    // Not all thirty have room within 2 m of the target. Some must get there, and the others must
    // come to rest behind them.
    EXPECT_GE(std::ranges::count_if(agents, &NavMeshAgent::isStopped), 8);
    for (size_t i = 0; i < agents.size(); ++i) {
        EXPECT_LT(glm::distance(before[i], target), 6);
        for (size_t k = 0; k < i; ++k) EXPECT_GT(glm::distance(before[i], before[k]), 0.7f);
    }
}

TEST_F(Navigation, WalkerGetsPastARowThatStandsFarFromTheTarget) {
    // Thirteen stand 0.8 m apart from x = -4.8 to 4.8. The walker's line at x = 0.4 runs midway
    // between two of them, who have to let it through although they are stopped.
    for (int i = -6; i <= 6; ++i) Spawn({i * 0.8f, 0, -12}, 12).isStopped = true;
    NavMeshAgent& walker = Spawn({0.4f, 0, -16});
    walker.SetDestination({0.4f, 0, -5});
    app.Step(300);
    EXPECT_THAT(At(walker), IsNear(Vec3(0.4f, 0, -5), 0.1f));
}

TEST_F(Navigation, NobodyGetsStuckCrossingClutterInAllDirections) {
    RandomGenerator random(7);
    const auto anywhere = [&] { return Vec3(random.Range(-24.0f, 24.0f), 0, random.Range(-24.0f, 24.0f)); };
    for (int i = 0; i < 70; ++i) Box(anywhere(), {random.Range(0.5f, 5.0f), 3, 1}, {0, i * 37.0f, 0});
    // The boxes were added after the mesh had been built. Switching the surface off and on builds
    // it again with them.
    Find("Surface").SetActive(false);
    Find("Surface").SetActive(true);

    std::vector<std::pair<NavMeshAgent*, Vec3>> errands;
    for (int i = 0; i < 100; ++i) {
        NavMeshAgent& agent = Spawn(anywhere(), 1);
        const Vec3 destination = anywhere();
        agent.SetDestination(destination);
        // The destination may lie inside a box, so the agent is held to the end of its path, the
        // nearest point that it can reach.
        errands.emplace_back(&agent, NavMesh::CalculatePath(At(agent), destination).corners.back());
    }
    // Also switches off whoever has arrived, so that it does not stand in the way of the rest.
    const auto arrive = [](const auto& errand) {
        const bool arrived = glm::distance(At(*errand.first), errand.second) < 1;
        if (arrived) errand.first->SetEnabled(false);
        return arrived;
    };
    // The comma first drops the errands that are done and then asks whether none is left. After
    // 1800 frames the wait ends, and the line below reports each agent that is still on its way.
    app.StepUntil([&] { return std::erase_if(errands, arrive), errands.empty(); }, 1800);
    for (const auto& [agent, end] : errands) EXPECT_THAT(At(*agent), IsNear(end, 1.0f));
}

TEST_F(Navigation, TwoRunsAgreeBitForBit) {
    std::vector<Vec3> runs[2];
    for (auto& run : runs) {
        // A new boot puts both runs into the same starting state.
        app.Boot(Yard);
        Besiege({0, 0, 8}, 400, [&](NavMeshAgent& agent) { run.push_back(At(agent)); });
    }
    EXPECT_TRUE(runs[0] == runs[1]);
}

// Bit for bit the walk that this chase has always had, so that a change that was meant to be only faster cannot also
// change how agents move (and every replay with them). The target sways to and fro through the wall, so that
// destinations move every frame, now over the mesh and now off it.
TEST_F(Navigation, ChasersOfAMovingTargetWalkAsTheyAlwaysHave) {
    std::vector<NavMeshAgent*> agents;
    // Six columns and four rows, with stopping distances of 0, 1 and 2 in turn.
    for (int i = 0; i < 24; ++i) agents.push_back(&Spawn({-8.0f + (i % 6) * 1.1f, 0, -14.0f + (i / 6) * 1.3f}, i % 3));
    BitDigest digest;
    for (int frame = 0; frame < 600; ++frame) {
        const float angle = static_cast<float>(frame) * 0.01f;
        for (size_t i = 0; i < agents.size(); ++i) {
            // The agents fall into four groups with offsets of 0, 1.5, 3 and 4.5, so not all of
            // them chase the same point.
            const float spread = 1.5f * static_cast<float>(i % 4);
            agents[i]->SetDestination(Vec3(9 * std::cos(angle) + spread, 0, 2 * std::sin(3 * angle) - spread / 4));
        }
        app.Step();
        for (const NavMeshAgent* agent : agents) digest.Add({At(*agent).x, At(*agent).y, At(*agent).z});
    }
    EXPECT_EQ(digest.Value(), 15371480303438940397u);
}

TEST_F(Navigation, BadInputIsRefusedAndHarmsNoOther) {
    NavMeshAgent& sound = Spawn({0, 0, -10});
    // Far outside the yard but finite, so it is accepted and the agent walks towards it.
    sound.SetDestination({1e9f, 0, -10});
    EXPECT_THROW(sound.SetDestination(Vec3(NAN)), std::invalid_argument);
    EXPECT_THROW(sound.Warp(Vec3(INFINITY)), std::invalid_argument);
    EXPECT_THROW(NavMesh::Raycast({}, Vec3(NAN)), std::invalid_argument);
    // This one stands on the same spot as the sound agent, so its radius would spoil that agent's
    // steps if it entered the avoidance.
    Spawn({0, 0, -10}).radius = NAN;
    NavMeshAgent& lost = Spawn({200, 0, 0});
    lost.SetDestination({});
    app.Step(120);
    EXPECT_GT(glm::distance(At(sound), Vec3(0, 0, -10)), 5);
    EXPECT_EQ(At(lost), Vec3(200, 0, 0));
    // One message in 120 frames: the agent must not repeat it every frame.
    EXPECT_EQ(app.log.Count("is not on the navigation mesh"), 1);

    EXPECT_TRUE(lost.Warp({18, 0, 16})) << "out of the tower";
    // The tower begins at z = 15, so the nearest ground is just in front of that side.
    EXPECT_THAT(At(lost), IsNear(Vec3(18, 0, 14.5f), 0.3f));
    Find("Surface").SetActive(false);
    app.Step();
    EXPECT_FALSE(NavMesh::SamplePosition({}, 100));
}

TEST_F(Navigation, LinkThatRisesIsAContentError) {
    // The end lies 1 m up, while the start is left at its default.
    EXPECT_THAT([&] { app.Boot(R"([{"components": {"OffMeshLink": {"end": [0, 1, 2]}}}])"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("above its start")));
}

}  // namespace
