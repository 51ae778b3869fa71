/*
 * Steps hand-driven sequences up to their next frame wait, and starts engine coroutines on a host
 * object created for them.
 */
#include "morva/core/routine.h"

#include "engine/scene/time.h"

namespace Morva::Core {

using namespace Engine;

bool Routine::MoveStep(const Sequence& sequence) {
    const Sequence kept = sequence;  // NOLINT(performance-unnecessary-copy-initialization): its holder may go meanwhile
    while (const std::any* yielded = kept.Advance()) {
        // Tested by type; any other value lets the loop advance again within the same step.
        if (std::any_cast<RoutineWaitFrame>(yielded)) return false;
    }
    return true;
}

Sequence Routine::WaitSeconds(float seconds) {
    float timer = 0;
    while (timer < seconds) {
        // Time is added before the yield: with frames of 0.5, a wait of 1 yields twice and ends on
        // the third step. A wait of 0 never yields.
        timer += Time::DeltaTime();
        co_yield Wait;
    }
}

Coroutine EasyCoroutine::Run(const Sequence& routine, bool dontDestroyOnLoad) {
    GameObject& host = GameObject::Create("EasyCoroutine");
    if (dontDestroyOnLoad) DontDestroyOnLoad(host);
    return host.AddComponent<EasyCoroutine>().StartCoroutine(routine);
}

}  // namespace Morva::Core
