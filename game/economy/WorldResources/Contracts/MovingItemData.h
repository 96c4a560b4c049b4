/*
 * Holds the timing, curves and scale factor that a mover copies into an item's tween when a flight
 * phase starts. The push-pull mover keeps two of these, one for each phase.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldResources
{

// The shape of one flight, set in the editor.
struct MovingItemData
{
    // [Units: s] [Limit: >= 0]
    float MinAnimationTime = 0.5f;
    float MaxAnimationTime = 0.5f;
    engine::AnimationCurve PositionCurveXZ = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve PositionCurveY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve RotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Target scale = start scale x this; 1 leaves the scale alone.
    float TargetScaleMultiplier = 1.0f;
    // The push-pull mover switches scaling off while TargetScaleMultiplier is exactly 1, so this
    // curve then has no effect. With 0.5, a node that starts at scale 2 ends at 1.
    engine::AnimationCurve ScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Minimum in x, maximum in y.
    engine::Vector2 AnimationTimeRange() const { return {MinAnimationTime, MaxAnimationTime}; }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("MinAnimationTime", MinAnimationTime);
        visitor("MaxAnimationTime", MaxAnimationTime);
        visitor("PositionCurveXZ", PositionCurveXZ);
        visitor("PositionCurveY", PositionCurveY);
        visitor("RotationCurve", RotationCurve);
        visitor("TargetScaleMultiplier", TargetScaleMultiplier);
        visitor("ScaleCurve", ScaleCurve);
    }
};

} // namespace Quorvane::WorldResources
