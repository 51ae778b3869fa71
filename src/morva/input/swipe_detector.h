// Tells a quick movement of a finger, and its direction.
#pragma once

#include "morva/input/finger.h"

namespace Morva::Input {

enum class SwipeDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4, NumberOfDirections = 5 };

struct SwipeResult {
    SwipeDirection swipeDirection = SwipeDirection::None;

    Engine::Vec2i DirVec2i() const {
        using enum SwipeDirection;
        return {(swipeDirection == Right) - (swipeDirection == Left),
                (swipeDirection == Up) - (swipeDirection == Down)};
    }
    Engine::Vec2 DirVec2() const { return DirVec2i(); }
    Engine::Vec3 DirXZ() const { return {DirVec2().x, 0, DirVec2().y}; }
    Engine::Vec3 DirXY() const { return {DirVec2(), 0}; }
};

struct SwipeDetector {
    float thresholdInInch = 0;  // within one frame
    /// Once for each press. Otherwise whenever the direction differs from the last one, also of an earlier press.
    bool detectSwipeOnce = false;
    bool done = false;
    SwipeDirection lastSwipeDirection = SwipeDirection::None;

    static SwipeDetector New(bool detectSwipeOnce, float thresholdInInch) { return {thresholdInInch, detectSwipeOnce}; }

    SwipeResult DetectSwipe(const Finger& finger) {
        using enum SwipeDirection;
        if (finger.DownThisFrameNoUI()) done = false;
        const Engine::Vec2 delta = finger.DeltaInch();
        const Engine::Vec2 reach = glm::abs(delta);
        if (!finger.DownNoUI() || done || std::max(reach.x, reach.y) <= thresholdInInch) return {};

        const SwipeDirection direction = reach.x > reach.y ? (delta.x < 0 ? Left : Right) : (delta.y < 0 ? Down : Up);
        done = detectSwipeOnce;
        return {detectSwipeOnce || std::exchange(lastSwipeDirection, direction) != direction ? direction : None};
    }
};

}  // namespace Morva::Input
