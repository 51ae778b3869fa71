// A fading ribbon along the path that its object took.
#pragma once

#include <deque>

#include "engine/scene/behaviour.h"

namespace Engine {

class TrailRenderer : public Behaviour {
public:
    static constexpr int UpdateOrder = EngineOrder;

    struct Point {
        Vec3 position;
        float age = 0;  // seconds
    };

    void Clear() { points.clear(); }
    /// Newest first. Only the last can be older than `time`: the ribbon ends on the way to it.
    const std::deque<Point>& Points() const { return points; }

    /// The engine calls it once a frame, after the late updates.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    float time = 0.1f;  // seconds
    // Both are spread evenly from the head to the tail.
    std::vector<float> widths{0.05f, 0};
    std::vector<Color> colors{Colors::White};
    bool additive = true;

    ENGINE_FIELDS(TrailRenderer, time, widths, colors, additive)

private:
    std::deque<Point> points;
};

}  // namespace Engine
