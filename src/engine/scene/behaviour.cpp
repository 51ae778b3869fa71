/*
 * Passes changes of the enabled state and routines on to the current Scheduler, and notes for each
 * type which callbacks it overrides.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scheduler.h"

namespace Engine {

void Behaviour::SetEnabled(bool enable) {
    // Before Awake only the flag is stored. Setting the same value again refreshes nothing.
    if (std::exchange(enabled, enable) != enable && awoken) Scheduler::Current().Refresh(*this);
}

Coroutine Behaviour::StartCoroutine(const Sequence& routine) {
    return Scheduler::Current().StartRoutine(*this, routine);
}

void Behaviour::StopCoroutine(Coroutine coroutine) { Scheduler::Current().StopRoutine(coroutine); }

void Behaviour::SetTraits(TypeInfo& type, int updateOrder, std::span<const bool> overridden) {
    BehaviourTraits traits{.updateOrder = updateOrder};
    for (size_t callback = 0; callback < overridden.size(); ++callback) {
        // Overriding only Update, which has index 2, gives the mask 4.
        if (overridden[callback]) traits.overridden |= 1u << callback;
    }
    Component::AddTraits<Behaviour>(type);
    type.markers.Add(traits);
}

}  // namespace Engine
