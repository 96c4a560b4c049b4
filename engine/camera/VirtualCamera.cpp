/*
 * Computes a virtual camera's pose each frame from its transform and targets. UpdateCameraState
 * moves toward the follow point, turns to the look-at target, stores the pose in the transform and
 * then builds the state that brains read, with noise added last. A validity flag, cleared on
 * enabling or by ResetDamping, makes the next update jump to the follow point instead of easing.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

#include <cmath>

namespace engine
{

namespace
{
// ln(100): a damping time covers all but 1% of the way.
constexpr float NegligibleResidual = 4.60517019f;

// Returns the part of the remaining distance to cover in this step. The exponential makes the
// result independent of frame rate for a still target: with a damping time of 1 s, one 1 s step
// leaves 1%, and two 0.5 s steps leave 10% of 10%, the same.
float Damp(float delta, float dampTime, float deltaTime)
{
    if (dampTime <= 0.0f)
        return delta;
    return delta * (1.0f - std::exp(-NegligibleResidual * deltaTime / dampTime));
}
} // namespace

void VirtualCamera::ForceCameraPosition(const Vector3& position, const Quaternion& rotation)
{
    GetTransform().SetPositionAndRotation(position, rotation);
    // The state is set too, so that State() shows the new pose before the next update.
    _state.position = position;
    _state.rotation = rotation;
}

void VirtualCamera::CopyFrom(const VirtualCamera& other, bool includeTargets)
{
    const Transform& source = other.GetTransform();
    // Reads the other camera's transform, not its state, so its shake is not copied.
    ForceCameraPosition(source.Position(), source.Rotation());
    _lens = other._lens;
    _state.lens = _lens;
    if (includeTargets)
    {
        _follow = other._follow;
        _lookAt = other._lookAt;
    }
}

void VirtualCamera::UpdateCameraState(float deltaTime)
{
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    if (const Transform* follow = _follow.Get())
    {
        const Vector3 desired = follow->Position() + _followOffset;
        // With a valid earlier state and no time passed, as when paused, neither branch runs and
        // the camera holds still.
        if (_previousStateValid && deltaTime > 0.0f)
        {
            const Vector3 delta = desired - position;
            position += Vector3{Damp(delta.x, _damping.x, deltaTime), Damp(delta.y, _damping.y, deltaTime),
                                Damp(delta.z, _damping.z, deltaTime)};
        }
        else if (!_previousStateValid)
            position = desired;
    }
    Quaternion rotation = transform.Rotation();
    if (const Transform* lookAt = _lookAt.Get())
    {
        // Aims from the position just computed, so the view does not lag behind the move.
        const Vector3 direction = lookAt->Position() - position;
        // A target practically at the camera gives no usable direction, so the old rotation stays.
        if (Vec::SqrMagnitude(direction) > 1e-10f)
            rotation = Quat::LookRotation(direction, Vec3::Up);
    }
    // Written before the noise: the next update starts from this transform, and shake stored here
    // would build up.
    transform.SetPositionAndRotation(position, rotation);
    _previousStateValid = true;

    _state.position = position;
    _state.rotation = rotation;
    _state.lens = _lens;
    if (CameraNoise* noise = GetComponent<CameraNoise>(); noise && noise->IsActiveAndEnabled())
        noise->Apply(_state, deltaTime);
}

void VirtualCamera::OnEnable()
{
    _previousStateValid = false;
    // Fills the state at once, so that a brain or caller reading it before the first update gets
    // the current pose.
    _state.position = GetTransform().Position();
    _state.rotation = GetTransform().Rotation();
    _state.lens = _lens;
    if (auto* system = GetEngine().FindModule<CameraSystem>())
        system->AddCamera(*this);
}

void VirtualCamera::OnDisable()
{
    if (auto* system = GetEngine().FindModule<CameraSystem>())
        system->RemoveCamera(*this);
}

void VirtualCamera::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_priority", _priority);
    v("_follow", _follow);
    v("_lookAt", _lookAt);
    v("_followOffset", _followOffset);
    v("_damping", _damping);
    v("_lens", _lens);
}

} // namespace engine
