// Sequences that their owner steps by hand, once a frame.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::Core {

/// A handle: copies step the same sequence. Only `Routine::Wait` ends a step; whatever else is yielded is passed over.
class Routine {
public:
    struct RoutineWaitFrame {};
    static constexpr RoutineWaitFrame Wait{};

    /// One that has ended.
    Routine() = default;
    explicit Routine(Engine::Sequence sequence) : enumerator(std::move(sequence)) {}

    /// One step. True once the sequence has ended. The sequence may drop this routine while it runs.
    bool Update() const { return MoveStep(enumerator); }
    static bool MoveStep(const Engine::Sequence& sequence);

    /// On scaled time, counting the frame in which the wait begins.
    static Engine::Sequence WaitSeconds(float seconds);

private:
    Engine::Sequence enumerator;
};

class EasyCoroutine : public Engine::Behaviour {
public:
    /// Starts the sequence as a routine of the engine, on a new object that nothing destroys.
    static Engine::Coroutine Run(const Engine::Sequence& routine, bool dontDestroyOnLoad);
};

}  // namespace Morva::Core
