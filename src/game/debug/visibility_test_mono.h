// Writes into the names of marker objects what the main camera sees of them.
#pragma once

#include <fmt/core.h>

#include "game/enemy/visibility_checker.h"

namespace Game::Enemy {

// Each frame gathers the markers' positions, has VisibilityChecker fill one result for each, and
// writes both flags into the marker's name. Positions, results and points share one index, so the
// results are sized beforehand. Each point and the main camera must exist, as they are
// dereferenced unchecked.
struct VisibilityTestMono : Engine::Behaviour {
    std::vector<Ref<Transform>> points;
    ENGINE_FIELDS(VisibilityTestMono, points)

    void Update() override {
        std::vector<Vec3> positions;
        for (const Ref<Transform>& point : points) positions.push_back(point->Position());
        std::vector<PointVisibility> results(points.size());
        VisibilityChecker::CheckVisibility(positions, results, *Engine::Camera::Main());

        const auto word = [](bool flag) { return flag ? "True" : "False"; };
        for (size_t i = 0; i < points.size(); ++i) {
            points[i]->GetGameObject().SetName(fmt::format(
                "Visible: {} Obstructed: {}", word(results[i].isVisibleByCamera), word(results[i].isObstructed)));
        }
    }
};

}  // namespace Game::Enemy
