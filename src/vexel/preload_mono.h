// The one object of the first scene: starts the services, then hands over to the game.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::VexelSDK {

struct VexelPreloadMono : Engine::Behaviour {
    void Awake() override;
    void Start() override;
};

}  // namespace Morva::VexelSDK
