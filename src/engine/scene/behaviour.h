// Components that the engine calls back.
#pragma once

#include "engine/base/sequence.h"
#include "engine/scene/transform.h"

namespace Engine {

/// What a routine of the engine yields in order to wait. Any other value waits for the next frame.
struct NextFrame {};

struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;  // scaled
};

/// Names a running routine.
struct Coroutine {
    int id = 0;
};

/// The callbacks that the engine keeps a list for.
enum class Callback { Start, FixedUpdate, Update, LateUpdate, Gui, Gizmos, Focus, Pause, Quit, Count };

struct BehaviourTraits {
    int updateOrder = 0;
    uint32_t overridden = 0;  // one bit for each Callback

    bool Has(Callback callback) const { return overridden >> static_cast<int>(callback) & 1; }
};

/// Override callbacks in a public section; those that a class leaves alone cost nothing. An exception from a callback
/// is logged, and the frame goes on.
class Behaviour : public Component {
public:
    /// A class hides this with its own value. Lower orders are called first, equal ones in creation order.
    static constexpr int UpdateOrder = 0;
    /// The order of the engine's own components, which are ready before any other's creation step.
    static constexpr int EngineOrder = -10000;

    /// The creation step: once, when its object first is active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the frame after it was first enabled, and before any update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after Awake has run. Every object that goes in the same frame still exists.
    virtual void OnDestroy() {}

    virtual void OnGUI() {}
    /// In the editor only.
    virtual void OnDrawGizmos() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine to its first wait at once, and then after the updates of each frame, until it ends or the
    /// object is deactivated or destroyed. Throws on an inactive object.
    Coroutine StartCoroutine(const Sequence& routine);
    void StopCoroutine(Coroutine coroutine);

    Behaviour* AsBehaviour() final { return this; }

    template <class T>
    static void AddTraits(TypeInfo& type) {
        // In the order of Callback. A member pointer is of the class that last declared the function.
        const bool overridden[] = {Overrides(&T::Start),
                                   Overrides(&T::FixedUpdate),
                                   Overrides(&T::Update),
                                   Overrides(&T::LateUpdate),
                                   Overrides(&T::OnGUI),
                                   Overrides(&T::OnDrawGizmos),
                                   Overrides(&T::OnApplicationFocus),
                                   Overrides(&T::OnApplicationPause),
                                   Overrides(&T::OnApplicationQuit)};
        SetTraits(type, T::UpdateOrder, overridden);
    }

private:
    friend class Hierarchy;
    friend class Scheduler;

    template <class Owner, class Function>
    static constexpr bool Overrides(Function Owner::*) {
        return !std::is_same_v<Owner, Behaviour>;
    }
    static void SetTraits(TypeInfo& type, int updateOrder, std::span<const bool> overridden);

    BehaviourTraits traits;
    uint32_t listedIn = 0;  // one bit for each Callback whose list holds it
    bool enabled = true;
    bool awoken = false;
    bool running = false;
    bool started = false;
    bool retired = false;  // its destroy step has begun
    bool hasRoutines = false;
};

}  // namespace Engine
