/*
 * Follows a settings object from a missing resource, through the working copy made of it, to an
 * override by a scene. The copy can be changed without touching the resource, and an override
 * lasts beyond the scene that brought it.
 */
#include "morva/settings/global_settings.h"

#include "support/game_app.h"

namespace Morva::Settings {
namespace {

using namespace Engine;

struct Rules : GlobalSettings<Rules> {
    int lives = 0;
    ENGINE_FIELDS(Rules, lives)
};

TEST(GlobalSettings, AreACopyOfTheResourceUntilASceneOverridesThem) {
    Testing::GameApp app(Types<Rules>());
    app.Write(
        "scenes/Easy.json",
        R"({"objects": [{"components": {"SettingsOverrideMono": {"settings": [{"type": "Rules", "lives": 9}]}}}]})");
    app.Boot();
    EXPECT_THROW(Rules::Instance(), ContentError);
    // The failed attempt leaves nothing behind, so the resource written next is found.
    EXPECT_FALSE(Rules::IsLoaded() || Rules::IsAssetCreated());

    app.Write("resources/GlobalSettings/Rules.json", R"({"type": "Rules", "lives": 3})");
    // Raises the copy from 3 to 4; the resource itself must still say 3.
    ++Rules::Instance().lives;
    EXPECT_EQ(Rules::Instance().lives, 4);
    EXPECT_EQ(Rules::Instance().GetName(), "Rules [RuntimeInstance]");
    EXPECT_EQ(Resources::Load<Rules>("GlobalSettings/Rules")->lives, 3);

    for (const char* scene : {"Easy", "Test"}) {
        Engine::SceneManager::LoadScene(scene);
        app.Step();
        // Only Easy carries the 9, so the second pass shows that it outlasts the next load.
        EXPECT_EQ(Rules::Instance().lives, 9) << scene;
    }
}

}  // namespace
}  // namespace Morva::Settings
