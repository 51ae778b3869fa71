// Calls behaviours back in their order, and steps their routines. For the engine's own use.
#pragma once

#include <array>

#include "engine/base/service.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// Logs the exception that is being handled, as thrown by `callback` of `component`.
void LogCallbackFailure(const Component& component, std::string_view callback);

/// Runs a callback of a component so that an exception is logged and goes no further.
template <class Call>
void CallGuarded(const Component& component, std::string_view callback, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCallbackFailure(component, callback);
    }
}

class Scheduler : public Service<Scheduler> {
public:
    /// Runs the creation, enable or disable steps that its flags and its object's activity now call for.
    void Refresh(Behaviour& behaviour);
    /// The disable and destroy steps.
    void Retire(Behaviour& behaviour);

    /// `flag` is the argument of the focus and pause callbacks.
    void Run(Callback callback, bool flag = false);
    /// Runs Update, and `atOrderZero` once between the negative orders and the rest.
    void RunUpdates(const std::function<void()>& atOrderZero);
    void StepRoutines();

    Coroutine StartRoutine(Behaviour& owner, const Sequence& sequence);
    void StopRoutine(Coroutine coroutine);

private:
    struct Entry {
        int updateOrder;
        int instanceId;
        Ref<Behaviour> behaviour;

        bool operator<(const Entry& other) const {
            return std::pair(updateOrder, instanceId) < std::pair(other.updateOrder, other.instanceId);
        }
    };

    /// Newcomers wait in `joining`, and leavers stay, until the next pass begins: a running pass never sees a change.
    struct CallList {
        std::vector<Entry> entries;
        std::vector<Entry> joining;
    };

    struct Routine {
        int id;
        Ref<Behaviour> owner;  // empty once the routine has ended
        Sequence sequence;
        int64_t lastFrame = 0;
        double resumeTime = 0;
    };

    void Enlist(Behaviour& behaviour);
    std::vector<Entry>& Settle(Callback callback);
    void RunEntries(std::span<const Entry> entries, Callback callback, bool flag);
    void Invoke(Behaviour& behaviour, Callback callback, bool flag);
    void Step(size_t routineIndex);

    std::array<CallList, static_cast<size_t>(Callback::Count)> lists;
    std::vector<Routine> routines;
    int lastRoutineId = 0;
};

}  // namespace Engine
