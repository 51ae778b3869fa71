// Small operations on the engine's transforms, cameras and colours.
#pragma once

#include "engine/scene/transform.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Morva::Core {

/// Inside the picture and not behind the camera; neither distance nor cover counts.
bool MorCanSeePoint(const Engine::Camera& camera, Engine::Vec3 worldPos);

inline Engine::Color MorChangeAlpha(Engine::Color color, float newAlpha) {
    return {color.r, color.g, color.b, newAlpha};
}

/// Throws for an object with a plain transform.
Engine::RectTransform& MorRectTransform(const Engine::GameObject& go);

inline void MorResetLocal(Engine::Transform& transform) { transform.SetLocalPose({}, {}, Engine::Vec3(1)); }

/// By at most `angle` degrees; a negative angle turns it away from the target.
void MorRotateTowards(Engine::Transform& transform, Engine::Quat targetRotation, float angle);

/// The first T of each descendant that has one, breadth first, active or not.
template <class T>
std::vector<Engine::Found<T>> MorGetComponentsInChildOnly(const Engine::Transform& transform) {
    std::vector<Engine::Found<T>> found;
    std::vector<const Engine::Transform*> queue(transform.Children().begin(), transform.Children().end());
    for (size_t next = 0; next < queue.size(); ++next) {
        const Engine::Transform& descendant = *queue[next];
        if (const Engine::Found<T> component = descendant.GetComponent<T>()) found.push_back(component);
        queue.insert(queue.end(), descendant.Children().begin(), descendant.Children().end());
    }
    return found;
}

}  // namespace Morva::Core
