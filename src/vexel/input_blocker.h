// Swallows touches while a full-screen ad shows.
#pragma once

#include "engine/ui/canvas.h"

namespace Morva::VexelSDK {

struct InputBlocker : Engine::Behaviour {
    Engine::Ref<Engine::GameObject> blocker;  // inactive at first
    Engine::Ref<Engine::Canvas> canvas;
    ENGINE_FIELDS(InputBlocker, blocker, canvas)

    void Awake() override;
    void BlockInput() const;
    void UnblockInput() const;
};

}  // namespace Morva::VexelSDK
