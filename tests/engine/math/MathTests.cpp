#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

using namespace engine;

namespace
{
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(CurveTest, EaseInOutMatchesSmoothstepAndClampsOutside)
{
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 1.0f);
    AnimationCurve scaled = AnimationCurve::EaseInOut(1, 10, 3, 20);
    EXPECT_NEAR(scaled.Evaluate(2.0f), 15.0f, 1e-5f);
}

TEST(CurveTest, HermiteWithTangentsAndSteps)
{
    // A line written with tangents evaluates as the line.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    // Three keys: the middle one is reached exactly.
    AnimationCurve three({Keyframe{0, 0, 0, 0}, Keyframe{1, 5, 0, 0}, Keyframe{2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(three.Evaluate(1.0f), 5.0f);
    EXPECT_NEAR(three.Evaluate(0.5f), 2.5f, 1e-6f);
    AnimationCurve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 2, INFINITY, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(SmoothDampTest, ConvergesWithoutOvershootAndRespectsMaxSpeed)
{
    float velocity = 0.0f, value = 0.0f;
    // One step of 0.1 s with smooth time 0.3 s from 0 toward 10, against the closed form.
    float omega = 2.0f / 0.3f, x = omega * 0.1f;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = -10.0f, temp = omega * change * 0.1f;
    float expected = 10.0f + (change + temp) * exp;
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 0.1f);
    EXPECT_NEAR(value, expected, 1e-5f);
    for (int i = 0; i < 200; ++i)
    {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float v2 = 0.0f;
    float limited = Mathf::SmoothDamp(0.0f, 100.0f, v2, 0.1f, 0.1f, 5.0f);
    EXPECT_LE(limited, 5.0f * 0.1f + 1e-4f);

    Vector3 vel{0.0f};
    Vector3 pos = Vec::SmoothDamp({0, 0, 0}, {10, 0, 0}, vel, 0.3f, 0.1f);
    EXPECT_NEAR(pos.x, expected, 1e-4f);
    float angleVelocity = 0.0f;
    float angle = Mathf::SmoothDampAngle(350.0f, 10.0f, angleVelocity, 0.3f, 0.1f);
    EXPECT_GT(angle, 350.0f); // the short way, through 360
}

TEST(MathfTest, Table)
{
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Round half to even.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
}

TEST(QuatTest, EulerOrderLookRotationAndAngles)
{
    // Z, then X, then Y: pitch then yaw moves forward down and to the right.
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward, {1, 0, 0});
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward, {0, -1, 0});
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right, {0, 1, 0});
    ExpectNear(Quat::Euler(30, 90, 0) * Vec3::Forward, {std::cos(0.5236f), -0.5f, 0});
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{80, 200, 5}, Vector3{0, 359, 0}, Vector3{300, 10, 170}})
    {
        Quaternion q = Quat::Euler(e);
        EXPECT_LT(Quat::Angle(Quat::Euler(Quat::ToEuler(q)), q), 0.01f);
    }
    ExpectNear(Quat::ToEuler(Quat::Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
    Quaternion look = Quat::LookRotation({1, 0, 1});
    ExpectNear(look * Vec3::Forward, Vec::Normalized(Vector3{1, 0, 1}));
    ExpectNear(look * Vec3::Up, {0, 1, 0});
    ExpectNear(Quat::LookRotation({0, 1, 0}) * Vec3::Forward, {0, 1, 0});
    EXPECT_NEAR(Quat::Angle(Quat::Identity, Quat::Euler(0, 90, 0)), 90.0f, 1e-3f);
    Quaternion halfway = Quat::RotateTowards(Quat::Identity, Quat::Euler(0, 90, 0), 45.0f);
    EXPECT_NEAR(Quat::Angle(Quat::Identity, halfway), 45.0f, 1e-3f);
}

// The walker's turn matches the general look-and-rotate: about the vertical alone across the wrap, within and
// beyond the step, with nothing left to turn, and from a tilted rotation (the general path itself).
TEST(QuatTest, TurnTowardsHeadingMatchesTheGeneralTurn)
{
    struct Case
    {
        Quaternion from;
        Vector3 heading;
        float maxDegrees;
    };
    const Case cases[] = {
        {Quat::Identity, {1, 0, 0}, 30.0f},                       // a step short of the heading
        {Quat::Identity, {1, 0, 0}, 120.0f},                      // reaches it
        {Quat::Euler(0, 170, 0), {-0.2f, 0, -1}, 25.0f},          // the shorter way crosses 180
        {Quat::Euler(0, -170, 0), {0.2f, 0, -1}, 5.0f},           // and back
        {Quat::Euler(0, 45, 0), {1, 0, 1}, 10.0f},                // already facing it
        {Quat::Euler(0, 90, 0), {-1, 0, 0.001f}, 90.0f},          // nearly straight behind
        {Quat::Euler(20, 30, 0), {0, 0, 1}, 15.0f},               // tilted: not a turn about the vertical
        {Quaternion{-1.0f, 0.0f, 0.0f, 0.0f}, {0, 0, -1}, 40.0f}, // the identity's other sign
    };
    for (const Case& c : cases)
    {
        const Quaternion expected = Quat::RotateTowards(c.from, Quat::LookRotation(c.heading), c.maxDegrees);
        const Quaternion turned = Quat::TurnTowardsHeading(c.from, c.heading, c.maxDegrees);
        EXPECT_LT(Quat::Angle(turned, expected), 0.01f) << c.heading.x << ", " << c.heading.z << " by " << c.maxDegrees;
    }
}

// The walker's turn as it was first written (one angle for the heading, the shorter way by std::remainder): the
// cheaper turn must give these very bits.
Quaternion TurnByBothAngles(const Quaternion& from, const Vector3& heading, float maxDegreesDelta)
{
    if (std::abs(from.x) > 1e-6f || std::abs(from.z) > 1e-6f || maxDegreesDelta < 0.0f)
        return Quat::RotateTowards(from, Quat::LookRotation(heading), maxDegreesDelta);
    const float current = 2.0f * std::atan2(from.y, from.w);
    const float target = std::atan2(heading.x, heading.z);
    float turn = std::remainder(target - current, 2.0f * Mathf::PI);
    const float maxTurn = maxDegreesDelta * Mathf::Deg2Rad;
    if (std::abs(turn) > maxTurn)
        turn = std::copysign(maxTurn, turn);
    const float half = (current + turn) * 0.5f;
    return Quaternion{std::cos(half), 0.0f, std::sin(half), 0.0f};
}

bool SameBits(const Quaternion& a, const Quaternion& b)
{
    return std::memcmp(&a, &b, sizeof(Quaternion)) == 0;
}

// Walkers' turns of every kind: either sign of the rotation, headings all round and near the step's edge and
// straight behind, slow and fast, tiny and whole-turn steps, each turn fed back as the next one's start.
TEST(QuatTest, TurnTowardsHeadingGivesTheBitsOfTheTurnByBothAngles)
{
    std::mt19937 random(37);
    std::uniform_real_distribution<float> angle(-1.7f * Mathf::PI, 1.7f * Mathf::PI);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float steps[] = {0.0f, 0.001f, 0.5f, 2.0f, 9.0f, 30.0f, 85.0f, 89.0f, 120.0f, 200.0f, 400.0f};
    int checked = 0;
    for (int walker = 0; walker < 20000; ++walker)
    {
        const float yaw = angle(random) * 0.5f;
        Quaternion rotation{std::cos(yaw), 0.0f, std::sin(yaw), 0.0f};
        const float maxDegrees = walker % 3 == 0 ? steps[walker % std::size(steps)] : unit(random) * 20.0f;
        for (int step = 0; step < 40; ++step)
        {
            const float current = 2.0f * std::atan2(rotation.y, rotation.w);
            // Around the forward within a few steps' width, now and then straight behind, else anywhere.
            const float spread = maxDegrees * Mathf::Deg2Rad * 3.0f + 0.02f;
            const float way = step % 7 == 0   ? current + Mathf::PI + (unit(random) - 0.5f) * 0.04f
                              : step % 2 == 0 ? current + (unit(random) - 0.5f) * spread
                                              : angle(random);
            const float speed = step % 5 == 0 ? 0.011f : 0.2f + unit(random) * 6.0f;
            const Vector3 heading{std::sin(way) * speed, 0.0f, std::cos(way) * speed};
            const Quaternion expected = TurnByBothAngles(rotation, heading, maxDegrees);
            const Quaternion turned = Quat::TurnTowardsHeading(rotation, heading, maxDegrees);
            ASSERT_TRUE(SameBits(turned, expected)) << "from " << rotation.w << ", " << rotation.y << " toward "
                                                    << heading.x << ", " << heading.z << " by " << maxDegrees;
            rotation = turned;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 800000);
}

TEST(VecTest, AnglesAndMoves)
{
    EXPECT_NEAR(Vec::Angle(Vec3::Forward, Vec3::Right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vec3::Forward, Vec3::Left, Vec3::Up), -90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vec::Angle(Vector3{0.0f}, Vec3::Up), 0.0f);
    ExpectNear(Vec::MoveTowards({0, 0, 0}, {10, 0, 0}, 4.0f), {4, 0, 0});
    ExpectNear(Vec::Normalized(Vector3{0.0f}), {0, 0, 0});
    ExpectNear(Vec::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0});
}

TEST(ColorTest, HsvAndHtml)
{
    Color red = Color::HSVToRGB(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(red, Color(1, 0, 0, 1));
    float h, s, v;
    Color::RGBToHSV(Color(0, 0, 1), h, s, v);
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtml("#FF8000", parsed));
    EXPECT_NEAR(parsed.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(parsed.ToHtmlRGB(), "FF8000");
    EXPECT_FALSE(Color::TryParseHtml("FF8000", parsed));
    EXPECT_FALSE(Color::TryParseHtml("#GG0000", parsed));
}
