// Wipes every preference and all saved data, then quits.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::DevelopmentUI {

/// After every other component of the frame, when the application quits, and when it is destroyed, it wipes again:
/// whatever was written meanwhile goes too.
class ResetAndQuitMono : public Engine::Behaviour {
public:
    static constexpr int UpdateOrder = 100000;

    static void ResetAndQuit();

    void LateUpdate() override { Reset(); }
    void OnApplicationQuit() override { Reset(); }
    void OnDestroy() override { Reset(); }

private:
    static void Reset();
};

}  // namespace Morva::DevelopmentUI
