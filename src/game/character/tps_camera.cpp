/*
 * Keeps a stack of camera framings and starts a timed transition whenever a push or pop changes
 * its top.
 */
#include "game/character/tps_camera.h"

namespace Game::Game {

void TPSCameraConnection::PushSettings(const Settings& newSettings, float transitionDuration, Easing position,
                                       Easing rotation) {
    if (!newSettings) throw std::logic_error("The camera's framing is not set");
    // The first framing has nothing before it, so it blends from itself and shows no movement.
    Settings from = settingsStack.empty() ? newSettings : settingsStack.back();
    settingsStack.push_back(newSettings);
    BeginTransition(std::move(from), transitionDuration, std::move(position), std::move(rotation));
}

void TPSCameraConnection::PopSettings(float transitionDuration, Easing position, Easing rotation) {
    // Leaves at least one framing after the pop, which BeginTransition needs for its target.
    if (settingsStack.size() < 2) throw std::logic_error("The camera has no framing to go back to");
    Settings from = settingsStack.back();
    settingsStack.pop_back();
    BeginTransition(std::move(from), transitionDuration, std::move(position), std::move(rotation));
}

void TPSCameraConnection::BeginTransition(Settings from, float duration, Easing position, Easing rotation) {
    fromSettings = std::move(from);
    // Reads the new top, so callers must change the stack before calling.
    toSettings = settingsStack.back();
    transitionTimer = Timer(duration);
    positionEasing = std::move(position);
    rotationEasing = std::move(rotation);
}

}  // namespace Game::Game
