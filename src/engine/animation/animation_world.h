// Advances all running animators, once a frame.
#pragma once

#include <set>

#include "engine/base/service.h"
#include "engine/reflect/object.h"
#include "engine/reflect/type_info.h"

namespace Engine {

class Animator;

class AnimationWorld : public Service<AnimationWorld> {
public:
    /// In the order they were enabled.
    void Update();

    /// For faults of the content that would otherwise be reported on every frame.
    static void WarnOnce(const std::string& message);

private:
    friend class Animator;

    std::vector<Ref<Animator>> animators;
    std::set<std::string> warned;
};

TypeList AnimationTypes();

}  // namespace Engine
