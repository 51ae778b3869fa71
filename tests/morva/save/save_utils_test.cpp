/*
 * Exercises saving and loading through real files in a temporary data folder. Each save goes to
 * the next of three numbered files, and a load takes the last one written that can be read. Load
 * hands out one shared object per type, which tests change in place and write with SaveAll; Reset
 * is needed before the disk is read again. The tests damage, block, rename or redate files between
 * those calls to see which data survives.
 */
#include "morva/save/save_utils.h"

#include "engine/base/files.h"
#include "engine/reflect/serializer.h"
#include "morva/save/serialized_dictionary.h"
#include "support/game_app.h"

namespace Morva::Save {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using SerializedDataStructures::CountMap;
using testing::UnorderedElementsAre;

// Only day and counts are registered as fields besides the base's. isNew stays out of the file and
// is therefore true only if SetupNewData ran on this very object.
struct Diary : SerializedData<Diary> {
    int day = 0;
    CountMap counts;
    bool isNew = false;
    ENGINE_DERIVED_FIELDS(Diary, SerializedData, day, counts)
    static void Annotate(TypeInfo& type) { type.markers.Add(SaveSettingsAttribute{"diary", 3}); }

    void SetupNewData() override { isNew = true; }
    // The old text has already been read once when this runs, so day holds its old value: 2
    // becomes 14. The new text is then read over the same object, and a field it leaves out, such
    // as counts, keeps what the first reading gave it.
    void UpgradeExistingData(std::string& text, const std::string& version) override {
        if (version == "0.1") text = fmt::format(R"({{"day": {}}})", day * 7);
    }
};

struct Saves : testing::Test {
    Saves() { app.Boot(); }

    static void SaveDay(int day) {
        SaveUtils::Load<Diary>().day = day;
        SaveUtils::SaveAll();
    }

    // Without the reset, Load would return the object already held and the file would go untested.
    static Diary& LoadAnew() {
        SaveUtils::Reset();
        return SaveUtils::Load<Diary>();
    }

    static fs::path File(int index) { return SaveUtils::GetFilePath("diary", index); }

    // A directory is listed in no particular order, so compare the result without regard to order.
    static std::vector<std::string> FileNames() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(SaveUtils::GetDirectory("diary")))
            names.push_back(entry.path().filename());
        return names;
    }

    Testing::GameApp app;
};

TEST_F(Saves, RotateAndTheLastWrittenLoadsWhateverTheClockSays) {
    EXPECT_TRUE(SaveUtils::Load<Diary>().isNew);
    SaveDay(1);
    EXPECT_THAT(FileNames(), UnorderedElementsAre("diary_1.data"));
    // The index moves on before each write, so day n lands in file n % 3. On day 10 file 1 is
    // dated a day ahead; day 11 must still load from file 2, though the clock alone would make it
    // the older one.
    for (int day = 2; day < 20; ++day) {
        SaveDay(day);
        ASSERT_EQ(LoadAnew().day, day);
        // As if the clock were then set back by a day.
        if (day == 10) fs::last_write_time(File(day % 3), fs::file_time_type::clock::now() + std::chrono::hours(24));
    }
    EXPECT_THAT(FileNames(), UnorderedElementsAre("diary_0.data", "diary_1.data", "diary_2.data"));
}

TEST_F(Saves, ADamagedFileIsLoggedAndTheNextOlderOneLoads) {
    // Covers text cut short, bytes that are not JSON, wrong types, wrong roots, nesting 50000
    // deep, a key given twice, a key without its value, and a file over the size limit. The bytes
    // need their explicit length, because the leading zero would otherwise end the string.
    const std::string damaged[] = {
        "",
        R"({"day": 9, "cou)",
        std::string("\0\xff\xfe", 3),
        R"({"day": "nine"})",
        "[9]",
        "null",
        std::string(50000, '['),
        R"({"counts": {"keys": ["a", "a"], "values": [1, 2]}})",
        R"({"counts": {"keys": ["a"], "values": []}})",
        fmt::format(R"({{"day": 9, "more": "{}"}})", std::string(Files::MaxDataFileBytes, 'x')),
        "a folder"};
    SaveDay(1);
    const auto goodTime = fs::last_write_time(File(1));
    for (const std::string& text : damaged) {
        // File 2 must count as newer than the good file. Otherwise file 1 would load first and the
        // damaged one would never be tried.
        Files::Replace(File(2), text, goodTime);
        // This entry is a marker, not content: the file is swapped for a directory, which then
        // needs its later time set by hand.
        if (text == "a folder") {
            fs::remove(File(2));
            fs::create_directory(File(2));
            fs::last_write_time(File(2), goodTime + std::chrono::seconds(1));
        }
        EXPECT_EQ(LoadAnew().day, 1) << text.substr(0, 50);
        EXPECT_THAT(app.log.Problems(), testing::ElementsAre("File Corrupted " + File(2).string(), testing::_));
        app.log.Clear();
    }
}

TEST_F(Saves, AFileThatCannotBeWrittenPassesTheSaveOnAndOnlyNoFileAtAllFailsIt) {
    SaveDay(1);
    // A directory that is not empty cannot be replaced by a file, so index 2 is blocked.
    fs::create_directories(File(2) / "in the way");
    // Day 2 is due in file 2 and moves on to file 0. The index follows it, which is why day 3 then
    // goes to file 1.
    SaveDay(2);
    EXPECT_THAT(app.log.Problems(), testing::ElementsAre(testing::AllOf(
                                        testing::HasSubstr("The save went to " + File(0).string() + " instead"),
                                        testing::HasSubstr(File(2).string()))));
    app.log.Clear();
    EXPECT_EQ(LoadAnew().day, 2);
    SaveDay(3);
    EXPECT_EQ(LoadAnew().day, 3);
    EXPECT_EQ(SaveUtils::Load<Diary>().currentFileIdx, 1);

    for (const int index : {0, 1}) {
        fs::remove(File(index));
        fs::create_directories(File(index) / "in the way");
    }
    // With all three paths blocked there is nowhere left to go, and the exception names each of
    // them. Nothing is logged besides.
    EXPECT_THAT([] { SaveDay(4); }, testing::ThrowsMessage<std::system_error>(testing::AllOf(
                                        testing::HasSubstr(File(0).string()), testing::HasSubstr(File(1).string()),
                                        testing::HasSubstr(File(2).string()))));
    EXPECT_THAT(app.log.Problems(), testing::IsEmpty());
    for (const int index : {0, 1, 2}) fs::remove_all(File(index));
    // The failed save has not moved the index: it is still 1, so this one goes to file 2.
    SaveDay(5);
    EXPECT_THAT(FileNames(), UnorderedElementsAre("diary_2.data"));

    // What a crash in the middle of a write leaves is whole here, and is still not taken for a save.
    fs::copy_file(File(2), SaveUtils::GetDirectory("diary") / ".writing");
    fs::remove(File(2));
    EXPECT_TRUE(LoadAnew().isNew);
}

TEST_F(Saves, OlderTextsAreUpgradedAndStrangeIndicesSurvived) {
    // The file's name does not matter for loading. The value 2 has no key and is dropped, whereas
    // a key without a value counts as damage.
    Files::Replace(
        SaveUtils::GetDirectory("diary") / "any name",
        R"({"applicationVersionAtLastSave": "0.1", "currentFileIdx": -5, "day": 2, "counts": {"keys": ["a"], "values": [1, 2]}})");
    Diary& diary = LoadAnew();
    diary.counts.Increase("b", 2);
    diary.counts.Increase("b", 2);
    EXPECT_EQ(diary.day, 14);
    EXPECT_EQ(diary.counts.ToString(), "[a, 1],[b, 4]");
    SaveUtils::Save(diary);
    // The stray index of -5 does no harm: the save goes to file 1 and stores that index. The text
    // is compared whole, so the order of the fields matters too.
    EXPECT_EQ(
        Files::ReadAll(File(1)),
        fmt::format(
            R"({{"applicationVersionAtLastSave":"{}","currentFileIdx":1,"day":14,"counts":{{"keys":["a","b"],"values":[1,4]}}}})",
            App::Version()));
}

TEST_F(Saves, AreWrittenOnFocusLossAndInTheEditorToOneReadableFile) {
    app.options.details.isEditor = true;
    app.Boot();
    SaveUtils::Load<Diary>().day = 5;
    app.App().SetFocus(false);
    // In the editor the text is indented and the index stays at 0, so the same file is written
    // again each time.
    EXPECT_THAT(Files::ReadAll(File(0)), testing::HasSubstr("\n    \"day\": 5,"));
    // No save is asked for between this change and the next boot, yet the 6 must come back.
    SaveUtils::Load<Diary>().day = 6;
    app.Boot();
    EXPECT_EQ(SaveUtils::Load<Diary>().day, 6);
    EXPECT_THAT(FileNames(), UnorderedElementsAre("diary_0.data"));
}

TEST_F(Saves, AResetDeletesTheFolderButFollowsNoLink) {
    const Testing::TempFolder elsewhere;
    const fs::path precious = elsewhere.Write("precious.txt", "keep");
    SaveDay(1);
    // The link sits inside the folder that is about to be deleted; removing it must leave its
    // target alone.
    fs::create_directory_symlink(elsewhere.Path(), SaveUtils::RootPath() / "link");
    const Diary& held = SaveUtils::Load<Diary>();
    SaveUtils::ResetAllData();
    // The reset has also forgotten the data held in memory. If it had not, this call would write
    // it out and bring the folder back.
    SaveUtils::SaveAll();
    EXPECT_FALSE(fs::exists(SaveUtils::RootPath()));
    EXPECT_TRUE(fs::exists(precious));
    // A reference taken before the reset can still be read after it.
    EXPECT_EQ(held.day, 1);
}

}  // namespace
}  // namespace Morva::Save
