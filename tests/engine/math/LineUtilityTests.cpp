/*
 * Checks a routine that thins out a line of points while staying within a given tolerance of it.
 * Two helpers measure how far a point lies from a segment and from a whole polyline, so the result
 * is judged by its geometry and not against a stored list. The cases run from a finely sampled arc
 * to straight lines, very short inputs, distances right at the tolerance, and a closed loop.
 */
#include "engine/math/LineUtility.h"
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace
{
float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const Vector3 ab = b - a;
    const float lengthSq = Vec::SqrMagnitude(ab);
    // The share of the way from a to b at which p is nearest, held to the segment: for p at 3 on a
    // segment from 0 to 2 it is 6/4 = 1.5, cut to 1, which leaves a distance of 1. A segment of no
    // length would divide by zero, so there the distance is taken to a.
    const float t = lengthSq > 0 ? std::clamp(Vec::Dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return Vec::Distance(p, a + ab * t);
}

float DistanceToPolyline(const Vector3& p, const std::vector<Vector3>& line)
{
    // Needs at least one point. Starting from the first point also gives a right answer for a line
    // of just that one.
    float best = Vec::Distance(p, line.front());
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
    return best;
}

// A half circle of radius 10 sampled every degree, as a road's spline is sampled before it is simplified.
std::vector<Vector3> SampledArc()
{
    std::vector<Vector3> points;
    // Both ends are included, which makes 181 points.
    for (int degree = 0; degree <= 180; ++degree)
    {
        const float a = static_cast<float>(degree) * 3.14159265f / 180.0f;
        points.push_back({10 * std::cos(a), 0, 10 * std::sin(a)});
    }
    return points;
}
} // namespace

TEST(LineUtilityTest, ASampledArcKeepsFewPointsAndStaysWithinTheTolerance)
{
    const std::vector<Vector3> arc = SampledArc();
    // One more than the number of samples, so the first tolerance passes the "fewer points" check
    // with any result up to the full 181.
    std::size_t previousCount = arc.size() + 1;
    for (float tolerance : {0.025f, 0.1f, 0.5f})
    {
        std::vector<Vector3> simplified;
        LineUtility::Simplify(arc, tolerance, simplified);
        // The two ends alone would leave the top of the arc 10 away, far outside each of these
        // tolerances.
        ASSERT_GE(simplified.size(), 3u) << tolerance;
        EXPECT_EQ(simplified.front(), arc.front());
        EXPECT_EQ(simplified.back(), arc.back());
        // A subsequence of the samples, in order.
        auto cursor = arc.begin();
        for (const Vector3& p : simplified)
        {
            // Each search begins where the last match was found, so a point that is out of order
            // is not found. The comparison is exact: points are kept as they were, never
            // recomputed.
            cursor = std::find(cursor, arc.end(), p);
            ASSERT_NE(cursor, arc.end()) << "a point that was not sampled, at tolerance " << tolerance;
        }
        // Every sample lies within the tolerance of what is left.
        for (const Vector3& p : arc)
            EXPECT_LE(DistanceToPolyline(p, simplified), tolerance + 1e-5f) << tolerance;
        // A coarser tolerance keeps fewer points.
        EXPECT_LT(simplified.size(), previousCount) << tolerance;
        previousCount = simplified.size();
    }
    // At 0.025 a chord may span about 8 degrees of this circle: some 25 to 45 points of the 181.
    std::vector<Vector3> fine;
    LineUtility::Simplify(arc, 0.025f, fine);
    // A chord over 8 degrees leaves the arc by 10 * (1 - cos 4°), about 0.0244, just under the
    // tolerance. Covering 180 degrees takes 23 such chords, or 24 points.
    EXPECT_GE(fine.size(), 23u);
    EXPECT_LE(fine.size(), 45u);
}

TEST(LineUtilityTest, CollinearPointsReduceToTheirEnds)
{
    const std::vector<Vector3> line{{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {4, 0, 0}, {4.2f, 0, 0}, {9, 0, 0}};
    std::vector<Vector3> simplified;
    LineUtility::Simplify(line, 0.025f, simplified);
    EXPECT_EQ(simplified, (std::vector<Vector3>{{0, 0, 0}, {9, 0, 0}}));
    // At tolerance 0 too: they lie on the line exactly.
    LineUtility::Simplify(line, 0.0f, simplified);
    EXPECT_EQ(simplified.size(), 2u);
}

TEST(LineUtilityTest, TwoOrFewerPointsStayAsTheyAre)
{
    // Starts with an unrelated point in it, to show that the output is replaced and not added to.
    std::vector<Vector3> simplified{{7, 7, 7}};
    // The points are about 3.7 apart, well within a tolerance of 10, but the ends are kept
    // whatever the tolerance.
    LineUtility::Simplify(std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}, 10.0f, simplified);
    EXPECT_EQ(simplified, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
    LineUtility::Simplify(std::vector<Vector3>{{1, 1, 1}}, 0.1f, simplified);
    EXPECT_EQ(simplified, (std::vector<Vector3>{{1, 1, 1}}));
    LineUtility::Simplify(std::vector<Vector3>{}, 0.1f, simplified);
    EXPECT_TRUE(simplified.empty());
}

TEST(LineUtilityTest, APointStaysOnlyWhenFartherThanTheTolerance)
{
    struct Case
    {
        // Height of the middle point above the line between the two ends, and so its distance from
        // it.
        float offset;
        float tolerance;
        std::size_t kept;
    };
    // A distance equal to the tolerance drops the point; only a larger one keeps it. The negative
    // tolerance keeps it too: comparing squares alone would not, as 0.09 is less than 1.
    for (const Case& c : {Case{0.5f, 0.5f, 2}, Case{0.5001f, 0.5f, 3}, Case{0.01f, 0.0f, 3}, Case{0.3f, -1.0f, 3}})
    {
        std::vector<Vector3> simplified;
        LineUtility::Simplify(std::vector<Vector3>{{0, 0, 0}, {1, c.offset, 0}, {2, 0, 0}}, c.tolerance, simplified);
        EXPECT_EQ(simplified.size(), c.kept) << c.offset << " at " << c.tolerance;
    }
    // A loop whose ends meet keeps its far corners.
    std::vector<Vector3> simplified;
    LineUtility::Simplify(std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {0, 0, 0}}, 0.1f,
                          simplified);
    // The ends coincide and give no direction to measure from, so distance from that point has to
    // count: the corners lie 2, 2.83 and 2 away, far more than 0.1.
    EXPECT_EQ(simplified.size(), 5u);
}
