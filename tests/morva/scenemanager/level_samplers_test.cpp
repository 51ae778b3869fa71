/*
 * Checks which scene each sampler gives for a level number. Every sampler first goes through a
 * fixed list and then goes on in its own way: repeating, drawing at random, or taking turns
 * between lists. The scenes have names of one letter, so a run of levels reads as a word.
 */
#include "morva/scenemanager/level_samplers.h"

#include "support/game_app.h"

namespace Morva::SceneManager {
namespace {

// Both ends are included. Levels are asked for in rising order from one sampler, so what it
// remembers between calls shows in the result.
std::string Scenes(ILevelSampler&& sampler, int firstLevel, int lastLevel) {
    std::string names;
    for (int level = firstLevel; level <= lastLevel; ++level) names += sampler.GetLevelScene(level)->GetName();
    return names;
}

TEST(LevelSamplers, TakeTheListAndThenEachItsOwnWay) {
    Testing::GameApp app;
    app.Write("node.json", R"({"components": {"SceneNode": {}}})");
    app.Boot(R"([{"name": "List", "components": {"SceneList": {}}, "children": [
      {"template": "node", "name": "a"}, {"template": "node", "name": "b"}, {"template": "node", "name": "c"},
      {"template": "node", "name": "d"}, {"template": "node", "name": "e"}]}])");
    const SceneNodes all = Testing::Find<SceneList>("List").GetAllScenes();
    // The last argument is a level counted from 1, so 3 leaves c, d and e.
    const SceneNodes fromThird = SceneList::Filter(
        all, [](auto) { return true; }, 3);
    EXPECT_EQ(Scenes(RepeatLevelSampler(all, fromThird), 1, 9), "abcdecdec");
    // Level 0 lies before the first level. An empty second list fails only once the first is used
    // up, here at level 6.
    EXPECT_THROW(Scenes(RepeatLevelSampler(all, fromThird), 0, 0), std::out_of_range);
    EXPECT_THROW(Scenes(RepeatLevelSampler(all, {}), 6, 6), std::out_of_range);
    EXPECT_THROW(Scenes(RandomLevelSampler(all, {}), 6, 6), std::out_of_range);

    const std::string drawn = Scenes(RandomLevelSampler(all, fromThird), 6, 11);
    // The draw is without replacement: levels 6 to 8 use each scene once before any comes again in
    // 9 to 11.
    EXPECT_THAT(drawn.substr(0, 3), testing::UnorderedElementsAre('c', 'd', 'e'));
    EXPECT_THAT(drawn.substr(3), testing::UnorderedElementsAre('c', 'd', 'e'));

    // The same list object is passed twice and keeps one position for both places. After a, the
    // turns give c, b, d, then e, b, c: the shared list runs on from c to d to e and back to c.
    const auto twice = std::make_shared<const SceneNodes>(fromThird);
    const auto once = std::make_shared<const SceneNodes>(SceneNodes{all[1]});
    EXPECT_EQ(Scenes(MultiListSampler({all[0]}, {twice, once, twice}), 1, 7), "acbdebc");
}

}  // namespace
}  // namespace Morva::SceneManager
