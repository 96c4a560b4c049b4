/*
 * Turns one or two parameter values into blend weights for a tree's children. On a line, at most
 * two neighbouring children share the weight; on a plane, each child's influence is limited by its
 * siblings and the results are scaled to sum to 1. The caller owns the output span, which is
 * overwritten on each call.
 */
#include "engine/animation/BlendTree.h"

#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine
{

void BlendTreeChild::Reflect(FieldVisitor& v)
{
    v("_clip", _clip);
    v("_threshold", _threshold);
    v("_position", _position);
    v("_timeScale", _timeScale);
}

void BlendTree::Reflect(FieldVisitor& v)
{
    v("_type", _type);
    v("_parameter", _parameter);
    v("_parameterY", _parameterY);
    v("_children", _children);
}

void BlendTree::ComputeWeights(float x, float y, std::span<float> weights) const
{
    const std::size_t n = std::min(weights.size(), _children.size());
    // Clears entries beyond the children too, so the early returns below need to set only the
    // children that play.
    std::fill(weights.begin(), weights.end(), 0.0f);
    if (n == 0)
        return;
    if (n == 1)
    {
        weights[0] = 1.0f;
        return;
    }
    if (_type == BlendTreeType::Simple1D)
    {
        // Thresholds ascend (checked when the controller is prepared).
        if (x <= _children[0]._threshold)
        {
            weights[0] = 1.0f;
            return;
        }
        for (std::size_t i = 0; i + 1 < n; ++i)
        {
            const float a = _children[i]._threshold;
            const float b = _children[i + 1]._threshold;
            if (x <= b)
            {
                // Thresholds 0, 2 and 6 with x = 3 stop at the pair 2 and 6: t = 0.25, so the
                // weights are 0, 0.75 and 0.25.
                const float t = b > a ? (x - a) / (b - a) : 1.0f;
                weights[i] = 1.0f - t;
                weights[i + 1] = t;
                return;
            }
        }
        weights[n - 1] = 1.0f;
        return;
    }

    // Gradient band interpolation: each child's influence falls off linearly toward every other child.
    const Vector2 p{x, y};
    float total = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
    {
        const Vector2 pi = _children[i]._position;
        float w = 1.0f;
        for (std::size_t j = 0; j < n; ++j)
        {
            if (j == i)
                continue;
            const Vector2 pij = _children[j]._position - pi;
            const float lengthSq = glm::dot(pij, pij);
            // Children at the same point don't limit each other; skipping them also avoids a
            // division by zero.
            if (lengthSq <= 1e-12f)
                continue;
            // 1 at this child and 0 at the other: with children at (0, 0) and (2, 0), p = (0.5, 0)
            // gives them 0.75 and 0.25.
            const float h = 1.0f - glm::dot(p - pi, pij) / lengthSq;
            w = std::min(w, h);
        }
        weights[i] = std::max(w, 0.0f);
        total += weights[i];
    }
    if (total > 1e-6f)
    {
        for (std::size_t i = 0; i < n; ++i)
            weights[i] /= total;
        return;
    }
    // Degenerate layouts: the nearest child takes all.
    std::size_t nearest = 0;
    float best = glm::dot(p - _children[0]._position, p - _children[0]._position);
    for (std::size_t i = 1; i < n; ++i)
    {
        const float d = glm::dot(p - _children[i]._position, p - _children[i]._position);
        if (d < best)
        {
            best = d;
            nearest = i;
        }
    }
    weights[nearest] = 1.0f;
}

} // namespace engine
