/*
 * Checks that destroyed objects are numbered by a running count, and that an address can be looked
 * up by its number while it is among the last KeptReleases.
 */
#include "engine/reflect/releases.h"

#include <gtest/gtest.h>

#include "engine/reflect/object.h"

namespace Engine {
namespace {

struct Plain : Object {};

TEST(ObjectReleases, NameTheLastDestroyedUntilTooManyCameAfter) {
    const uint64_t before = ObjectReleases();
    const void* first = nullptr;
    {
        const Plain object;
        first = &object;
    }
    EXPECT_EQ(ObjectReleases(), before + 1);
    EXPECT_EQ(ReleasedObject(before), first);
    EXPECT_EQ(ReleasedObject(before + 1), nullptr) << "one still to come";

    // Starting at 1 makes KeptReleases - 1 more releases, so the first is just still kept.
    for (uint64_t i = 1; i < KeptReleases; ++i) Plain();
    EXPECT_EQ(ReleasedObject(before), first);
    Plain();
    EXPECT_EQ(ReleasedObject(before), nullptr) << "one too long ago";
    EXPECT_NE(ReleasedObject(before + 1), nullptr);
}

}  // namespace
}  // namespace Engine
