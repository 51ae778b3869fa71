// Damaged files of every kind that the game reads: each gives an error or a fallback, never a crash or a hang.
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "devtools/replay/recording.h"
#include "devtools/replay/replay_player.h"
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/json.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/label.h"
#include "game/currency/currency_formatter.h"
#include "game/data/player_data.h"
#include "game/level/level_controller.h"
#include "morva/ecsscene/game_object_entity_creation.h"
#include "morva/save/save_utils.h"
#include "support/game_app.h"
#include "support/log_capture.h"
#include "support/test_app.h"
#include "vexel/user_data.h"

namespace Cordon {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

/// The long form sets this to 100000.
constexpr const char* CountVariable = "CORDON_MUTATIONS";

// Scales every test's rounds by one variable: 400 gives the short form, and 100000 turns 100
// rounds into 25000. At least one round is left, as 10 would otherwise turn 8 rounds into 80 / 400
// = 0.
int Count(int shortForm) {
    const char* count = std::getenv(CountVariable);
    return count ? std::max(1, std::atoi(count) * shortForm / 400) : shortForm;
}

/// Damages a text the ways that disks, editors and people do.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    // Each change works on the result of the one before, so later ones can hit text that earlier
    // ones inserted. Two may also cancel out, so the result can equal the original.
    std::string operator()(std::string text) {
        for (int change = Pick(1, 4); change > 0; --change) Change(text);
        return text;
    }

private:
    void Change(std::string& text) {
        static const std::string_view tokens[] = {"{",           "}",    "[",    "]",       "\"",      ",",
                                                  ":",           "null", "true", "-1",      "0",       "1e999",
                                                  "-2147483649", "NaN",  "\"\"", "\\u0000", "\xff\xfe"};
        // An empty text, which an earlier cut can leave, gives position 0 and length 0. The cases
        // that write to text[at] check for it, and the others accept it.
        const size_t at = text.empty() ? 0 : Pick(0, int(text.size()) - 1);
        // Kept within the text: at position 7 of 10 characters, a drawn length of 20 becomes 3.
        const size_t length = std::min<size_t>(Pick(1, 64), text.size() - at);
        switch (Pick(0, 5)) {
            case 0:
                if (!text.empty()) text[at] = char(Pick(0, 255));
                break;
            case 1: text.erase(at, length); break;
            // Repeats a stretch in place, which can give duplicate keys or items in a text that
            // still parses.
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text.insert(at, tokens[Pick(0, std::size(tokens) - 1)]); break;
            // Cuts the text off as an interrupted write would; position 0 leaves nothing.
            case 4: text.resize(at); break;
            default:
                if (!text.empty()) text[at] = std::string_view("{}[]\":,0-")[Pick(0, 8)];
        }
    }

    // Both ends are included, so callers pass a size less one, and low must not exceed high.
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    std::mt19937 random;
};

/// Leaves a JSON text whole, but puts values that no writer gives in place of a few of its numbers.
class ValueDamage {
public:
    explicit ValueDamage(unsigned seed) : random(seed) {}

    // Works in two walks: Leaves counts the numbers, then Rebuild replaces those whose index was
    // drawn. In {"a":1,"b":[2,"x",3]} there are three, and index 1 is the 2. The text must parse
    // and hold at least one number, or there is no index to draw. Equal draws fall together in the
    // set, so fewer than four may change.
    std::string operator()(const std::string& text) {
        const Json tree = Json::Parse(text);
        const int leaves = Leaves(tree);
        chosen.clear();
        for (int change = Pick(1, 4); change > 0; --change) chosen.insert(Pick(0, leaves - 1));
        leaf = 0;
        return Rebuild(tree).Dump();
    }

private:
    static int Leaves(const Json& json) {
        int count = json.IsNumber();
        if (json.IsArray())
            for (const Json& item : json.AsArray()) count += Leaves(item);
        if (json.IsObject())
            for (const Json::Member& member : json.AsObject()) count += Leaves(member.value);
        return count;
    }

    // Has to visit the numbers in document order, counting each once, for the drawn indices to
    // cover them all.
    Json Rebuild(const Json& json) {
        if (json.IsArray()) {
            Json::Array items;
            for (const Json& item : json.AsArray()) items.push_back(Rebuild(item));
            return items;
        }
        if (json.IsObject()) {
            Json::Members members;
            for (const Json::Member& member : json.AsObject()) members.push_back({member.key, Rebuild(member.value)});
            return members;
        }
        // The order of the two tests matters: leaf moves on only for numbers, so strings, booleans
        // and nulls take no index.
        if (!json.IsNumber() || !chosen.contains(leaf++)) return json;
        // Two of these lie just outside a 32-bit int, 2147483648 and -2147483649. The fractions
        // test readers that expect whole numbers.
        static const Json odd[] = {
            Json(-1),    Json(0),  Json(1e30), Json(-1e30), Json(int64_t{1} << 31), Json(-(int64_t{1} << 31) - 1),
            Json(1e-30), Json(1.5)};
        return odd[Pick(0, int(std::size(odd)) - 1)];
    }

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    std::mt19937 random;
    std::set<int> chosen;
    int leaf = 0;
};

/// What no reader throws: a reader that must never fail.
struct Nothing {};

// GoogleTest builds a new fixture for each test, so the game app, its log and both random
// generators start afresh.
class Mutations : public testing::Test {
protected:
    /// Runs the reader on damaged copies of the text. It may throw a `Refusal` only; whatever else it throws fails the
    /// test, and so does a problem in the log that `expected` does not allow.
    template <typename Refusal = Nothing>
    void Survive(const std::string& original, int count, const std::function<void(const std::string&)>& read,
                 const std::function<bool(const std::string&)>& expected) {
        // The std::function takes a copy of the mutator, so the member itself never advances. Each
        // call therefore starts from the same seed, while the rounds within a call go on drawing
        // from the copy.
        Survive<Refusal>(original, count, mutate, read, expected);
    }
    template <typename Refusal = Nothing>
    void Survive(const std::string& original, int count, const std::function<std::string(const std::string&)>& damage,
                 const std::function<void(const std::string&)>& read,
                 const std::function<bool(const std::string&)>& expected) {
        for (int round = 0; round < count; ++round) {
            const std::string damaged = damage(original);
            try {
                read(damaged);
            } catch (const Refusal&) {
            }
            // A failed assertion leaves only this function, and the calling test goes on to its
            // next step.
            for (const std::string& problem : app.log.Problems())
                ASSERT_TRUE(expected(problem)) << problem << "\nafter: " << damaged.substr(0, 200);
            // Cleared every round, so that a problem is reported with the damage that caused it.
            app.log.Clear();
        }
    }

    // For readers whose complaints are not under test: only a crash, a hang or a wrong exception
    // then counts.
    static bool Any(const std::string&) { return true; }

    Mutator mutate{3};
    ValueDamage damageValues{5};
    Testing::GameApp app;
};

TEST_F(Mutations, OfPreferencesAreForgotten) {
    const fs::path file = app.DataFolder() / "preferences.json";
    const std::string original = R"({"com.viviradode.devuiloggedin": 1, "vexel_firebase_remote_config_cache":
                                    "{\"keys\":[\"a\"],\"values\":[\"b\"]}", "name": "text"})";
    int forgotten = 0;
    Survive(
        original, Count(100),
        [&](const std::string& damaged) {
            Files::Replace(file, damaged);
            // Must exist before the store, whose constructor reads the file and logs the damage.
            const Testing::LogCapture log;
            const PreferenceStore store(app.DataFolder());
            // Damaged, it is logged and forgotten whole; else what it holds is read.
            if (log.Count("Ignoring the damaged preferences") == 1) {
                // The key must be gone even where the damage lies elsewhere and left it legible.
                EXPECT_FALSE(store.Find("com.viviradode.devuiloggedin")) << damaged;
                ++forgotten;
            }
        },
        [](const std::string&) { return false; });
    // Without this the test would pass if no damage were ever noticed.
    EXPECT_GT(forgotten, 0);
}

/// What the main menu shows of the progress that the game plays with.
struct Shown {
    // Kept as the texts on the labels, so a comparison covers the formatting as well as the
    // numbers.
    std::string level, gold, rifleDamage;
    bool operator==(const Shown&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
        return out << shown.level << ", " << shown.gold << " gold, rifle damage " << shown.rifleDamage;
    }
};

Shown OnTheMenu() {
    const auto text = [](std::string_view path) { return Testing::Find<Engine::Label>(path).Text(); };
    return {text("PlayButton/LevelNo"), text("Gold/Amount"), text("RifleDamage/Current")};
}

// Builds the expected texts with the game's own formatter and gun table, so that a change of
// balance does not break the test.
Shown OfProgress(int level, int gold, int rifleDamageLevel) {
    const Game::GunEntry* rifle = Game::GunSettings::Instance().gunTable.Find(Game::GunId::KrissVectorRifle);
    return {fmt::format("Level {}", level), Game::Currency::CurrencyFormatter::Format(gold),
            rifle->GetUpgrade(Game::GunUpgradeType::Damage).GetValueStringAtLevel(rifleDamageLevel)};
}

Shown Saved(int level, int gold, int rifleDamageLevel) {
    Game::PlayerData& progress = Game::PlayerData::Get();
    progress.lastUnlockedLevel = level;
    progress.currencyData.goldCoin = gold;
    // Cleared first because the upgrades are then added step by step: a second call asking for 2
    // after one that asked for 1 would otherwise end at 3.
    progress.gun.upgradeLevelIndices = {};
    for (int step = 0; step < rifleDamageLevel; ++step)
        progress.gun.IncreaseUpgradeLevel(Game::GunId::KrissVectorRifle, Game::GunUpgradeType::Damage);
    Morva::Save::SaveUtils::SaveAll();
    return OfProgress(level, gold, rifleDamageLevel);
}

// Goes by the time of last writing. An empty folder gives an empty path, and between equal times
// the first one met stays.
fs::path NewestSave() {
    fs::path newest;
    for (const auto& entry : fs::directory_iterator(Morva::Save::SaveUtils::GetDirectory("player_data")))
        if (newest.empty() || entry.last_write_time() > fs::last_write_time(newest)) newest = entry.path();
    return newest;
}

TEST_F(Mutations, OfSavesUserDataTemplatesAndScenesLeaveTheGameRunning) {
    // A whole older save beside every damaged newer one: the game goes on with what the older one holds, or with what
    // the damage left readable of the newer one, and never with anything else.
    app.BootScene("MainMenu");
    app.Step(2);
    const Shown older = Saved(3, 509, 1);
    const fs::path olderFile = NewestSave();
    Saved(4, 777, 2);
    const fs::path newerFile = NewestSave();
    // The rounds below damage one file and fall back on the other, which means nothing if both
    // saves are the same file.
    ASSERT_NE(olderFile, newerFile);
    const auto olderTime = fs::last_write_time(olderFile);
    const std::string corrupted = "File Corrupted " + newerFile.string();
    int fellBack = 0, readDamaged = 0;
    Survive(
        Files::ReadAll(newerFile), Count(100),
        [&](const std::string& damaged) {
            Files::Replace(newerFile, damaged, olderTime);
            // Drops the progress held in memory, which would otherwise hide what the file now
            // holds.
            Morva::Save::SaveUtils::Reset();
            SceneManager::LoadScene("MainMenu");
            app.Step(2);
            const Game::PlayerData& loaded = Game::PlayerData::Get();
            const Shown shown = OnTheMenu();
            // Holds for both outcomes: whatever was loaded, the menu shows just that.
            EXPECT_EQ(shown, OfProgress(loaded.lastUnlockedLevel, loaded.currencyData.goldCoin,
                                        loaded.gun.GetUpgradeLevelIdx(Game::GunId::KrissVectorRifle,
                                                                      Game::GunUpgradeType::Damage)));
            // Either the damaged file is refused, in two lines, and the older one plays; or it reads.
            const std::vector<std::string> problems = app.log.Problems();
            // Damage can leave a valid save with other values, such as one changed digit, so this
            // branch cannot compare with the older save.
            if (problems.empty()) {
                ++readDamaged;
                return;
            }
            ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
            EXPECT_EQ(problems[0], corrupted);
            EXPECT_EQ(shown, older) << damaged;
            // Survive allows no problem at all here, so the expected two lines are removed once
            // checked. If an assertion above fails, they stay and fail the round there too.
            app.log.Clear();
            ++fellBack;
        },
        [](const std::string&) { return false; });
    EXPECT_GT(fellBack, 0);
    EXPECT_GT(readDamaged, 0) << "some damage leaves a save that still reads";

    // The install's record is read anew or made anew, and says which.
    Morva::VexelSDK::UserData::Save();
    Survive(
        Files::ReadAll(Morva::VexelSDK::UserData::FilePath()), Count(100),
        [&](const std::string& damaged) {
            Files::Replace(Morva::VexelSDK::UserData::FilePath(), damaged);
            // Without this Get would return the cached record and never open the damaged file.
            Morva::VexelSDK::UserData::Reset();
            EXPECT_FALSE(Morva::VexelSDK::UserData::Get().userId.empty());
        },
        [](const std::string& problem) { return problem.find("is unreadable and is made anew") != std::string::npos; });

    // A damaged template or scene is refused as content that cannot be loaded, and the level plays on.
    SceneManager::LoadScene("Level01Scene");
    app.Step(30);
    // Counts on across all three templates, so that each damaged copy has a path of its own and
    // cannot be answered by content loaded earlier.
    int name = 0;
    for (const char* path : {"templates/enemies/melee", "templates/guns/rifle", "templates/ui/settings_popup"}) {
        const std::string original = Files::ReadAll(*Content::FindFile(std::string(path) + ".json"));
        Survive<ContentError>(
            original, Count(50),
            [&](const std::string& damaged) {
                const std::string copy = fmt::format("fuzz/template_{}", name++);
                app.Write(copy + ".json", damaged);
                // A refused template throws here, and the round ends without an object. One that
                // loads is put into the running level's world and stepped, so that the systems
                // meet its odd values.
                const Ref<GameObject> loaded = Content::Load<GameObject>(copy);
                Morva::EcsScene::GameObjectEntityCreation::Instantiate(
                    FindObjectOfType<Game::LevelController>()->GetWorld(), loaded, {0, 1, 0}, {});
                app.Step(2);
            },
            Any);
    }

    // Held in memory because the rounds write to this same path; it is put back afterwards.
    const std::string scene = Files::ReadAll(*Content::FindFile("scenes/Level02Scene.json"));
    Survive<ContentError>(
        scene, Count(8),
        [&](const std::string& damaged) {
            app.Write("scenes/Level02Scene.json", damaged);
            SceneManager::LoadScene("Level02Scene");
            app.Step(3);
        },
        Any);
    // After all that, a good level still plays.
    app.Write("scenes/Level02Scene.json", scene);
    SceneManager::LoadScene("Level02Scene");
    app.Step(30);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Level02Scene");
}

/// Three seconds of the first level: a thumb on the stick that circles, and a finger that drags the view.
std::string ARecording() {
    Morva::Replay::Recording recording;
    recording.width = 1280;
    recording.height = 720;
    recording.scenePath = "scenes/Level01Scene";
    for (int index = 0; index < 180; ++index) {
        // In radians: 180 frames reach 8.95, nearly one and a half circles.
        const float turn = float(index) / 20;
        Morva::Input::FingerManagerMono::State state;
        state.fingerCurrentStates.push_back({.pos = {200 + 60 * std::cos(turn), 200 + 60 * std::sin(turn)},
                                             .downThisFrame = index == 0,
                                             .down = true,
                                             .id = 0});
        // Makes three drags of 60 frames. Each presses at x = 900, moves 4 a frame and lifts at
        // 900 + 59 * 4 = 1136, where down is already false.
        state.fingerCurrentStates.push_back({.pos = {900 + float(index % 60) * 4, 400},
                                             .downThisFrame = index % 60 == 0,
                                             .upThisFrame = index % 60 == 59,
                                             .down = index % 60 != 59,
                                             .id = 1});
        recording.frames.push_back({1.0f / 60, state});
    }
    return recording.ToJson();
}

TEST_F(Mutations, OfReplaysAreRefusedOrPlayed) {
    const std::string recording = ARecording();
    int played = 0;
    const auto play = [&](const std::string& damaged) {
        // A file that cannot be played is refused here, as the command line refuses it.
        const Morva::Replay::Recording& pending = DefaultNamespace::ReplayPlayer::Play(damaged, false);
        // The scene comes from the damaged recording itself: "scenes/Level01Scene" boots
        // "Level01Scene".
        app.BootScene(fs::path(pending.scenePath).filename().string());
        // Runs two frames past the last recorded one, so that the end of the replay is covered
        // too.
        app.Step(int(pending.frames.size()) + 2);
        ++played;
    };
    Survive<Morva::Replay::ReplayFileError>(recording, Count(10), play, Any);
    // Random edits often break the JSON itself. This damage keeps it well formed, so the bad
    // numbers get past the parser to the code that uses them.
    Survive<Morva::Replay::ReplayFileError>(recording, Count(30), damageValues, play, Any);
    EXPECT_GT(played, 0) << "some damage leaves a recording that still plays";
}

}  // namespace
}  // namespace Cordon
