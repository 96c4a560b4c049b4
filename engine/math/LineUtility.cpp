#include "engine/math/LineUtility.h"

#include <cstdint>
#include <glm/geometric.hpp>
#include <utility>

namespace engine
{

namespace
{
// Squared distance from `p` to the segment a–b (to a itself when the segment has no length, as for a closed
// loop whose ends meet).
float SqrDistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const Vector3 ab = b - a;
    const float lengthSq = glm::dot(ab, ab);
    if (lengthSq <= 0.0f)
        return glm::dot(p - a, p - a);
    float t = glm::dot(p - a, ab) / lengthSq;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const Vector3 d = p - (a + ab * t);
    return glm::dot(d, d);
}
} // namespace

void LineUtility::Simplify(std::span<const Vector3> points, float tolerance, std::vector<Vector3>& simplified)
{
    simplified.clear();
    const std::size_t count = points.size();
    if (count < 3)
    {
        simplified.assign(points.begin(), points.end());
        return;
    }
    const float toleranceSq = tolerance > 0.0f ? tolerance * tolerance : 0.0f;

    // An explicit stack of ranges instead of recursion: a densely sampled road must not run the stack out.
    std::vector<std::uint8_t> keep(count, 0);
    keep.front() = 1;
    keep.back() = 1;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    ranges.emplace_back(0, count - 1);
    while (!ranges.empty())
    {
        const auto [first, last] = ranges.back();
        ranges.pop_back();
        if (last <= first + 1)
            continue;
        float farthestSq = -1.0f;
        std::size_t farthest = first;
        for (std::size_t i = first + 1; i < last; ++i)
        {
            const float d = SqrDistanceToSegment(points[i], points[first], points[last]);
            if (d > farthestSq)
            {
                farthestSq = d;
                farthest = i;
            }
        }
        if (farthestSq > toleranceSq)
        {
            keep[farthest] = 1;
            ranges.emplace_back(first, farthest);
            ranges.emplace_back(farthest, last);
        }
    }

    for (std::size_t i = 0; i < count; ++i)
        if (keep[i])
            simplified.push_back(points[i]);
}

} // namespace engine
