// A save cut off at any moment, by a kill or by a write that fails, leaves the last save or the one before it, whole.
#include <csignal>
#include <random>
#include <thread>

#include <sys/resource.h>

#include "engine/base/files.h"
#include "morva/save/save_utils.h"
#include "support/game_app.h"
#include "support/process.h"

namespace Morva::Save {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Set for the writer, which this test program runs in a process of its own.
constexpr const char* WriterFolder = "CORDON_SAVE_WRITER_FOLDER";
/// The long form sets this to 1000.
constexpr const char* RoundsVariable = "CORDON_SAVE_CRASH_ROUNDS";

/// Its padding grows with the count, so that a file cut short or mixed from two saves shows.
struct Tally : SerializedData<Tally> {
    int count = 0;
    std::string padding;
    ENGINE_DERIVED_FIELDS(Tally, SerializedData, count, padding)
    static void Annotate(Engine::TypeInfo& type) { type.markers.Add(SaveSettingsAttribute{"tally", 3}); }

    static std::string PaddingFor(int count) { return std::string(count % 4096 * 7, 'x'); }
    bool IsWhole() const { return padding == PaddingFor(count); }
};

Tally& LoadTally(const fs::path& dataFolder, Testing::GameApp& app) {
    app.options.details.dataFolder = dataFolder;
    app.Boot();
    return SaveUtils::Load<Tally>();
}

TEST(SaveWriter, SavesUntilItIsKilled) {
    const char* folder = std::getenv(WriterFolder);
    if (!folder) GTEST_SKIP() << "the crash test runs this in a process of its own";
    Testing::GameApp app;
    Tally& tally = LoadTally(folder, app);
    while (true) {
        ++tally.count;
        tally.padding = Tally::PaddingFor(tally.count);
        SaveUtils::SaveAll();
        fmt::print("saved {}\n", tally.count);
        std::fflush(stdout);
    }
}

int LastSaved(const fs::path& output) {
    const std::string text = fs::exists(output) ? Engine::Files::ReadAll(output) : "";
    const size_t line = text.rfind("saved ");
    return line == std::string::npos ? 0 : std::atoi(text.c_str() + line + 6);
}

TEST(SaveCrash, AKillAtAnyMomentLeavesTheLastSaveOrTheOneBefore) {
    const char* rounds = std::getenv(RoundsVariable);
    const Testing::TempFolder data;
    std::mt19937 random(11);
    int saved = 0;
    for (int round = 0; round < (rounds ? std::atoi(rounds) : 12); ++round) {
        const fs::path output = data.Path() / fmt::format("writer_{}.txt", round);
        Testing::Process writer(Engine::Files::ExecutableFolder() / "test_morva_save",
                                {.arguments = {"--gtest_filter=SaveWriter.*"},
                                 .environment = {{WriterFolder, (data.Path() / "data").string()}},
                                 .outputFile = output});
        const int wanted = saved + std::uniform_int_distribution(1, 6)(random);
        for (int wait = 0; LastSaved(output) < wanted && writer.Running() && wait < 3000; ++wait)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
        writer.Signal(SIGKILL);
        ASSERT_TRUE(writer.Wait(10s)) << Engine::Files::ReadAll(output);
        const int reported = LastSaved(output);
        ASSERT_GT(reported, saved) << Engine::Files::ReadAll(output);

        Testing::GameApp app;
        const Tally& tally = LoadTally(data.Path() / "data", app);
        // The writer may have finished one more save and been killed before it could say so.
        EXPECT_TRUE(tally.count == reported || tally.count == reported + 1) << tally.count << " after " << reported;
        EXPECT_TRUE(tally.IsWhole()) << tally.count;
        saved = tally.count;
    }
}

TEST(SaveCrash, AWriteThatFailsLosesNothing) {
    Testing::GameApp app;
    Tally& tally = LoadTally(app.DataFolder(), app);
    tally.count = 4000;
    tally.padding = Tally::PaddingFor(tally.count);
    SaveUtils::SaveAll();

    // A file that may grow no larger than this fails its write as a full disk does, where the process would otherwise
    // be ended by SIGXFSZ: the application itself must see to that.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    tally.count = 4001;
    tally.padding = Tally::PaddingFor(tally.count);
    EXPECT_THROW(SaveUtils::SaveAll(), std::system_error);
    setrlimit(RLIMIT_FSIZE, &before);

    SaveUtils::Reset();
    const Tally& loaded = SaveUtils::Load<Tally>();
    EXPECT_EQ(loaded.count, 4000);
    EXPECT_TRUE(loaded.IsWhole());
    for (const auto& entry : fs::directory_iterator(SaveUtils::GetDirectory("tally")))
        EXPECT_FALSE(Engine::Files::IsLeftAside(entry.path())) << entry.path();
}

}  // namespace
}  // namespace Morva::Save
