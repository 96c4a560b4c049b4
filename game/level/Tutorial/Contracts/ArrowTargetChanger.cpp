/*
 * Delays changes of the arrows' path. ChangePath only records a request in the target fields,
 * Update counts its waiting time, and ForceChangePath copies the request into the current fields
 * and raises the event that tells listeners.
 */
#include "game/level/Tutorial/Contracts/ArrowTargetChanger.h"

#include "engine/core/Transform.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane::Tutorial::DetailedArrows
{

namespace
{
bool SamePoint(const engine::Vector3& a, const engine::Vector3& b)
{
    // The tolerance is squared: 1e-10 allows points about 0.00001 wu apart.
    return Helpers::VectorExtensions::SquareDistance(a, b) <= ArrowTargetChanger::SamePointSquaredTolerance;
}
} // namespace

void ArrowTargetChanger::ChangePath(engine::Transform& origin, const engine::Vector3& newTarget)
{
    if (_currentOrigin.Get() == &origin && SamePoint(_currentTarget, newTarget))
    {
        // Back to the place already shown: whatever waited is dropped and the arrows stay.
        _targetOrigin.Reset(&origin);
        _targetTarget = newTarget;
        _isChangingTarget = false;
        return;
    }
    // Only a request that differs from the recorded one restarts the clock, so callers may repeat
    // the same one freely.
    if (_targetOrigin.Get() != &origin || !SamePoint(_targetTarget, newTarget))
        _passedTime = 0.0f;
    _targetOrigin.Reset(&origin);
    _targetTarget = newTarget;
    _isChangingTarget = true;
}

void ArrowTargetChanger::Update(float deltaTime)
{
    if (!_isChangingTarget)
        return;
    _passedTime += deltaTime;
    if (_passedTime >= _delayBetweenArrowTargetChanging)
        ForceChangePath();
}

void ArrowTargetChanger::ForceChangePath()
{
    engine::Transform* origin = _targetOrigin.Get();
    // Cleared before the event is raised, so a request made by a listener stays pending.
    _isChangingTarget = false;
    _passedTime = 0.0f;
    if (!origin)
        return;
    _currentOrigin.Reset(origin);
    _currentTarget = _targetTarget;
    _arrowsPathChanged.Raise(*origin, _currentTarget);
}

void ArrowTargetChanger::DisableChangingPath()
{
    _isChangingTarget = false;
    _passedTime = 0.0f;
}

} // namespace Quorvane::Tutorial::DetailedArrows
