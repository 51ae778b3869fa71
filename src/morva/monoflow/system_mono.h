// Systems that live on scene objects, and the phases they can take part in.
#pragma once

#include "engine/scene/behaviour.h"
#include "morva/ecs/system_base.h"

namespace Morva::MonoFlow {

class SystemManagerMono;

class SystemMono : public Engine::Behaviour {
public:
    /// Skips it in every phase; read at each call.
    bool disabled = false;
    ENGINE_FIELDS(SystemMono, disabled)

    Engine::Ref<SystemManagerMono> systemManager;
    std::optional<Ecs::ComponentMask> componentMaskThatEffectsAllQueries;

    /// These throw for a system that no runner has collected.
    Ecs::World& GetWorld() const;
    Ecs::Filter Q() const;
    Ecs::EntityConstructorFactory C() const { return GetWorld().C(); }

    /// The runner's system of exactly that type, or none.
    template <class T>
    Engine::Ref<T> Get() const {
        return static_cast<T*>(FindSystem(Engine::TypeOf<T>()));
    }

private:
    SystemMono* FindSystem(const Engine::TypeInfo& type) const;
};

/// Before the scene's objects are bound: the place to register entity constructors.
struct IPreAwake {
    virtual ~IPreAwake() = default;
    virtual void OnPreAwake() = 0;
};

/// After they are bound.
struct IAwake {
    virtual ~IAwake() = default;
    virtual void OnAwake() = 0;
};

struct IStart {
    virtual ~IStart() = default;
    virtual void OnStart() = 0;
};

struct IPreUpdate {
    virtual ~IPreUpdate() = default;
    virtual void OnPreUpdate() = 0;
};

struct IUpdate {
    virtual ~IUpdate() = default;
    virtual void OnUpdate() = 0;
};

struct ILateUpdate {
    virtual ~ILateUpdate() = default;
    virtual void OnLateUpdate() = 0;
};

struct IFixedUpdate {
    virtual ~IFixedUpdate() = default;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace Morva::MonoFlow
