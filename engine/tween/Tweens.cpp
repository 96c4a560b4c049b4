/*
 * Turns typed shortcut calls into requests to a TweenManager, holding no state of its own. Each
 * call first picks a manager, from the target where there is one and else from the current engine,
 * then packs its end value into a Vector4, the one value type the manager works with. Value tweens
 * also wrap the caller's getter and setter in lambdas that convert to and from that Vector4. The
 * manager makes the tween, and its handle goes back to the caller unchanged.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/ITweenAlphaTarget.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/tween/ITweenFillTarget.h"
#include "engine/tween/TweenManager.h"

namespace engine
{

namespace
{
using Kind = TweenRecord::Kind;
// Looked up anew on each call, so a change of the current engine takes effect with the next
// shortcut used.
TweenManager& Manager()
{
    return Engine::Current().Module<TweenManager>();
}
// A tween of an object in a scene runs in that scene's engine; anything else (an asset, a target that is no
// engine object) in the current one.
TweenManager& ManagerOf(const Object* target)
{
    // A null `target` fails both casts and ends at the current engine's manager; ManagerOfTarget
    // relies on this.
    if (const auto* component = dynamic_cast<const Component*>(target))
        return component->GetEngine().Module<TweenManager>();
    if (const auto* object = dynamic_cast<const GameObject*>(target))
        return object->GetEngine().Module<TweenManager>();
    return Manager();
}
TweenManager& ManagerOf(const Transform& transform)
{
    return transform.GetEngine().Module<TweenManager>();
}
// Casts sideways from the adapter interface to Object, which needs Target to be polymorphic. The
// result is null when the implementing class doesn't derive from Object.
template <class Target> TweenManager& ManagerOfTarget(const Target& target)
{
    return ManagerOf(dynamic_cast<const Object*>(&target));
}
Vector4 QuaternionValue(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}
// Euler angles stay raw outside Fast because a quaternion can't hold extra turns: 450 degrees
// about one axis would become the same rotation as 90. The manager must be given the same `mode`,
// or it would read the four numbers wrongly.
Vector4 RotationValue(const Vector3& euler, RotateMode mode)
{
    return mode == RotateMode::Fast ? QuaternionValue(Quat::Euler(euler)) : Vector4{euler, 0.0f};
}
} // namespace

TweenHandle Tweens::To(TweenFunction<float()> getter, TweenFunction<void(float)> setter, float end, float duration)
{
    return Manager().To(
        [g = std::move(getter)] {
            return Vector4{g(), 0.0f, 0.0f, 0.0f};
        },
        [s = std::move(setter)](const Vector4& v) { s(v.x); }, Vector4{end, 0.0f, 0.0f, 0.0f}, duration);
}

// z and w are zero in both the start and the end, so they have no change to animate, and the
// setter drops them.
TweenHandle Tweens::To(TweenFunction<Vector2()> getter, TweenFunction<void(const Vector2&)> setter, const Vector2& end,
                       float duration)
{
    return Manager().To(
        [g = std::move(getter)] {
            return Vector4{g(), 0.0f, 0.0f};
        },
        [s = std::move(setter)](const Vector4& v) {
            s(Vector2{v.x, v.y});
        },
        Vector4{end, 0.0f, 0.0f}, duration);
}

TweenHandle Tweens::To(TweenFunction<Vector3()> getter, TweenFunction<void(const Vector3&)> setter, const Vector3& end,
                       float duration)
{
    return Manager().To(
        [g = std::move(getter)] {
            return Vector4{g(), 0.0f};
        },
        [s = std::move(setter)](const Vector4& v) { s(Vector3{v}); }, Vector4{end, 0.0f}, duration);
}

// Channels map r, g, b, a to x, y, z, w in the getter, the setter and the end value alike; the
// three must keep the same order.
TweenHandle Tweens::To(TweenFunction<engine::Color()> getter, TweenFunction<void(const engine::Color&)> setter,
                       const engine::Color& end, float duration)
{
    return Manager().To(
        [g = std::move(getter)]
        {
            const engine::Color c = g();
            return Vector4{c.r, c.g, c.b, c.a};
        },
        [s = std::move(setter)](const Vector4& v) {
            s(engine::Color{v.x, v.y, v.z, v.w});
        },
        Vector4{end.r, end.g, end.b, end.a}, duration);
}

TweenHandle Tweens::Move(Transform& t, const Vector3& end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::Position, Vector4{end, 0.0f}, d);
}
// Mask bits are 1 for x, 2 for y and 4 for z, so the default 7 takes all three. The zeros in `end`
// are only padding: with a mask of 7 they would pull y and z to 0.
TweenHandle Tweens::MoveX(Transform& t, float end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::Position, Vector4{end, 0.0f, 0.0f, 0.0f}, d, RotateMode::Fast, 1);
}
TweenHandle Tweens::MoveY(Transform& t, float end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::Position, Vector4{0.0f, end, 0.0f, 0.0f}, d, RotateMode::Fast, 2);
}
TweenHandle Tweens::MoveZ(Transform& t, float end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::Position, Vector4{0.0f, 0.0f, end, 0.0f}, d, RotateMode::Fast, 4);
}
TweenHandle Tweens::MoveLocal(Transform& t, const Vector3& end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalPosition, Vector4{end, 0.0f}, d);
}
TweenHandle Tweens::Rotate(Transform& t, const Vector3& endEuler, float d, RotateMode mode)
{
    return ManagerOf(t).TransformTween(t, Kind::Rotation, RotationValue(endEuler, mode), d, mode);
}
// Leaves the mode at its default, Fast, the one under which the manager takes `end` as a
// quaternion.
TweenHandle Tweens::Rotate(Transform& t, const Quaternion& end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::Rotation, QuaternionValue(end), d);
}
TweenHandle Tweens::RotateLocal(Transform& t, const Vector3& endEuler, float d, RotateMode mode)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalRotation, RotationValue(endEuler, mode), d, mode);
}
TweenHandle Tweens::RotateLocal(Transform& t, const Quaternion& end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalRotation, QuaternionValue(end), d);
}
TweenHandle Tweens::Scale(Transform& t, const Vector3& end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalScale, Vector4{end, 0.0f}, d);
}
// One factor for all axes: 2 becomes (2, 2, 2), whatever proportions the scale had before.
TweenHandle Tweens::Scale(Transform& t, float end, float d)
{
    return Scale(t, Vector3{end}, d);
}
TweenHandle Tweens::ScaleX(Transform& t, float end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalScale, Vector4{end, 0.0f, 0.0f, 0.0f}, d, RotateMode::Fast, 1);
}
TweenHandle Tweens::ScaleY(Transform& t, float end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalScale, Vector4{0.0f, end, 0.0f, 0.0f}, d, RotateMode::Fast, 2);
}
TweenHandle Tweens::ScaleZ(Transform& t, float end, float d)
{
    return ManagerOf(t).TransformTween(t, Kind::LocalScale, Vector4{0.0f, 0.0f, end, 0.0f}, d, RotateMode::Fast, 4);
}

// `engine::Color` is spelled out because plain Color names this member function inside Tweens.
TweenHandle Tweens::Color(ITweenColorTarget& target, const engine::Color& end, float d)
{
    return ManagerOfTarget(target).ColorTween(target, end, d, false);
}
// The black in the end colour is never a goal: `alphaOnly` is true, so only its alpha counts.
TweenHandle Tweens::Fade(ITweenColorTarget& target, float endAlpha, float d)
{
    return ManagerOfTarget(target).ColorTween(target, engine::Color{0.0f, 0.0f, 0.0f, endAlpha}, d, true);
}
TweenHandle Tweens::Fade(ITweenAlphaTarget& target, float endAlpha, float d)
{
    return ManagerOfTarget(target).AlphaTween(target, endAlpha, d);
}
TweenHandle Tweens::FillAmount(ITweenFillTarget& target, float end, float d)
{
    return ManagerOfTarget(target).FillTween(target, end, d);
}

TweenHandle Tweens::DelayedCall(float delay, TweenCallback callback)
{
    return Manager().DelayedCall(delay, std::move(callback));
}
Sequence Tweens::Sequence()
{
    return Manager().MakeSequence();
}

// Searches a single manager. For an object that is neither a component nor a game object, that is
// the current engine's at the time of this call, so the engine that was current when the tween was
// made must be current again.
int Tweens::Kill(const Object& target, bool complete)
{
    return ManagerOf(&target).Kill(target, complete);
}
// Reaches the current engine's tweens only; those of other engines run on.
int Tweens::KillAll(bool complete)
{
    return Manager().KillAll(complete);
}
bool Tweens::IsTweening(const Object& target)
{
    return ManagerOf(&target).IsTweening(target);
}

} // namespace engine
