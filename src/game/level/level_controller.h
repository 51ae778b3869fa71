// Drives a level: makes its world, and calls its systems in their one fixed order.
#pragma once

#include "game/vocabulary.h"
#include "morva/ecs/system_manager.h"

namespace Game {

/// Every level scene has exactly one.
class LevelController : public Engine::Behaviour {
public:
    /// After this frame's fingers and clicks have arrived, and before the clicks are cleared.
    static constexpr int UpdateOrder = 1;

    Morva::Ecs::World& GetWorld() { return world.value(); }

    /// Systems are made at their first request, so the order of the calls below is also their creation order.
    template <class System>
    System& Get() {
        return sm.value().Get<System>();
    }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    /// The spawn cells, whose authoring components are gone once they are entities.
    void OnDrawGizmos() override;

    /// Binds the objects that have registered since the level began. Listed as a cheat, with the key L.
    void LoadGameObjectEntities();
    ENGINE_FIELDS(LevelController, LoadGameObjectEntities)
    static void Annotate(Engine::TypeInfo& type);

private:
    void AddConsoleTabs();
    void WakeSystems();
    void Simulate();
    void HoldStill();
    template <class System>
    void UpdateUnlessHeld(bool paused);

    std::optional<Morva::Ecs::World> world;
    std::optional<Morva::Ecs::SystemManager> sm;
    Morva::Ecs::ComponentMask pauseMask;
};

}  // namespace Game
