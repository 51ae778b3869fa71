// The root of the UI layer's systems. A scene's driver calls it, paused or not.
#pragma once

#include "morva/ecs/system_base.h"

namespace Morva::UI {

class UISystem : public Ecs::SystemBase {
public:
    /// After this frame's clicks have arrived.
    void Update();
    /// Takes the one-frame tags away, so it comes after all who read them.
    void LateUpdate();
    /// The last step of Update: gives the tagged elements their looks.
    void HandleUIStateChanges();
};

}  // namespace Morva::UI
