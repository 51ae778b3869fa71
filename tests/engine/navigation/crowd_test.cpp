#include "engine/navigation/crowd.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "support/bit_digest.h"

using namespace Engine;

namespace {

/// A crowd of `count` in a square of `side` metres, drawn from `seed`: walkers and those who stand, of several sizes,
/// some on a storey above, and some pairs on one spot.
std::vector<CrowdMember> Gather(int count, float side, uint32_t seed) {
    uint32_t state = seed;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
    };
    std::vector<CrowdMember> members;
    for (int i = 0; i < count; ++i) {
        CrowdMember member;
        member.position = i % 17 == 5 ? members.back().position : Vec2(next() - 0.5f, next() - 0.5f) * side;
        member.height = next() < 0.1f ? 3.0f : next() * 0.4f;
        member.radius = next() < 0.2f ? 0.3f : 0.4f;
        member.velocity = Vec2(next() - 0.5f, next() - 0.5f) * 4.0f;
        if (next() < 0.6f) {
            member.wish = Vec2(next() - 0.5f, next() - 0.5f) * 6.0f;
            member.remaining = next() * 20;
        }
        member.stoppingDistance = next() * 4;
        members.push_back(member);
    }
    return members;
}

/// Of the advice's bits, in order.
uint64_t Digest(std::span<const CrowdAdvice> advice) {
    Testing::BitDigest digest;
    for (const CrowdAdvice& one : advice) digest.Add({one.velocity.x, one.velocity.y, one.overlap.x, one.overlap.y});
    return digest.Value();
}

}  // namespace

// Each member's advice sums over its neighbours in a fixed order, so finding the same neighbours in another order
// changes the bits, and with them the game a replay recorded. The digests are those of the advice that these crowds
// have always had; a change to them is a change to how every crowd moves.
TEST(Crowd, AdvisesEachCrowdAsItAlwaysHas) {
    const struct {
        int count;
        float side;
        uint64_t digest;
    } cases[] = {{25, 12, 4419403001546065056u},
                 {100, 15, 13961675680116431187u},
                 {400, 30, 2975245481442468359u},
                 {400, 12, 12517614117984416764u},
                 {300, 150, 9021501172004908127u}};
    Crowd crowd;
    for (const auto& [count, side, digest] : cases) {
        const std::vector<CrowdMember> members = Gather(count, side, static_cast<uint32_t>(count) * 7919u);
        EXPECT_EQ(Digest(crowd.Advise(members)), digest) << count << " in " << side << " m";
    }
}
