#include "morva/input/finger_manager_mono.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"

namespace Morva::Input {

using Engine::EventSystem;
using State = FingerManagerMono::State;

namespace {

Finger FingerOrBlank(const std::vector<Finger>& list, int fingerId) {
    const int index = State::Find(list, fingerId);
    return index >= 0 ? list[index] : Finger::Default(fingerId);
}

}  // namespace

int State::Find(const std::vector<Finger>& list, int fingerId) {
    const auto found = std::ranges::find(list, fingerId, &Finger::id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

Finger State::GetCurrent(int fingerId) const { return FingerOrBlank(fingerCurrentStates, fingerId); }
Finger State::GetOld(int fingerId) const { return FingerOrBlank(fingerOldStates, fingerId); }

void State::SetCurrent(int fingerId, const Finger& finger) {
    const int index = Find(fingerCurrentStates, fingerId);
    (index >= 0 ? fingerCurrentStates[index] : fingerCurrentStates.emplace_back()) = finger;
}

void FingerManagerMono::InitRuntime() {
    Engine::GameObject& host = Engine::GameObject::Create("[Morva] FingerManagerMono");
    Engine::DontDestroyOnLoad(host);
    instance = host.AddComponent<FingerManagerMono>();
}

void FingerManagerMono::Update() {
    std::erase_if(fingerStates.fingerCurrentStates, [](const Finger& finger) { return !finger.down; });

    events.clear();
    Engine::Input::TouchSupported() ? ReadTouches() : ReadMouse();
    ReleaseVanishedFingers();

    for (const TouchEvent& event : events) {
        const Finger old = fingerStates.GetOld(event.fingerId);
        // Of a finger that was not down, only the press counts.
        if (old.down || (event.downThisFrame && !event.upThisFrame))
            fingerStates.SetCurrent(event.fingerId, Advance(old, event));
    }
    fingerStates.fingerOldStates = fingerStates.fingerCurrentStates;
}

void FingerManagerMono::ReadTouches() {
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        try {
            events.push_back({touch.phase == Engine::TouchPhase::Began, touch.phase == Engine::TouchPhase::Ended,
                              EventSystem::IsPointerOverUI(touch.fingerId), touch.fingerId, touch.position});
        } catch (const std::exception& error) {
            Engine::Log::Error("[Morva] FingerManagerMono Exception{}", error.what());
        }
    }
}

void FingerManagerMono::ReadMouse() {
    const auto add = [this](bool down, bool up) {
        events.push_back({down, up, EventSystem::IsPointerOverUI(), 0, Engine::Input::MousePosition()});
    };
    if (Engine::Input::GetMouseButtonDown(0)) add(true, false);
    if (Engine::Input::GetMouseButtonUp(0)) add(false, true);
    if (Engine::Input::GetMouseButton(0)) add(false, false);
}

void FingerManagerMono::ReleaseVanishedFingers() {
    for (const Finger& finger : fingerStates.fingerCurrentStates) {
        if (std::ranges::find(events, finger.id, &TouchEvent::fingerId) != events.end()) continue;
        events.push_back({false, true, finger.onUI, finger.id, finger.pos});
    }
}

Finger FingerManagerMono::Advance(const Finger& old, const TouchEvent& event) {
    if (event.downThisFrame) return Finger::Pressed(old.id, event.screenPosition, event.onUI);
    return {.pos = event.screenPosition,
            .oldPos = old.pos,
            .startPos = old.startPos,
            .upThisFrame = event.upThisFrame,
            .down = old.down && !event.upThisFrame,
            .onUI = event.onUI,
            .inputStartedOnUI = old.inputStartedOnUI,
            .duration = old.duration + Engine::Time::DeltaTime(),
            .id = old.id,
            .totalDelta = old.totalDelta + glm::distance(event.screenPosition, old.pos)};
}

}  // namespace Morva::Input
