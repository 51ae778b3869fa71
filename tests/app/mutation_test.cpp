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
#include "game/data/player_data.h"
#include "game/level/level_controller.h"
#include "morva/ecsscene/game_object_entity_creation.h"
#include "morva/save/save_utils.h"
#include "support/game_app.h"
#include "vexel/user_data.h"

namespace Cordon {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

/// The long form sets this to 100000.
constexpr const char* CountVariable = "CORDON_MUTATIONS";

int Count(int shortForm) {
    const char* count = std::getenv(CountVariable);
    return count ? std::max(1, std::atoi(count) * shortForm / 400) : shortForm;
}

/// Damages a text the ways that disks, editors and people do.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    std::string operator()(std::string text) {
        for (int change = Pick(1, 4); change > 0; --change) Change(text);
        return text;
    }

private:
    void Change(std::string& text) {
        static const std::string_view tokens[] = {"{",           "}",    "[",    "]",       "\"",      ",",
                                                  ":",           "null", "true", "-1",      "0",       "1e999",
                                                  "-2147483649", "NaN",  "\"\"", "\\u0000", "\xff\xfe"};
        const size_t at = text.empty() ? 0 : Pick(0, int(text.size()) - 1);
        const size_t length = std::min<size_t>(Pick(1, 64), text.size() - at);
        switch (Pick(0, 5)) {
            case 0:
                if (!text.empty()) text[at] = char(Pick(0, 255));
                break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text.insert(at, tokens[Pick(0, std::size(tokens) - 1)]); break;
            case 4: text.resize(at); break;
            default:
                if (!text.empty()) text[at] = std::string_view("{}[]\":,0-")[Pick(0, 8)];
        }
    }

    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    std::mt19937 random;
};

/// Leaves a JSON text whole, but puts values that no writer gives in place of a few of its numbers.
class ValueDamage {
public:
    explicit ValueDamage(unsigned seed) : random(seed) {}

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
        if (!json.IsNumber() || !chosen.contains(leaf++)) return json;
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

class Mutations : public testing::Test {
protected:
    /// Runs the reader on damaged copies of the text; what it throws is an error, and fine.
    void Survive(const std::string& original, int count, const std::function<void(const std::string&)>& read) {
        Survive(original, count, mutate, read);
    }
    void Survive(const std::string& original, int count, const std::function<std::string(const std::string&)>& damage,
                 const std::function<void(const std::string&)>& read) {
        for (int round = 0; round < count; ++round) {
            const std::string damaged = damage(original);
            try {
                read(damaged);
            } catch (const std::exception&) {
            }
            app.log.Clear();
        }
    }

    Mutator mutate{3};
    ValueDamage damageValues{5};
    Testing::GameApp app;
};

TEST_F(Mutations, OfPreferencesAreForgotten) {
    const fs::path file = app.DataFolder() / "preferences.json";
    const std::string original = R"({"com.viviradode.devuiloggedin": 1, "vexel_firebase_remote_config_cache":
                                    "{\"keys\":[\"a\"],\"values\":[\"b\"]}", "name": "text"})";
    Survive(original, Count(100), [&](const std::string& damaged) {
        Files::Replace(file, damaged);
        const PreferenceStore store(app.DataFolder());
        store.Find("com.viviradode.devuiloggedin");
    });
}

TEST_F(Mutations, OfSavesUserDataTemplatesAndScenesLeaveTheGameRunning) {
    app.BootScene("Level01Scene");
    app.Step(30);
    Game::PlayerData& progress = Morva::Save::SaveUtils::Load<Game::PlayerData>();
    progress.lastUnlockedLevel = 4;
    Morva::Save::SaveUtils::SaveAll();
    const fs::path saveFolder = Morva::Save::SaveUtils::GetDirectory("player_data");
    const fs::path save = fs::directory_iterator(saveFolder)->path();
    const std::string saved = Files::ReadAll(save);

    Survive(saved, Count(100), [&](const std::string& damaged) {
        Files::Replace(save, damaged, fs::file_time_type::clock::now());
        Morva::Save::SaveUtils::Reset();
        Morva::Save::SaveUtils::Load<Game::PlayerData>();
        app.Step();
    });

    Morva::VexelSDK::UserData::Save();
    Survive(Files::ReadAll(Morva::VexelSDK::UserData::FilePath()), Count(100), [&](const std::string& damaged) {
        Files::Replace(Morva::VexelSDK::UserData::FilePath(), damaged);
        Morva::VexelSDK::UserData::Reset();
        Morva::VexelSDK::UserData::Get();
    });

    int name = 0;
    for (const char* path : {"templates/enemies/melee", "templates/guns/rifle", "templates/ui/settings_popup"}) {
        const std::string original = Files::ReadAll(*Content::FindFile(std::string(path) + ".json"));
        Survive(original, Count(50), [&](const std::string& damaged) {
            const std::string copy = fmt::format("fuzz/template_{}", name++);
            app.Write(copy + ".json", damaged);
            const Ref<GameObject> loaded = Content::Load<GameObject>(copy);
            Morva::EcsScene::GameObjectEntityCreation::Instantiate(
                FindObjectOfType<Game::LevelController>()->GetWorld(), loaded, {0, 1, 0}, {});
            app.Step(2);
        });
    }

    const std::string scene = Files::ReadAll(*Content::FindFile("scenes/Level02Scene.json"));
    Survive(scene, Count(8), [&](const std::string& damaged) {
        app.Write("scenes/Level02Scene.json", damaged);
        SceneManager::LoadScene("Level02Scene");
        app.Step(3);
    });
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
        const float turn = float(index) / 20;
        Morva::Input::FingerManagerMono::State state;
        state.fingerCurrentStates.push_back({.pos = {200 + 60 * std::cos(turn), 200 + 60 * std::sin(turn)},
                                             .downThisFrame = index == 0,
                                             .down = true,
                                             .id = 0});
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
        app.BootScene(fs::path(pending.scenePath).filename().string());
        app.Step(int(pending.frames.size()) + 2);
        ++played;
    };
    Survive(recording, Count(10), play);
    Survive(recording, Count(30), damageValues, play);
    EXPECT_GT(played, 0) << "some damage leaves a recording that still plays";
}

}  // namespace
}  // namespace Cordon
