#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"

namespace engine
{

class Object;
class Transform;
class ITweenColorTarget;
class ITweenAlphaTarget;
class ITweenFillTarget;

// Shortcuts that make tweens with a TweenManager: that of the target's engine for a transform, an adapter
// target that is a component, and Kill or IsTweening of an object in a scene; the current engine's otherwise.
// Positions and rotations are world ones unless named local; scales are local. Rotations take Euler angles in
// degrees.
class Tweens
{
public:
    static TweenHandle To(TweenFunction<float()> getter, TweenFunction<void(float)> setter, float end, float duration);
    static TweenHandle To(TweenFunction<Vector2()> getter, TweenFunction<void(const Vector2&)> setter,
                          const Vector2& end, float duration);
    static TweenHandle To(TweenFunction<Vector3()> getter, TweenFunction<void(const Vector3&)> setter,
                          const Vector3& end, float duration);
    static TweenHandle To(TweenFunction<Color()> getter, TweenFunction<void(const Color&)> setter, const Color& end,
                          float duration);

    static TweenHandle Move(Transform& transform, const Vector3& end, float duration);
    static TweenHandle MoveX(Transform& transform, float end, float duration);
    static TweenHandle MoveY(Transform& transform, float end, float duration);
    static TweenHandle MoveZ(Transform& transform, float end, float duration);
    static TweenHandle MoveLocal(Transform& transform, const Vector3& end, float duration);
    static TweenHandle Rotate(Transform& transform, const Vector3& endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle Rotate(Transform& transform, const Quaternion& end, float duration);
    static TweenHandle RotateLocal(Transform& transform, const Vector3& endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static TweenHandle RotateLocal(Transform& transform, const Quaternion& end, float duration);
    static TweenHandle Scale(Transform& transform, const Vector3& end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration);
    static TweenHandle ScaleX(Transform& transform, float end, float duration);
    static TweenHandle ScaleY(Transform& transform, float end, float duration);
    static TweenHandle ScaleZ(Transform& transform, float end, float duration);

    // Renderer and UI graphic colours, their alpha, canvas-group alpha and image fill, through the adapters.
    static TweenHandle Color(ITweenColorTarget& target, const engine::Color& end, float duration);
    static TweenHandle Fade(ITweenColorTarget& target, float endAlpha, float duration);
    static TweenHandle Fade(ITweenAlphaTarget& target, float endAlpha, float duration);
    static TweenHandle FillAmount(ITweenFillTarget& target, float end, float duration);

    static TweenHandle DelayedCall(float delay, TweenCallback callback);
    static engine::Sequence Sequence();

    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);
};

} // namespace engine
