/*
 * Runs the life cycle of behaviours, their per-frame callbacks and their routines. Refresh turns a
 * change of active or enabled state into Awake, OnEnable and OnDisable, and enlists a behaviour
 * that starts running in one list for each callback it overrides. New entries wait in `joining`
 * until Settle merges and sorts them and drops those that have left, just before the list is run.
 * Routines live in one vector, where a null owner marks one that has ended until StepRoutines
 * erases it.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// Indexed by the value of the callback, so the names must stand in the order of the enumerators.
constexpr std::array<std::string_view, static_cast<size_t>(Callback::Count)> CallbackNames{"Start",
                                                                                           "FixedUpdate",
                                                                                           "Update",
                                                                                           "LateUpdate",
                                                                                           "OnGUI",
                                                                                           "OnDrawGizmos",
                                                                                           "OnApplicationFocus",
                                                                                           "OnApplicationPause",
                                                                                           "OnApplicationQuit"};

constexpr uint32_t Bit(Callback callback) { return 1u << static_cast<int>(callback); }

// A behaviour hears of focus, pause and quit from the moment it is enabled; the rest wait for its start step.
constexpr uint32_t BeforeStart =
    Bit(Callback::Start) | Bit(Callback::Focus) | Bit(Callback::Pause) | Bit(Callback::Quit);

}  // namespace

// To be called only from within a catch handler: the bare throw raises the current exception again
// to learn its type, and would end the program if there were none.
void LogCallbackFailure(const Component& component, std::string_view callback) {
    const std::string trace =
        fmt::format("in {}::{} of \"{}\"", component.GetType().name, callback, component.GetName());
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error, trace);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception", trace);
    }
}

// Compares what the behaviour should be with what it was last told, so calling it again without a
// change does nothing.
void Scheduler::Refresh(Behaviour& behaviour) {
    // Read anew after each callback, which may have deactivated the object.
    const auto active = [&] { return behaviour.GetGameObject().ActiveInHierarchy() && !behaviour.retired; };
    // The flag is set before the call, so a Refresh from within Awake does not repeat it. An
    // inactive object fails the first test and keeps its Awake for later.
    if (active() && !std::exchange(behaviour.awoken, true)) CallGuarded(behaviour, "Awake", [&] { behaviour.Awake(); });

    // Deactivating the object ends its routines; merely disabling the behaviour does not. They are
    // marked and not erased, because StepRoutines may be walking the vector by index.
    if (!active() && std::exchange(behaviour.hasRoutines, false)) {
        for (Routine& routine : routines) {
            if (routine.owner.Get() == &behaviour) routine.owner = nullptr;
        }
    }

    const bool shouldRun = active() && behaviour.enabled;
    // `running` changes before the callback, so a nested Refresh compares against the new state
    // and does not call OnEnable or OnDisable twice.
    if (std::exchange(behaviour.running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Enlist(behaviour);
        CallGuarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    } else {
        CallGuarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
    }
}

// Once retired, the behaviour counts as inactive, so Refresh ends its routines and calls
// OnDisable, if it was running, ahead of OnDestroy. One that never awoke gets no OnDestroy.
void Scheduler::Retire(Behaviour& behaviour) {
    if (std::exchange(behaviour.retired, true)) return;
    Refresh(behaviour);
    if (behaviour.awoken) CallGuarded(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
}

void Scheduler::Enlist(Behaviour& behaviour) {
    const bool awaitsStart = behaviour.traits.Has(Callback::Start) && !behaviour.started;
    // With a Start still to come, only the callbacks in BeforeStart are listed; Invoke enlists
    // again for the rest. Without one, everything overridden is listed at once.
    const uint32_t wanted = behaviour.traits.overridden & (awaitsStart ? BeforeStart : ~Bit(Callback::Start));
    // An entry outlives a disable until its list is next settled, so enabling again before then
    // must not add a second one. Wanted 0b0111 with 0b0011 listed leaves 0b0100.
    const uint32_t missing = wanted & ~behaviour.listedIn;
    behaviour.listedIn |= missing;
    for (size_t list = 0; missing >> list != 0; ++list) {
        if (missing >> list & 1) {
            // Goes to `joining`, not `entries`, as a callback may get here while RunEntries is
            // walking a span of `entries`.
            lists[list].joining.push_back({behaviour.traits.updateOrder, behaviour.GetInstanceId(), behaviour});
        }
    }
}

std::vector<Scheduler::Entry>& Scheduler::Settle(Callback callback) {
    auto& [entries, joining] = lists[static_cast<size_t>(callback)];
    if (!joining.empty()) {
        entries.insert(entries.end(), joining.begin(), joining.end());
        joining.clear();
        std::sort(entries.begin(), entries.end());
    }
    std::erase_if(entries, [callback](const Entry& entry) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour) return true;
        const bool leaves = !behaviour->running || (callback == Callback::Start && behaviour->started);
        // Clearing the bit lets Enlist add the behaviour again when it is next enabled.
        if (leaves) behaviour->listedIn &= ~Bit(callback);
        return leaves;
    });
    return entries;
}

void Scheduler::Run(Callback callback, bool flag) { RunEntries(Settle(callback), callback, flag); }

void Scheduler::RunUpdates(const std::function<void()>& atOrderZero) {
    // Settled once for both halves. Behaviours enabled while these run wait in `joining`, and get
    // their first Update in a later pass.
    const std::span<const Entry> entries = Settle(Callback::Update);
    // Relies on the sorting by update order: with orders -5, 0 and 3, the first half is -5 and the
    // second is 0 and 3.
    const auto zero = std::ranges::lower_bound(entries, 0, {}, &Entry::updateOrder);
    RunEntries({entries.begin(), zero}, Callback::Update, false);
    atOrderZero();
    RunEntries({zero, entries.end()}, Callback::Update, false);
}

void Scheduler::RunEntries(std::span<const Entry> entries, Callback callback, bool flag) {
    for (const Entry& entry : entries) {
        Behaviour& behaviour = *entry.behaviour;
        // An earlier callback of this same pass may have disabled it since the list was settled.
        if (!behaviour.running) continue;
        CallGuarded(behaviour, CallbackNames[static_cast<size_t>(callback)],
                    [&] { Invoke(behaviour, callback, flag); });
    }
}

void Scheduler::Invoke(Behaviour& behaviour, Callback callback, bool flag) {
    switch (callback) {
        case Callback::Start:
            // Set before Enlist, which otherwise would still hold back FixedUpdate, Update and the
            // others. It also means that a Start that throws is not tried again.
            behaviour.started = true;
            Enlist(behaviour);
            return behaviour.Start();
        case Callback::FixedUpdate: return behaviour.FixedUpdate();
        case Callback::Update: return behaviour.Update();
        case Callback::LateUpdate: return behaviour.LateUpdate();
        case Callback::Gui: return behaviour.OnGUI();
        case Callback::Gizmos: return behaviour.OnDrawGizmos();
        case Callback::Focus: return behaviour.OnApplicationFocus(flag);
        case Callback::Pause: return behaviour.OnApplicationPause(flag);
        case Callback::Quit: return behaviour.OnApplicationQuit();
        case Callback::Count: return;
    }
}

Coroutine Scheduler::StartRoutine(Behaviour& owner, const Sequence& sequence) {
    if (!owner.GetGameObject().ActiveInHierarchy()) {
        throw std::logic_error(fmt::format("A routine cannot start on \"{}\", which is inactive", owner.GetName()));
    }
    const Coroutine started{++lastRoutineId};
    owner.hasRoutines = true;
    routines.push_back({started.id, owner, sequence});
    // The first step runs at once, within the call, up to the first yield.
    Step(routines.size() - 1);
    return started;
}

void Scheduler::StopRoutine(Coroutine coroutine) {
    const auto found = std::ranges::find(routines, coroutine.id, &Routine::id);
    // Only marked, so that a routine may stop itself or another during StepRoutines without
    // shifting the indices. An id that is no longer there is ignored.
    if (found != routines.end()) found->owner = nullptr;
}

void Scheduler::StepRoutines() {
    // By index, because a routine may start others.
    for (size_t i = 0; i < routines.size(); ++i) {
        const Routine& routine = routines[i];
        // Step records the frame, so a routine started during this pass, which has already had its
        // first step, is not stepped again until the next frame.
        if (routine.owner && routine.lastFrame < Time::FrameCount() && routine.resumeTime <= Time::Now()) Step(i);
    }
    std::erase_if(routines, [](const Routine& routine) { return !routine.owner; });
}

void Scheduler::Step(size_t routineIndex) {
    // A copy, because the routine may start others while it advances, and the vector may then move
    // its elements.
    const Sequence sequence = routines[routineIndex].sequence;
    const std::any* yielded = nullptr;
    // When the routine throws, `yielded` stays null and it ends just as one that has run to its
    // end.
    CallGuarded(*routines[routineIndex].owner, "routine", [&] { yielded = sequence.Advance(); });

    // Looked up by index only now, since a reference taken before the advance might no longer be
    // valid.
    Routine& routine = routines[routineIndex];
    routine.lastFrame = Time::FrameCount();
    if (!yielded) routine.owner = nullptr;
    // A wait of 2 seconds yielded at time 10 resumes at 12; any other value leaves resumeTime
    // alone. The cast of a null pointer gives null, so an ended routine passes through.
    if (const auto* wait = std::any_cast<WaitForSeconds>(yielded)) routine.resumeTime = Time::Now() + wait->seconds;
}

}  // namespace Engine
