// Drives a scene that is not a level: makes its world, and runs the systems below its object phase by phase.
#pragma once

#include "morva/monoflow/execution_log.h"
#include "morva/monoflow/system_mono.h"

namespace Morva::MonoFlow {

/// The systems are those on its object and its active children when it is created, in hierarchy order.
class SystemManagerMono : public Engine::Behaviour {
public:
    static constexpr int UpdateOrder = 1;

    ExecutionLog executionLog;

    Ecs::World& GetWorld() { return world.value(); }

    /// Of exactly that type, or none.
    template <class T>
    Engine::Ref<T> GetSystem() const {
        return static_cast<T*>(FindSystem(Engine::TypeOf<T>()));
    }
    SystemMono* FindSystem(const Engine::TypeInfo& type) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    enum class Measure { No, ForFrame, Permanently };

    template <class Phase>
    struct Members {
        std::vector<std::pair<Engine::Ref<SystemMono>, Phase*>> systems;

        void Offer(SystemMono& system) {
            if (auto* phase = dynamic_cast<Phase*>(&system)) systems.emplace_back(system, phase);
        }
    };

    void Collect(SystemMono& system);
    template <class Phase>
    void Run(const Members<Phase>& members, void (Phase::*call)(), std::string_view phaseName, Measure measure);

    std::optional<Ecs::World> world;
    std::vector<Engine::Ref<SystemMono>> systems;
    Members<IPreAwake> preAwakeSystems;
    Members<IAwake> awakeSystems;
    Members<IStart> startSystems;
    Members<IFixedUpdate> fixedUpdateSystems;
    Members<IUpdate> updateSystems;
    Members<IPreUpdate> preUpdateSystems;
    Members<ILateUpdate> lateUpdateSystems;
};

}  // namespace Morva::MonoFlow
