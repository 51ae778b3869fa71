// Writes every touch that begins, ends or is cancelled to the log, so that the log file tells what the tester did.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::DevelopmentUI {

class InputLoggerMono : public Engine::Behaviour {
public:
    /// On an object of its own that outlives scene changes.
    static void StartInputLogging();

    void Awake() override;
    void Update() override;
};

}  // namespace Morva::DevelopmentUI
