/*
 * Collects the systems below its object, sorts them into one list per phase, and runs each list
 * when the engine calls the matching method. A system that implements two phase interfaces stands
 * in two lists, and each list keeps the order of collection. Calls are timed in the log, except
 * those of the fixed update.
 */
#include "morva/monoflow/system_manager_mono.h"

#include <fmt/core.h>

#include "morva/ecsscene/game_object_entity_creation.h"

namespace Morva::MonoFlow {
namespace {

constexpr int EntityCapacity = 64;

}  // namespace

SystemMono* SystemManagerMono::FindSystem(const Engine::TypeInfo& type) const {
    const auto found =
        std::ranges::find_if(systems, [&](const auto& system) { return system && &system->GetType() == &type; });
    return found == systems.end() ? nullptr : found->Get();
}

template <class Phase>
void SystemManagerMono::Run(const Members<Phase>& members, void (Phase::*call)(), std::string_view phaseName,
                            Measure measure) {
    for (const auto& [system, phase] : members.systems) {
        // Checked just before each call, so a system can switch off a later one within the same
        // phase.
        if (!system || system->disabled) continue;
        if (measure != Measure::No) executionLog.Start(*system, phaseName, measure == Measure::Permanently);
        (phase->*call)();
        if (measure != Measure::No) executionLog.Stop();
    }
}

void SystemManagerMono::Collect(SystemMono& system) {
    // This test has to come before the insertion, or the system would find itself.
    if (FindSystem(system.GetType()))
        throw std::logic_error(fmt::format("There is a {} already", system.GetType().name));
    systems.emplace_back(system);
    // A system reaches its world through this pointer, so it is set before any phase runs.
    system.systemManager = this;
    preAwakeSystems.Offer(system);
    awakeSystems.Offer(system);
    startSystems.Offer(system);
    fixedUpdateSystems.Offer(system);
    updateSystems.Offer(system);
    preUpdateSystems.Offer(system);
    lateUpdateSystems.Offer(system);
}

void SystemManagerMono::Awake() {
    world.emplace(EntityCapacity);
    for (SystemMono* system : GetGameObject().GetComponentsInChildren<SystemMono>()) Collect(*system);
    Run(preAwakeSystems, &IPreAwake::OnPreAwake, "PreAwake", Measure::Permanently);
    // Binding stands between the two phases: entity constructors registered in PreAwake have to
    // exist by now, and Awake may rely on bound entities.
    EcsScene::GameObjectEntityCreation::BindNewGameObjectsToEntities(*world);
    Run(awakeSystems, &IAwake::OnAwake, "Awake", Measure::Permanently);
}

void SystemManagerMono::Start() { Run(startSystems, &IStart::OnStart, "Start", Measure::Permanently); }

void SystemManagerMono::Update() {
    // The frame's log is emptied here and not after LateUpdate, so a whole frame stays readable
    // until the next Update.
    executionLog.StartFrame();
    Run(preUpdateSystems, &IPreUpdate::OnPreUpdate, "PreUpdate", Measure::ForFrame);
    Run(updateSystems, &IUpdate::OnUpdate, "Update", Measure::ForFrame);
}

void SystemManagerMono::LateUpdate() {
    Run(lateUpdateSystems, &ILateUpdate::OnLateUpdate, "LateUpdate", Measure::ForFrame);
}

void SystemManagerMono::FixedUpdate() {
    Run(fixedUpdateSystems, &IFixedUpdate::OnFixedUpdate, "FixedUpdate", Measure::No);
}

}  // namespace Morva::MonoFlow
