// Scene singletons that try out the registry: plain, persistent, placed in a scene, derived, and looked up by a token.
#pragma once

#include "game/vocabulary.h"
#include "morva/monodatabase/mono_singleton_token.h"

namespace Game {

struct MDTestSingleton : Singleton<MDTestSingleton> {
    int value = 0;
    ENGINE_FIELDS(MDTestSingleton, value)
};

struct MDTestPersistentSingleton : Singleton<MDTestPersistentSingleton> {
    int value = 0;
    ENGINE_FIELDS(MDTestPersistentSingleton, value)
    bool IsPersistent() const override { return true; }
};

struct MDTestSingletonFromScene : Singleton<MDTestSingletonFromScene> {
    static constexpr int UpdateOrder = -1;  // registered before the test below looks it up
    int value = 0;
    std::string text;
    ENGINE_FIELDS(MDTestSingletonFromScene, value, text)
};

struct MDTestSingletonSubclass : Singleton<MDTestSingletonSubclass> {
    int value = 0;
    ENGINE_FIELDS(MDTestSingletonSubclass, value)
};

struct InnerSingletonTest : Singleton<InnerSingletonTest> {
    int value = 0;
    ENGINE_FIELDS(InnerSingletonTest, value)
};

/// Adds 10 to each singleton when created, reaching the persistent one twice.
struct MonoDatabaseTestMono : Engine::Behaviour {
    Morva::MonoDatabase::MonoSingletonRef<MDTestSingleton> singletonRef;
    ENGINE_FIELDS(MonoDatabaseTestMono, singletonRef)

    void Awake() override;
};

}  // namespace Game
