/*
 * Reports each pointer in use as one sample a frame: touches where they are supported, otherwise
 * the mouse's button 0.
 */
#include "engine/ui/device_input_module.h"

#include "engine/input/input.h"

namespace Engine {

std::vector<PointerSample> DeviceInputModule::Sample() {
    std::vector<PointerSample> samples;
    if (const std::optional<PointerSample> mouse = SampleMouse()) samples.push_back(*mouse);
    if (!Input::TouchSupported()) return samples;
    for (const Touch& touch : Input::Touches()) {
        // Left out, so the event system ends its press without a click. An ended touch is still
        // reported, as up, and may click.
        if (touch.phase == TouchPhase::Canceled) continue;
        samples.push_back(
            {touch.fingerId, touch.position, touch.phase != TouchPhase::Ended, touch.phase == TouchPhase::Began});
    }
    return samples;
}

std::optional<PointerSample> DeviceInputModule::SampleMouse() {
    const bool inUse = !Input::TouchSupported();
    const bool wentDown = inUse && Input::GetMouseButtonDown(0);
    const bool wentUp = inUse && Input::GetMouseButtonUp(0);
    const bool held = inUse && Input::GetMouseButton(0);
    if (!lastMouse.down && !wentDown) return std::nullopt;

    if (wentDown || wentUp || held) lastMouse.position = Input::MousePosition();
    // A fresh press counts as down even if the button is already up. The next call then finds it
    // not held and reports the release, at the position kept from the press.
    lastMouse.down = !lastMouse.down || (held && !wentUp);
    lastMouse.downThisFrame = wentDown && lastMouse.down;
    return lastMouse;
}

}  // namespace Engine
