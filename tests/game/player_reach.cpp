#include "game/player_reach.h"

#include "engine/physics/physics.h"

namespace Testing {
namespace {

using namespace Engine;

// In metres. The steps are shorter than the ball is wide, so it passes through nothing.
constexpr Vec3 Spacing{0.25f, 0.5f, 0.25f};
constexpr Vec3 Lowest{-45, -2.05f, -45};  // a corner of the box that every level must keep him in
constexpr Vec3i Counts{361, 40, 361};

Vec3 CenterOf(Vec3i cell) { return Lowest + Vec3(cell) * Spacing; }

class Flood {
public:
    Flood(float radius, float climb, float maxSlopeAngle)
        : radius(radius), climb(climb), maxSlopeAngle(maxSlopeAngle) {}

    PlayerReach From(Vec3 start) {
        ceiling = start.y + climb;
        Visit(Vec3i(glm::ceil((start + Axis::Up * radius - Lowest) / Spacing)));
        // Lowest first, so that the ceiling has risen as far as it will before a layer is found to lie above it.
        for (int layer = 0; layer < Counts.y && !reach.escape;) {
            if (open[layer].empty()) {
                ++layer;
                continue;
            }
            const Vec3i cell = open[layer].back();
            if (CenterOf(cell).y - radius > ceiling) break;
            open[layer].pop_back();
            Spread(cell);
            layer = std::max(layer - 1, 0);
        }
        return reach;
    }

private:
    enum class State : char { Unknown, Free, Solid };

    void Spread(Vec3i cell) {
        static constexpr Vec3i Steps[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}};
        for (const Vec3i& step : Steps) Visit(cell + step);
        if (Visit(cell - Vec3i(0, 1, 0)) == State::Solid) Land(CenterOf(cell));
    }

    State Visit(Vec3i cell) {
        if (cell.x < 0 || cell.y < 0 || cell.z < 0 || cell.x >= Counts.x || cell.y >= Counts.y || cell.z >= Counts.z) {
            reach.escape = CenterOf(cell);
            return State::Free;
        }
        State& state = states[(cell.y * Counts.z + cell.z) * Counts.x + cell.x];
        if (state != State::Unknown) return state;
        Ref<Collider> found[1];
        state = Physics::OverlapSphere(CenterOf(cell), radius, found, solid) ? State::Solid : State::Free;
        if (state == State::Free) open[cell.y].push_back(cell);
        return state;
    }

    void Land(Vec3 center) {
        const auto hit = Physics::SphereCast({center, -Axis::Up}, radius, Spacing.y, solid);
        if (!hit || Angle(hit->normal, Axis::Up) > maxSlopeAngle) return;
        const Vec3 feet = center - Axis::Up * (hit->distance + radius);
        reach.standingPlaces.push_back(feet);
        ceiling = std::max(ceiling, feet.y + climb);
    }

    const float radius, climb, maxSlopeAngle;
    const LayerMask solid = LayerMask::Of({"Default", "PlayerObstacle"});
    float ceiling = 0;  // for his feet
    std::vector<State> states = std::vector<State>(Counts.x * Counts.y * Counts.z);
    std::vector<Vec3i> open[Counts.y];
    PlayerReach reach;
};

}  // namespace

PlayerReach FindPlayerReach(Vec3 start, float radius, float climb, float maxSlopeAngle) {
    return Flood(radius, climb, maxSlopeAngle).From(start);
}

}  // namespace Testing
