/*
 * Mirrors the current fingers on a canvas after each frame's updates. Circles are pooled and
 * reused by finger index, while each touch gets a burst of its own that is destroyed after half a
 * second.
 */
#include "devtools/replay/input_visualizer_mono.h"

#include "morva/input/finger_input.h"

namespace Morva::Replay {

void InputVisualizerMono::Awake() {
    // The templates are only copied, so they stay hidden; PlaceAt activates the copies.
    inputCircleTemplate->GetGameObject().SetActive(false);
    clickEffectTemplate->GetGameObject().SetActive(false);
    canvas->sortingOrder = SortingOrder;
    Engine::DontDestroyOnLoad(GetGameObject());
}

/// On a canvas over the screen, world positions are screen pixels.
void InputVisualizerMono::PlaceAt(Engine::GameObject& marker, Engine::Vec2 screenPoint) {
    marker.GetTransform().SetPosition({screenPoint, 0});
    marker.SetActive(true);
}

void InputVisualizerMono::LateUpdate() {
    const int fingers = Input::FingerInput::Count(true);
    Engine::Transform& parent = *inputCircleTemplate->GetTransform().Parent();
    // The pool grows to the most fingers seen at once and does not shrink, so every index below
    // the count has a circle.
    while (static_cast<int>(inputCircleList.size()) < fingers) {
        inputCircleList.push_back(
            Engine::Instantiate(inputCircleTemplate->GetGameObject(), parent).GetComponent<Engine::Image>());
    }
    // All are hidden first, so the circle of a lifted finger does not stay behind.
    for (const Engine::Ref<Engine::Image>& circle : inputCircleList) circle->GetGameObject().SetActive(false);

    for (int index = 0; index < fingers; ++index) {
        const Input::Finger finger = Input::FingerInput::GetByIdx(index, true);
        if (finger.down) PlaceAt(inputCircleList[index]->GetGameObject(), finger.pos);
        if (finger.downThisFrame) {
            Engine::GameObject& burst = Engine::Instantiate(clickEffectTemplate->GetGameObject(), parent);
            PlaceAt(burst, finger.pos);
            Engine::Destroy(burst, ClickEffectSeconds);
        }
    }
}

}  // namespace Morva::Replay
