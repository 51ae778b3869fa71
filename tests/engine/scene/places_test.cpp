/*
 * Checks that Places hands out memory from the lowest free address upwards, and that this makes
 * objects built together lie together. The first test takes and gives back places directly and
 * compares addresses. The second does the same through whole bodies of game objects, and also
 * checks that a reference to a destroyed object stays empty once its memory is in use again.
 */
#include "engine/scene/places.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "support/test_app.h"

namespace Engine {
namespace {

using Testing::Find;

constexpr size_t Size = 256;

std::vector<void*> TakeMany(Places& places, size_t count) {
    std::vector<void*> taken(count);
    for (void*& place : taken) place = places.Take();
    return taken;
}

// True when each place starts exactly Size bytes after the one before; a run of none or one
// passes.
bool Follow(const std::vector<void*>& run) {
    for (size_t i = 1; i < run.size(); ++i) {
        if (static_cast<std::byte*>(run[i]) != static_cast<std::byte*>(run[i - 1]) + Size) return false;
    }
    return true;
}

TEST(Places, HandOutTheLowestFreeFirstSoThatWhatIsMadeTogetherLiesTogether) {
    Places places(Size, 64);
    const std::vector<void*> first = TakeMany(places, 40);
    EXPECT_TRUE(Follow(first));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first[0]) % 64, 0U);

    // Two bodies of 10 given back, out of order: the next body of 15 fills the lower run first, in order.
    for (size_t i = 29; i >= 20; --i) places.Give(first[i]);
    for (size_t i = 5; i < 15; ++i) places.Give(first[i]);
    // 40 taken less the two tens given back.
    EXPECT_EQ(places.Taken(), 20U);
    const std::vector<void*> next = TakeMany(places, 15);
    EXPECT_EQ(std::vector(next.begin(), next.begin() + 10), std::vector(first.begin() + 5, first.begin() + 15));
    EXPECT_EQ(std::vector(next.begin() + 10, next.end()), std::vector(first.begin() + 20, first.begin() + 25));

    // The last hole first, then the rest of the block, then another block.
    const std::vector<void*> more = TakeMany(places, Places::BlockPlaces);
    // After the five holes left at 25 to 29 come the BlockPlaces - 40 places never used in the
    // first block. The remaining 35 have to come from a second block.
    const auto blockEnd = more.begin() + 5 + (Places::BlockPlaces - 40);
    EXPECT_EQ(std::vector(more.begin(), more.begin() + 5), std::vector(first.begin() + 25, first.begin() + 30));
    EXPECT_EQ(more[5], static_cast<std::byte*>(first.back()) + Size);
    EXPECT_TRUE(Follow(std::vector(more.begin() + 5, blockEnd)));
    EXPECT_TRUE(Follow(std::vector(blockEnd, more.end())));
    EXPECT_EQ(places.Bytes(), 2 * Places::BlockPlaces * Size);
    EXPECT_EQ(places.Taken(), 35 + Places::BlockPlaces);

#if defined(__SANITIZE_ADDRESS__)
    // Reaching a place that was given back is caught, until it is handed out again.
    places.Give(more.back());
    EXPECT_TRUE(__asan_address_is_poisoned(more.back()));
    // Everything below it is taken, so the place just given back is the lowest free one.
    EXPECT_EQ(places.Take(), more.back());
    EXPECT_FALSE(__asan_address_is_poisoned(more.back()));
#endif
}

TEST(Places, ABodyMadeAfterAnotherWasDestroyedTakesItsPlacesAndOldReferencesFindNothing) {
    Testing::TestApp app;
    app.Boot(R"([{"name": "Body", "children": [{"name": "Hips", "children": [{"name": "Spine"}, {"name": "Leg"}]},
                                               {"name": "Head"}]}])");
    const auto bones = [](const GameObject& body) {
        std::vector<const Transform*> found;
        // Visits a parent before its children, so the order is Body, Hips, Spine, Leg, Head and
        // index 2 is the Spine.
        body.Walk(true, [&found](GameObject& bone) {
            found.push_back(&bone.GetTransform());
            return true;
        });
        return found;
    };

    GameObject& first = Instantiate(Find("Body"));
    const std::vector<const Transform*> firstBones = bones(first);
    const Ref<Transform> oldSpine = first.GetTransform().Find("Hips/Spine");
    ASSERT_TRUE(oldSpine);
    Destroy(first);
    // Destruction waits for the end of the frame; without this step the first body would still
    // hold its places when the second is made.
    app.Step();
    EXPECT_FALSE(oldSpine);

    GameObject& second = Instantiate(Find("Body"));
    // The old pointers serve as addresses to compare and must not be followed, since their bones
    // are gone.
    EXPECT_EQ(bones(second), firstBones);
    const Ref<Transform> newSpine = second.GetTransform().Find("Hips/Spine");
    ASSERT_EQ(newSpine.Get(), firstBones[2]);
    EXPECT_FALSE(oldSpine);
    EXPECT_EQ(oldSpine.Get(), nullptr);
    // Old and new Spine share an address, so the stale reference has to throw before it writes;
    // the new bone's position shows that nothing got through.
    EXPECT_THROW(oldSpine->SetLocalPosition({1, 0, 0}), std::logic_error);
    EXPECT_EQ(newSpine->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace Engine
