// A save cut off by a write that fails leaves the last save, whole. A kill at any moment:
// tests/play/save_crash_test.cpp.
#include <csignal>

#include <sys/resource.h>

#include "engine/base/files.h"
#include "morva/save/save_utils.h"
#include "support/game_app.h"

namespace Morva::Save {
namespace {

namespace fs = std::filesystem;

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
