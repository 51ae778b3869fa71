/*
 * Goes through the ways to reach a singleton: its own Instance, a token's Instance, and a lookup
 * by type in the registry.
 */
#include "game/debug/mono_database_test.h"

namespace Game {

constexpr int Step = 10;

void MonoDatabaseTestMono::Awake() {
    MDTestSingleton::Instance().value += Step;
    singletonRef.Instance().value += Step;
    MDTestPersistentSingleton::Instance().value += Step;
    Morva::MonoDatabase::MonoDB::Singleton<MDTestPersistentSingleton>().value += Step;
    InnerSingletonTest::Instance().value += Step;
    MDTestSingletonFromScene::Instance().value += Step;
}

}  // namespace Game
