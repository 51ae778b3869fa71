// An application with a bare world, whose systems the test calls itself.
#pragma once

#include "morva/ecs/system_manager.h"
#include "morva/ecsscene/game_object_entity_creation.h"
#include "support/game_app.h"

namespace Testing {

/// Stands where a scene's driver would.
struct WorldHost : Engine::Behaviour {
    static constexpr int UpdateOrder = 1;

    Morva::Ecs::World world{64};
    Morva::Ecs::SystemManager systems{world};
    std::function<void()> update, lateUpdate;

    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (lateUpdate) lateUpdate();
    }
};

class WorldApp : public GameApp {
public:
    using GameApp::GameApp;

    /// Leaves the objects unbound, so that entity constructors can be registered first.
    void BootUnbound(std::string_view objects = "[]") {
        Boot(objects);
        host = Engine::GameObject::Create("World").AddComponent<WorldHost>();
    }

    void BootBound(std::string_view objects = "[]") {
        BootUnbound(objects);
        Bind();
    }

    int Bind() { return Morva::EcsScene::GameObjectEntityCreation::BindNewGameObjectsToEntities(World()); }
    Morva::Ecs::World& World() { return host->world; }

    template <class System>
    System& Get() {
        return host->systems.Get<System>();
    }

    Morva::Ecs::Entity Spawn(std::string_view templatePath) {
        return Morva::EcsScene::GameObjectEntityCreation::Instantiate(
            World(), Engine::Content::Load<Engine::GameObject>(templatePath));
    }

    Engine::Ref<WorldHost> host;
};

inline Morva::Ecs::Entity EntityOf(std::string_view objectPath) {
    return Find<Morva::EcsScene::GameObjectEntity>(objectPath).entity;
}

}  // namespace Testing
