#include "engine/animation/animation_world.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace Engine {

void AnimationWorld::Update() {
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        return !animator || !(animator->listed = animator->IsActiveAndEnabled());
    });
    // By index: a clip may activate an object that has an animator of its own.
    for (size_t i = 0; i < animators.size(); ++i) {
        // While one body is posed, the channels of the one after next and the bones of the next come in.
        if (i + 2 < animators.size() && animators[i + 2]) animators[i + 2]->mixer.PrefetchChannels();
        if (i + 1 < animators.size() && animators[i + 1]) animators[i + 1]->mixer.PrefetchTargets();
        Animator& animator = *animators[i];
        if (animator.IsActiveAndEnabled())
            CallGuarded(animator, "Advance", [&] { animator.Advance(Time::DeltaTime()); });
    }
}

void AnimationWorld::WarnOnce(const std::string& message) {
    if (Current().warned.insert(message).second) Log::Warning("{}", message);
}

TypeList AnimationTypes() { return Types<AnimationClip, AnimatorController, Animator>(); }

}  // namespace Engine
