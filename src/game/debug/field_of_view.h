// A view cone, for designers to try out.
#pragma once

#include "game/vocabulary.h"

namespace Game::Enemy {

struct FieldOfView {
    float startRadius = 0;
    float endRadius = 0;
    float angle = 0;   // degrees, the full opening
    float offset = 0;  // of the cone's tip, along the forward direction
    ENGINE_FIELDS(FieldOfView, startRadius, endRadius, angle, offset)

    bool IsVisible(Vec3 groundPos, Vec3 forward, Vec3 targetPos) const {
        const Vec3 toTarget = targetPos - (groundPos + forward * offset);
        const float distance = glm::length(toTarget);
        return Engine::Angle(forward, toTarget) <= angle / 2 && distance >= startRadius && distance <= endRadius;
    }

    /// The near and the far end of each line of a fan across the cone. It draws nothing itself.
    std::array<std::pair<Vec3, Vec3>, 10> Draw(Vec3 groundPos, Vec3 forward) const {
        std::array<std::pair<Vec3, Vec3>, 10> lines;
        const Vec3 tip = groundPos + forward * offset;
        for (size_t i = 0; i < lines.size(); ++i) {
            const float across = static_cast<float>(i) / static_cast<float>(lines.size() - 1) - 0.5f;
            const Vec3 direction = Engine::Euler(0, across * angle, 0) * forward;
            lines[i] = {tip + direction * startRadius, tip + direction * endRadius};
        }
        return lines;
    }
};

struct FieldOfViewTestMono : Engine::Behaviour {
    FieldOfView fieldOfView;
    Ref<Transform> targetTransform;
    ENGINE_FIELDS(FieldOfViewTestMono, fieldOfView, targetTransform)

    void Update() override {
        fieldOfView.IsVisible(GetTransform().Position(), GetTransform().Forward(), targetTransform->Position());
        fieldOfView.Draw(GetTransform().Position(), GetTransform().Forward());
    }
};

}  // namespace Game::Enemy
