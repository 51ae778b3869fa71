/*
 * Checks the vector and rotation helpers of the engine's maths at their edges: clamped steps, zero
 * vectors, poles, parallel directions and tiny angles. Rotations are compared mostly by what they
 * do to an axis, since a quaternion and its negative turn a vector alike.
 */
#include "engine/base/math.h"

#include <climits>

#include <gmock/gmock.h>

#include "engine/base/random.h"

namespace Engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 1e-4f;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. Values beyond an int stop
    // at its ends, and NaN gives 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {2.6f, 3}, {1e20f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, StepsAndBlendsStopAtTheirTarget) {
    EXPECT_EQ(MoveTowards(1, -5, 2), -1);
    EXPECT_EQ(MoveTowards(0.1f, 0.3f, 1), 0.3f);
    // The blend factor is clamped to 1; unclamped, 3 would give 2 + 3 * 2 = 8.
    EXPECT_EQ(Lerp(2.0f, 4.0f, 3), 4);
}

TEST(Math, ZeroVectorsGiveNeutralResults) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Project(Axis::Up, Vec3()), Vec3());
    EXPECT_EQ(Angle(Vec3(), Axis::Up), 0);
    for (const Quat& rotation : {AngleAxis(90, Vec3()), LookRotation(Vec3()), FromToRotation(Vec3(), Axis::Up)}) {
        EXPECT_EQ(rotation, Quat(1, 0, 0, 0));
    }
}

TEST(Math, TurnsAreLeftHandedAboutZThenXThenY) {
    EXPECT_THAT(AngleAxis(90, Axis::Up) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up));
    // This pins the order of the turns: about Z, Right becomes Up, about X that becomes Forward,
    // and about Y Forward becomes Right again.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    EXPECT_THAT(Vec3(Trs({1, 2, 3}, Euler(0, 90, 0), {1, 1, 2}) * Vec4(Axis::Forward, 1)), IsNear(Vec3(3, 2, 3)));
}

TEST(Math, EulerAnglesGiveTheRotationBackAlsoAtThePoles) {
    EXPECT_THAT(EulerAngles(Euler(20, -130, 70)), IsNear(Vec3(20, -130, 70)));
    // At a pitch of 90 or -90 different angles describe one rotation, and a pitch of 120 has an
    // equivalent below 90, so the rotations are compared and not the angles.
    for (const Vec3& degrees : {Vec3(90, 30, 10), Vec3(-90, 30, 10), Vec3(120, 200, -40)}) {
        const Quat again = Euler(EulerAngles(Euler(degrees)));
        for (const Vec3& axis : {Axis::Up, Axis::Forward}) EXPECT_THAT(again * axis, IsNear(Euler(degrees) * axis));
    }
}

TEST(Math, AimsAtAnyDirectionEvenTheSameAndTheOpposite) {
    RandomGenerator random;
    std::vector<Vec3> directions = {Axis::Forward, Axis::Up, Normalized(Vec3(1e-3f, 0, 1)),
                                    Normalized(Vec3(2e-4f, 0, 1))};
    for (int i = 0; i < 12; ++i) directions.push_back(Normalized(random.InsideUnitSphere()));
    for (const Vec3& from : directions) {
        for (const Vec3& direction : directions) {
            for (const Vec3& to : {direction, -direction}) {
                ASSERT_THAT(FromToRotation(from * 3.0f, to) * from, IsNear(to));
                ASSERT_THAT(LookRotation(to, from) * Axis::Forward, IsNear(to));
            }
        }
    }
    EXPECT_THAT(LookRotation({1, 0, 1}) * Axis::Up, IsNear(Axis::Up));
}

TEST(Math, MeasuresSmallAngles) {
    // The cosine of 0.01 degrees rounds to 1 in a float, so an angle taken from the cosine alone
    // would come out as 0.
    EXPECT_NEAR(Angle(Axis::Forward, Euler(0, 0.01f, 0) * Axis::Forward), 0.01f, 1e-4f);
    for (float yaw = 0; yaw < 360; yaw += 7) {
        ASSERT_NEAR(Angle(Euler(10, yaw, 0), Euler(10, yaw, 0)), 0, 1e-4f) << yaw;
        ASSERT_NEAR(Angle(Euler(10, yaw, 0), -Euler(10, yaw + 0.01f, 0)), 0.01f, 1e-3f) << yaw;
    }
}

TEST(Math, SlerpTakesTheShortArcAndKeepsAHalfTurnLevel) {
    EXPECT_THAT(Slerp(Axis::Forward, Axis::Right * 3.0f, 0.5f), IsNear(Normalized(Vec3(1, 0, 1)) * 2.0f));
    EXPECT_THAT(glm::abs(Slerp(Axis::Forward, -Axis::Forward, 0.5f)), IsNear(Axis::Right));
    // From 10 to 350 degrees the short way is 20 degrees through 0, so the middle looks straight
    // ahead.
    EXPECT_THAT(Slerp(Euler(0, 10, 0), Euler(0, 350, 0), 0.5f) * Axis::Forward, IsNear(Axis::Forward));
    EXPECT_THAT(Slerp(Euler(0, 60, 0), Euler(0, 90, 0), -1) * Axis::Forward, IsNear(Euler(0, 60, 0) * Axis::Forward));
    EXPECT_THAT(SlerpUnclamped(Euler(0, 60, 0), Euler(0, 90, 0), -1) * Axis::Forward,
                IsNear(Euler(0, 30, 0) * Axis::Forward));
}

}  // namespace
}  // namespace Engine
