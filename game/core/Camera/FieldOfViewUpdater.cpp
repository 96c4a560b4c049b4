/*
 * Blends the field of view from its value at the time of a request to the requested one, and
 * passes each new value to listeners through FovChanged.
 */
#include "game/core/Camera/FieldOfViewUpdater.h"

#include "engine/math/Mathf.h"

namespace Quorvane::CameraStuff
{

void FieldOfViewUpdater::SetFovImmediate(LocalFOVData& request)
{
    _targetFov = request;
    // With start and target equal, later updates give this same value whatever the curve returns.
    _startFov = request.FOV();
    _currentFov = request.FOV();
    _passedTime = request.ChangeTime();
    FovChanged.Raise(_currentFov);
}

void FieldOfViewUpdater::AnimateToFov(LocalFOVData& request)
{
    _targetFov = request;
    _startFov = _currentFov;
    _passedTime = 0.0f;
}

void FieldOfViewUpdater::UpdateFovChange(float deltaTime)
{
    const LocalFOVData* target = _targetFov.Get();
    if (!target)
        return;
    _passedTime += deltaTime;
    // A change of no length is complete at once.
    const float progress =
        target->ChangeTime() > 0.0f ? engine::Mathf::Clamp01(_passedTime / target->ChangeTime()) : 1.0f;
    const float eased = engine::Mathf::Clamp01(target->ChangeCurve().Evaluate(progress));
    // Going from 60 to 80, an eased 0.25 gives 65.
    const float value = _startFov + (target->FOV() - _startFov) * eased;
    // Listeners are not called again while the value stands still, for example once the change has
    // finished.
    if (value == _currentFov)
        return;
    _currentFov = value;
    FovChanged.Raise(_currentFov);
}

} // namespace Quorvane::CameraStuff
