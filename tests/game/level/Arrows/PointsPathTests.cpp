/*
 * Checks the path of points by itself, without a scene. Points are added in order,
 * CalculateDistances then measures the segments, and sampling turns a distance, or a fraction of
 * the total, into a position and a direction. That order matters: distances add up until ClearPath
 * resets them, so a path that is refilled has to be cleared first. The remaining tests cover the
 * ends, repeated points that give segments of no length, and the promise that refilling allocates
 * nothing.
 */
#include "engine/testing/AllocationCounter.h"
#include "game/level/Arrows/Contracts/PointsPath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>

using engine::Vector3;
using Quorvane::Environment::PointingArrows::PointsPath;

namespace
{
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Measures the distances once, after the last point, so the returned path is ready to sample.
// Calling CalculateDistances on it again doubles the total.
PointsPath PathThrough(std::initializer_list<Vector3> points)
{
    PointsPath path(8);
    for (const Vector3& p : points)
        path.AddPoint(p);
    path.CalculateDistances();
    return path;
}
} // namespace

TEST(PointsPathTest, SamplesByDistanceAlongItsSegments)
{
    // 3 along x, then 4 along z.
    const PointsPath path = PathThrough({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    EXPECT_EQ(path.PointsCount(), 3);
    EXPECT_FLOAT_EQ(path.TotalDistance(), 7.0f);
    EXPECT_EQ(path[1], Vector3(3, 0, 0));

    struct Case
    {
        const char* what;
        float distance;
        Vector3 position;
        Vector3 direction;
        bool inside;
    };
    // Distance 5 uses up the 3 of the first segment and goes 2 into the second, giving (3, 0, 2).
    // At exactly 3 the earlier segment answers, so the direction is still along x. The two ends
    // differ: a negative distance is clamped to the start and reported as inside, while one past
    // the end gives the last point, an upward direction and false.
    for (const Case& c : {
             Case{"start", 0, {0, 0, 0}, {1, 0, 0}, true},
             Case{"first segment", 1.5f, {1.5f, 0, 0}, {1, 0, 0}, true},
             Case{"on the joint: the earlier segment", 3, {3, 0, 0}, {1, 0, 0}, true},
             Case{"second segment", 5, {3, 0, 2}, {0, 0, 1}, true},
             Case{"the end", 7, {3, 0, 4}, {0, 0, 1}, true},
             Case{"beyond the end", 7.5f, {3, 0, 4}, {0, 1, 0}, false},
             Case{"negative: the first point", -1, {0, 0, 0}, {1, 0, 0}, true},
         })
    {
        Vector3 position, direction;
        EXPECT_EQ(path.SamplePointByDistance(c.distance, position, direction), c.inside) << c.what;
        ExpectNear(position, c.position, c.what);
        ExpectNear(direction, c.direction, c.what);
    }

    Vector3 position, direction;
    // Half of 7 is 3.5, which is 0.5 into the second segment.
    path.SamplePointByDistanceNormalized(0.5f, position, direction);
    ExpectNear(position, {3, 0, 0.5f}, "half way");
    // Fractions are not clamped to 1: 2 asks for distance 14 and gets the answer for beyond the
    // end.
    path.SamplePointByDistanceNormalized(2.0f, position, direction);
    ExpectNear(position, {3, 0, 4}, "twice the length");
    ExpectNear(direction, {0, 1, 0}, "twice the length");
}

TEST(PointsPathTest, FewerThanTwoPointsHaveNoSegments)
{
    PointsPath path(4);
    // Filled with something other than the expected values, to show that both outputs are written
    // even when the sampling returns false.
    Vector3 position{9.0f}, direction{9.0f};
    EXPECT_FALSE(path.SamplePointByDistance(1, position, direction));
    ExpectNear(position, {0, 0, 0}, "no point");
    ExpectNear(direction, {0, 1, 0}, "no point");

    path.AddPoint({2, 0, 1});
    path.CalculateDistances();
    EXPECT_EQ(path.TotalDistance(), 0.0f);
    // A lone point gives its own position but no segment, so the result is false even at distance
    // 0, which equals the total.
    EXPECT_FALSE(path.SamplePointByDistance(0, position, direction));
    ExpectNear(position, {2, 0, 1}, "one point");
    EXPECT_FALSE(path.SamplePointByDistance(-1, position, direction));
    ExpectNear(position, {2, 0, 1}, "one point, negative");
}

TEST(PointsPathTest, ClearPathStartsAgainAndCalculateDistancesAddsWithoutClearing)
{
    PointsPath path = PathThrough({{0, 0, 0}, {2, 0, 0}});
    // PathThrough has measured the segment of 2 already, so this second call makes it 4.
    path.CalculateDistances();
    EXPECT_FLOAT_EQ(path.TotalDistance(), 4.0f); // the caller's duty to clear first
    path.ClearPath();
    EXPECT_EQ(path.PointsCount(), 0);
    EXPECT_EQ(path.TotalDistance(), 0.0f);
    path.AddPoint({0, 0, 0});
    path.AddPoint({0, 5, 0});
    path.CalculateDistances();
    EXPECT_FLOAT_EQ(path.TotalDistance(), 5.0f);
    Vector3 position, direction;
    EXPECT_TRUE(path.SamplePointByDistance(5, position, direction));
    ExpectNear(position, {0, 5, 0}, "refilled");
}

// A segment of no length (a point to itself, or the shared end of two roads added twice) would divide 0 by 0
// and give a position of NaN: its fraction is 0.
TEST(PointsPathTest, ASegmentOfNoLengthGivesItsPointNotNaN)
{
    Vector3 position, direction;

    const PointsPath leading = PathThrough({{1, 0, 1}, {1, 0, 1}, {4, 0, 1}});
    EXPECT_TRUE(leading.SamplePointByDistance(0, position, direction));
    EXPECT_TRUE(IsFinite(position));
    ExpectNear(position, {1, 0, 1}, "leading repeat");
    // The sample at 0 falls on the first segment, which has no length and so no direction: the
    // result is the zero vector, not a unit one. Callers that turn the direction into a rotation
    // have to allow for it.
    ExpectNear(direction, {0, 0, 0}, "leading repeat");

    // A raid point reached from itself: start and end in one place.
    const PointsPath still = PathThrough({{2, 3, 0}, {2, 3, 0}});
    EXPECT_EQ(still.TotalDistance(), 0.0f);
    // With a total of 0, whatever the fraction, the distance asked for is 0.
    for (float fraction : {0.0f, 0.3f, 1.0f})
    {
        still.SamplePointByDistanceNormalized(fraction, position, direction);
        EXPECT_TRUE(IsFinite(position)) << fraction;
        ExpectNear(position, {2, 3, 0}, "a point to itself");
    }

    // Two roads meeting at (3, 0, 0): the joint is in the path twice.
    const PointsPath joined = PathThrough({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    EXPECT_FLOAT_EQ(joined.TotalDistance(), 7.0f);
    // The segments are 3, 0 and 4 long. Distance 3 falls on the doubled joint itself, and 3.5 has
    // to pass over the empty segment to land 0.5 into the last one.
    for (float d : {0.0f, 3.0f, 3.5f, 7.0f})
    {
        EXPECT_TRUE(joined.SamplePointByDistance(d, position, direction)) << d;
        EXPECT_TRUE(IsFinite(position)) << d;
    }
    joined.SamplePointByDistance(3.5f, position, direction);
    ExpectNear(position, {3, 0, 0.5f}, "past the joint");
    ExpectNear(direction, {0, 0, 1}, "past the joint");
}

TEST(PointsPathTest, RefillingWithinItsCapacityAllocatesNothing)
{
    // Built outside the counted block, so what the constructor reserves is not counted. The rounds
    // fill it to exactly its capacity of 64.
    PointsPath path(64);
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            for (int round = 0; round < 3; ++round)
            {
                path.ClearPath();
                for (int i = 0; i < 64; ++i)
                    path.AddPoint({static_cast<float>(i), 0, static_cast<float>(round)});
                path.CalculateDistances();
                Vector3 position, direction;
                path.SamplePointByDistanceNormalized(0.5f, position, direction);
            }
        });
    EXPECT_EQ(allocations, 0u);
    // 64 points one unit apart make 63 segments. Without the clearing in each round the total
    // would have grown to about three times that.
    EXPECT_FLOAT_EQ(path.TotalDistance(), 63.0f);
}
