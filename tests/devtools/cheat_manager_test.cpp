// The cheat registry: what it lists of an object, and that it lists nothing on a device.
#include "devtools/cheat/cheat_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "game/level/level_controller.h"
#include "game/level/level_end_detection_system.h"
#include "morva/ecs/system_base.h"
#include "support/game_app.h"

namespace Testing {
namespace {

using namespace Engine;
using Morva::Cheat::CheatManager;
using Morva::Cheat::CheatObject;

// Has a registered field but no Annotate, so no member carries a cheat marker and a plain Add of
// it must leave the list unchanged.
struct Plain {
    int speed = 0;
    ENGINE_FIELDS(Plain, speed)
};

// One member for each case that the registry has to tell apart: a marked field, an unmarked one, a
// trigger on a boolean, a trigger marker on an integer, and a marked method with parameters.
struct Marked {
    int speed = 0;
    float gravity = 0;
    bool explode = false;
    int notATrigger = 0;  // the marker counts on booleans only
    // Adding one before scaling keeps the result away from zero when count is 0, so the test can
    // tell a real call with the start values from an empty result: (0 + 1) * 2 = 2.
    int Spawn(int count, float scale = 2) { return static_cast<int>(static_cast<float>(count + 1) * scale); }
    ENGINE_FIELDS(Marked, speed, gravity, explode, notATrigger, Spawn)

    static void Annotate(TypeInfo& type) {
        using namespace Morva::Cheat;
        // Members are looked up by their text, so these strings have to agree with the names given
        // to ENGINE_FIELDS above.
        type.Field("speed").markers.Add(CheatAttribute{{KeyCode::S}});
        type.Field("explode").markers.Add(CheatTriggerAttribute{{KeyCode::E, KeyCode::LeftShift}});
        type.Field("notATrigger").markers.Add(CheatTriggerAttribute{{KeyCode::N}});
        // A default is declared for scale and left out for count, which covers both ways in which
        // a parameter gets its start value.
        type.Method("Spawn")
            .Parameter(0, "count")
            .Parameter(1, "scale", 2.0f)
            .markers.Add(CheatAttribute{{KeyCode::P}});
    }
};

/// Made by another system, not by the level itself.
struct InnerSystem : Morva::Ecs::SystemBase {
    bool boom = false;
    ENGINE_FIELDS(InnerSystem, boom)
    static void Annotate(TypeInfo& type) {
        type.Field("boom").markers.Add(Morva::Cheat::CheatTriggerAttribute{{KeyCode::B}});
    }
};

// Inner() asks for the inner system through this system's own Get, so the level is not the one
// that requests it. The last test uses this to reach a system that is made indirectly.
struct OuterSystem : Morva::Ecs::SystemBase {
    InnerSystem& Inner() const { return Get<InnerSystem>(); }
};

// Keeps the order of trackedFields, so the ElementsAre checks below cover the order of the fields
// as well as which ones are there.
std::vector<std::string_view> FieldNames(const CheatObject& listed) {
    std::vector<std::string_view> names;
    for (const FieldInfo* field : listed.trackedFields) names.push_back(field->name);
    return names;
}

TEST(CheatManager, ListsTheMarkedMembersOfAnObjectInTheEditor) {
    GameApp app;
    app.options.details.isEditor = true;
    app.Boot();
    Plain plain;
    Marked marked;
    CheatManager::Add(plain);
    CheatManager::Add(marked);
    // The same object again, now with the flag that lists fields without regard to markers. It
    // gets an entry of its own beside the first, so index 0 is the marked view and index 1 the
    // full one.
    CheatManager::Add(marked, true);

    ASSERT_THAT(CheatManager::scannedObjects, testing::SizeIs(2));  // the plain one has nothing to list
    const CheatObject& listed = CheatManager::scannedObjects[0];
    // The entry refers to the object itself by address, not to a copy, so a cheat acts on the live
    // object.
    EXPECT_EQ(listed.trackedObject, &marked);
    // Neither gravity, which has no marker, nor notATrigger, whose trigger marker sits on an
    // integer, may appear here or among the triggers.
    EXPECT_THAT(FieldNames(listed), testing::ElementsAre("speed"));
    ASSERT_THAT(listed.triggers, testing::SizeIs(1));
    EXPECT_EQ(listed.triggers[0].fieldInfo->name, "explode");
    EXPECT_THAT(listed.triggers[0].shortCut, testing::ElementsAre(KeyCode::E, KeyCode::LeftShift));
    EXPECT_FALSE(listed.triggers[0].sendTrigger);
    ASSERT_THAT(listed.trackedMethods, testing::SizeIs(1));
    const Morva::Cheat::Method& spawn = listed.trackedMethods[0];
    EXPECT_EQ(spawn.methodInfo->name, "Spawn");
    EXPECT_THAT(spawn.shortCut, testing::ElementsAre(KeyCode::P));
    ASSERT_THAT(spawn.parameterInfos, testing::SizeIs(2));
    EXPECT_EQ(spawn.parameterInfos[0].name, "count");
    EXPECT_EQ(spawn.parameterInfos[1].name, "scale");
    // A parameter starts at its declared default, else at a default value; the start values call the method as they
    // stand.
    ASSERT_THAT(spawn.parameterValues, testing::SizeIs(2));
    // any_cast demands the exact type held: a start value stored as another number type would
    // throw here instead of being converted.
    EXPECT_EQ(std::any_cast<int>(spawn.parameterValues[0]), 0);
    EXPECT_EQ(std::any_cast<float>(spawn.parameterValues[1]), 2.0f);
    EXPECT_EQ(std::any_cast<int>(spawn.methodInfo->invoke(&marked, spawn.parameterValues)), 2);

    // The full view lists all four fields in the order of ENGINE_FIELDS, and explode is among them
    // although it is a trigger in the other view. Spawn is a method and stays out.
    EXPECT_THAT(FieldNames(CheatManager::scannedObjects[1]),
                testing::ElementsAre("speed", "gravity", "explode", "notATrigger"));

    app.Boot();  // a new run starts empty
    EXPECT_THAT(CheatManager::scannedObjects, testing::IsEmpty());
}

TEST(CheatManager, ListsTheLevelAndItsEndDetectionInTheEditorAndNothingOnADevice) {
    // Both modes run the same steps on a fresh app, so the editor flag is the one difference that
    // can explain an empty list.
    for (const bool editor : {true, false}) {
        GameApp app;
        app.options.details.isEditor = editor;
        app.BootScene("Level01Scene");
        app.Step();
        Marked marked;
        // Passing true would list this object in the editor even without markers, so an empty list
        // on a device shows that the flag does not get round the editor check.
        CheatManager::Add(marked, true);
        if (!editor) {
            EXPECT_THAT(CheatManager::scannedObjects, testing::IsEmpty());
            continue;
        }

        auto& level = *FindObjectOfType<Game::LevelController>();
        auto& levelEnd = level.Get<Game::LevelEndDetectionSystem>();
        // Finds an entry by the address of the object it tracks, or end() when there is none. It
        // searches anew at each call, so it also sees entries that were added later in the test.
        const auto listing = [](const void* object) {
            return std::ranges::find(CheatManager::scannedObjects, object, &CheatObject::trackedObject);
        };
        // Has to stop the test on failure, because the next lines dereference what the search
        // returned.
        ASSERT_NE(listing(&level), CheatManager::scannedObjects.end());
        ASSERT_THAT(listing(&level)->trackedMethods, testing::SizeIs(1));
        EXPECT_THAT(listing(&level)->trackedMethods[0].shortCut, testing::ElementsAre(KeyCode::L));

        ASSERT_NE(listing(&levelEnd), CheatManager::scannedObjects.end());
        const CheatObject& listed = *listing(&levelEnd);
        EXPECT_THAT(listed.trackedFields, testing::IsEmpty());
        EXPECT_THAT(listed.trackedMethods, testing::IsEmpty());
        ASSERT_THAT(listed.triggers, testing::SizeIs(2));
        EXPECT_EQ(listed.triggers[0].fieldInfo->name, "triggerLevelComplete");
        EXPECT_THAT(listed.triggers[0].shortCut, testing::ElementsAre(KeyCode::C));
        EXPECT_EQ(listed.triggers[1].fieldInfo->name, "triggerLevelFail");
        EXPECT_THAT(listed.triggers[1].shortCut, testing::ElementsAre(KeyCode::F));
        // The level and its end detection, then the object above; no system without cheat members.
        EXPECT_THAT(CheatManager::scannedObjects, testing::SizeIs(3));

        // Comes after the count of three above on purpose: asking for these systems makes them,
        // and the inner one then adds its own entry to the list.
        const InnerSystem& inner = level.Get<OuterSystem>().Inner();
        ASSERT_NE(listing(&inner), CheatManager::scannedObjects.end()) << "a system that another one made";
        EXPECT_THAT(listing(&inner)->triggers, testing::SizeIs(1));
    }
}

}  // namespace
}  // namespace Testing
