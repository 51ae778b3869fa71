// Shows where the fingers of a replay touch: a circle under each held finger, and a burst where one goes down.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Morva::Replay {

class InputVisualizerMono : public Engine::Behaviour {
public:
    static constexpr float ClickEffectSeconds = 0.5f;
    static constexpr int SortingOrder = 1000;  // over every canvas of the game

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> inputCircleTemplate;
    Engine::Ref<Engine::Image> clickEffectTemplate;
    std::vector<Engine::Ref<Engine::Image>> inputCircleList;
    ENGINE_FIELDS(InputVisualizerMono, canvas, inputCircleTemplate, clickEffectTemplate)

    void Awake() override;
    void LateUpdate() override;

private:
    static void PlaceAt(Engine::GameObject& marker, Engine::Vec2 screenPoint);
};

}  // namespace Morva::Replay
