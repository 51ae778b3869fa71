// Scene singletons: state that several systems share, found by its type.
#pragma once

#include "engine/scene/behaviour.h"

namespace Morva::MonoDatabase {

/// Registered from its creation until it is disabled.
class MonoSingleton : public Engine::Behaviour {
public:
    /// Whether it outlives scene changes.
    virtual bool IsPersistent() const { return false; }

    void Awake() override;
    void OnDisable() override;
};

namespace MonoDB {

/// The registered instance of exactly that type. Without one it makes one, which has none of the authored values.
MonoSingleton& Singleton(const Engine::TypeInfo& type);

template <std::derived_from<MonoSingleton> T>
T& Singleton() {
    return static_cast<T&>(Singleton(Engine::TypeOf<T>()));
}

/// Throws for a second instance of one type.
void Register(MonoSingleton& instance);
/// Leaves the entry alone when another instance holds it.
void UnRegister(MonoSingleton& instance);
/// Start-up hook.
void Reset();

}  // namespace MonoDB
}  // namespace Morva::MonoDatabase
