/*
 * Writes small JSON files into a test app, loads them as templates, scenes and assets, and checks
 * the objects and references that come out. Link holds references to transforms, an object and an
 * asset, so a wrong target shows as a wrong pointer, position or colour. Write puts a file in
 * place, Boot or BootScene makes the objects, and Find looks them up by name. The last test turns
 * to Transform and how its pose fares when its parent moves or is replaced.
 */
#include "engine/scene/layers.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;
using testing::HasSubstr;

struct Paint : Asset {
    Color color;
    ENGINE_FIELDS(Paint, color)
};

struct Link : Behaviour {
    std::vector<Ref<Transform>> targets;
    Ref<GameObject> spawns;
    Ref<Paint> paint;
    LayerMask sees;
    int number = 0;
    // JSON keys are matched against these names, which is why "numbr" is reported below as no
    // field of Link.
    ENGINE_FIELDS(Link, targets, spawns, paint, sees, number)
};

struct ContentFiles : testing::Test {
    Testing::TestApp app{Types<Paint, Link>()};
};

TEST_F(ContentFiles, InstancesAndClonesPointInsideThemselves) {
    app.Write("paints/red.json", R"({"type": "Paint", "color": "#ff0000"})");
    // The lamp names its own file in "spawns". That is a mere reference and loads, whereas a file
    // that uses itself as a template is an error.
    app.Write(
        "t/lamp.json",
        R"({"components": {"Link": {"targets": ["#Bulb", "#"], "paint": "paints/red", "number": 1, "spawns": "t/lamp"}},
                                 "children": [{"name": "Bulb", "position": [0, 2, 0]}]})");
    app.Boot(
        R"([{"name": "Post", "layer": "Enemy", "components": {"Link": {"targets": ["#Second/Bulb", "#Outside"], "sees": ["Player"]}},
                  "children": [{"template": "t/lamp", "name": "First"},
                               {"template": "t/lamp", "name": "Second", "position": [5, 0, 0],
                                "components": {"Link": {"number": 2, "paint": {"color": [0, 1, 0]}}},
                                "overrides": {"Bulb": {"position": [0, 3, 0]}}}]},
                 {"name": "Outside"}])");
    const Link& first = Find<Link>("First");
    const Link& second = Find<Link>("Second");
    EXPECT_EQ(first.targets.at(0)->Position(), Vec3(0, 2, 0));
    // Second's override lifts its own Bulb to y = 3 and its position adds x = 5; First keeps the
    // template's y = 2.
    EXPECT_EQ(second.targets.at(0)->Position(), Vec3(5, 3, 0));
    EXPECT_EQ(std::pair(first.number, second.number), std::pair(1, 2));
    EXPECT_EQ(first.paint, Content::Load<Paint>("paints/red"));
    EXPECT_EQ(second.paint->color, Colors::Green);
    EXPECT_TRUE(Find<Link>("Post").sees.Contains(NameToLayer("Player")));
    // The template itself stays inactive, though the objects made from it run.
    EXPECT_FALSE(Content::Load<Link>("t/lamp")->IsActiveAndEnabled());

    GameObject& clone = Instantiate(Find("Post"), {0, 0, 10}, Euler(0, 90, 0));
    const Link& link = *clone.GetComponent<Link>();
    EXPECT_TRUE(link.IsActiveAndEnabled());
    EXPECT_EQ(clone.GetLayer(), NameToLayer("Enemy"));
    // The clone's target is the Bulb of its own Second. That one lies at 5, 3, 0 in Post; the
    // quarter turn about y takes x = 5 to z = -5, and the clone's z = 10 makes it 0, 3, 5.
    EXPECT_LT(glm::distance(link.targets.at(0)->Position(), Vec3(0, 3, 5)), 1e-5f);
    EXPECT_EQ(link.targets.at(1).Get(), &Find("Outside").GetTransform());
}

TEST_F(ContentFiles, ATemplateBuiltOnAnotherIsNamedAfterItsOwnFile) {
    app.Write("t/lamp.json", "{}");
    app.Write("t/street_lamp.json", R"({"template": "t/lamp", "components": {"Link": {"targets": ["#street_lamp"]}}})");
    app.Boot(R"([{"template": "t/street_lamp"}])");
    // The file gives no name, so the object takes its own file's name and not "lamp", and the
    // reference by that name leads back to the object itself.
    EXPECT_EQ(Find<Link>("street_lamp").targets.at(0).Get(), &Find("street_lamp").GetTransform());
}

TEST_F(ContentFiles, AnAssetWrittenInPlaceIsReadOnceForItsPlaceHoweverOftenItsSceneLoads) {
    // A and B write the same text, each in a place of its own.
    app.Write("scenes/street.json", R"({"objects": [
        {"name": "A", "components": {"Link": {"paint": {"color": [0, 1, 0]}}}},
        {"name": "B", "components": {"Link": {"paint": {"color": [0, 1, 0]}}}},
        {"name": "C", "components": {"Link": {"paint": {"type": "Paint", "color": [1, 0, 0]}}}}]})");
    app.BootScene("street");
    const Ref<Paint> first[] = {Find<Link>("A").paint, Find<Link>("B").paint, Find<Link>("C").paint};
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[1]->color, Colors::Green);
    EXPECT_EQ(first[2]->color, Colors::Red);
    // Counted once the scene has been read, so a reload that read a paint or a file anew would
    // raise the numbers.
    const Content::Held held = Content::Current().Holds();
    for (int load = 0; load < 3; ++load) {
        SceneManager::LoadScene("street");
        app.Step();
        const Ref<Paint> again[] = {Find<Link>("A").paint, Find<Link>("B").paint, Find<Link>("C").paint};
        EXPECT_THAT(again, testing::ElementsAreArray(first)) << "load " << load;
        EXPECT_EQ(Content::Current().Holds().assets, held.assets) << "load " << load;
        EXPECT_EQ(Content::Current().Holds().files, held.files) << "load " << load;
    }
}

TEST_F(ContentFiles, BrokenFilesNameTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": }", "line 2"},
        {R"({"postion": 1})", "at bad/postion: an object has no such key"},
        {R"({"children": [{"name": "Kid", "components": {"Lnk": {}}}]})",
         "at bad/Kid: there is no component type \"Lnk\""},
        {R"({"components": {"Link": {"numbr": 1}}})", "at bad/Link: Link has no field \"numbr\""},
        {R"({"components": {"Link": {"targets": ["#", "#Gone"]}}})",
         "at bad/Link/targets/1: there is no object \"Gone\""},
        {R"({"components": {"Link": {"paint": "paints/none"}}})", "there is no file \"paints/none.json\""},
        {R"({"components": {"Link": {"paint": "t/plain"}}})", "is not a"},
        {R"({"components": {"Link": {"spawns": "../content/t/plain"}}})", "there is no file"},
        {R"({"layer": "Lava"})", "there is no layer \"Lava\""},
        {R"({"template": "t/bad"})", "includes itself"},
        {R"({"children": [{"template": "t/holds_bad"}]})", "includes itself"},
        {R"({"template": "t/plain", "overrides": {"Kid": {}}})", "no object \"Kid\" to override"},
    };
    app.Write("t/plain.json", "{}");
    app.Write("t/holds_bad.json", R"({"children": [{"template": "t/bad"}]})");
    app.Boot();
    for (const auto& [text, message] : cases) {
        // The same path is written and loaded for every case, so a failed load must leave nothing
        // behind that would hide the next text.
        app.Write("t/bad.json", text);
        EXPECT_THAT([] { Content::Load<GameObject>("t/bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("t/bad.json: "), HasSubstr(message))));
    }
    // A missing resource gives an empty reference here, where Content::Load throws.
    EXPECT_FALSE(Resources::Load<GameObject>("Absent"));
}

struct MoveCounter : Component {
    int moves = 0;
    void OnTransformChanged() override { ++moves; }
};

TEST(Transform, FollowsItsParentAndKeepsThePoseItIsAskedTo) {
    Testing::TestApp app;
    app.Boot(R"([{"name": "P", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                  "children": [{"name": "A", "position": [0, 0, 1]}, {"name": "B"}]}])");
    Transform& parent = Find("P").GetTransform();
    Transform& child = Find("A").GetTransform();
    const auto isAt = [&child](Vec3 position) { return glm::distance(child.Position(), position) < 1e-5f; };
    EXPECT_TRUE(isAt({3, 0, 0}));

    auto& counter = Find("A").AddComponent<MoveCounter>();
    child.Watch(counter);
    parent.SetPosition({1, 1, 0});
    parent.SetPosition({1, 2, 0});
    // Two moves of the parent, with the child's position not read in between, reach the watcher as
    // one call.
    EXPECT_EQ(counter.moves, 1);
    EXPECT_TRUE(isAt({3, 2, 0}));

    child.SetParent(nullptr);
    EXPECT_TRUE(isAt({3, 2, 0}));
    // Leaving the parent keeps the pose in the world, so the parent's scale of 2 moves into the
    // child's own.
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    child.SetParent(parent, false);
    // With false the local pose is kept instead: 3, 2, 0 doubled is 6, 4, 0, turned it is 0, 4,
    // -6, and the parent's 1, 2, 0 gives 1, 6, -6.
    EXPECT_TRUE(isAt({1, 6, -6}));
    EXPECT_EQ(child.SiblingIndex(), 1);

    // Both refusals must come before anything changes, as the unchanged position afterwards shows.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
    EXPECT_THROW(child.SetPosition({0, NAN, 0}), std::invalid_argument);
    EXPECT_TRUE(isAt({1, 6, -6}));
}

}  // namespace
}  // namespace Engine
