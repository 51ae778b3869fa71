/*
 * Records an object's path as points that Advance ages, adds and trims, and is listed in the
 * RenderScene while enabled.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/render_scene.h"

namespace Engine {

void TrailRenderer::Advance(float deltaTime) {
    constexpr float MinStep = 0.01f;  // metres
    for (Point& point : points) point.age += deltaTime;
    const Vec3 position = GetTransform().Position();
    // Comes after the ageing, so a new point starts at age 0. A step of 1 cm or less adds none.
    if (points.empty() || glm::distance(points.front().position, position) > MinStep) points.push_front({position});
    while (points.size() > 1 && points[points.size() - 2].age >= time) points.pop_back();
}

void TrailRenderer::OnEnable() { RenderScene::Current().trails.push_back(this); }

void TrailRenderer::OnDisable() {
    std::erase(RenderScene::Current().trails, this);
    Clear();
}

}  // namespace Engine
