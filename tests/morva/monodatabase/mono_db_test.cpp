/*
 * Checks which instance stands for a singleton type and what becomes of it when the scene changes.
 * The first one found in the scene wins and a second is logged; where there is none, one is made
 * on demand. A token asset can name the type to fetch, and only types that call themselves
 * persistent survive a load.
 */
#include "morva/monodatabase/mono_singleton_token.h"
#include "support/game_app.h"

namespace Morva::MonoDatabase {
namespace {

using namespace Engine;

struct Score : MonoSingleton {
    int value = 0;
    ENGINE_FIELDS(Score, value)
};

// Derives from Score, yet counts as a singleton of its own beside it.
struct Wallet : Score {
    bool IsPersistent() const override { return true; }
};

TEST(MonoDB, FindsTheScenesInstanceOrMakesOneAndKeepsOnlyThePersistent) {
    Testing::GameApp app(Types<Score, Wallet>());
    app.Write("scenes/Empty.json", R"({"objects": []})");
    app.Write("token.json", R"({"type": "MonoSingletonToken", "assemblyQualifiedName": "Wallet"})");
    app.Boot(
        R"([{"name": "First", "components": {"Score": {"value": 1}}}, {"name": "Second", "components": {"Score": {"value": 2}}}])");
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre("There is a Score already"));
    app.log.Clear();
    Testing::Find("Second").SetActive(false);
    EXPECT_EQ(MonoDB::Singleton<Score>().GetName(), "[MonoDB] First-FromScene");

    // The reference is typed to the base while its token names Wallet, so the 7 is written to the
    // Wallet instance.
    const MonoSingletonRef<Score> ref{Content::Load<MonoSingletonToken>("token")};
    ref.Instance().value = 7;
    SceneManager::LoadScene("Empty");
    app.Step();
    EXPECT_EQ(MonoDB::Singleton<Wallet>().value, 7);
    // First went with its scene because Score is not persistent, so asking again makes a new
    // instance.
    EXPECT_EQ(MonoDB::Singleton<Score>().GetName(), "[MonoDB] Score-RuntimeGenerated");
    // A token that was just created names no type to look for.
    EXPECT_THROW(MonoSingletonRef<Score>{Content::Create<MonoSingletonToken>()}.Instance(), std::logic_error);
}

}  // namespace
}  // namespace Morva::MonoDatabase
