/*
 * Each step refreshes the cached binding flags and then takes one of three ways: free fall,
 * following a rigid body, or following a plain transform. Each way also records the previous
 * position, from which the velocity is derived.
 */
#include "game/level/Environment/Rope/CableParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Quorvane::Environment
{

CableParticle::CableParticle(const engine::Vector3& position) : _position(position), _oldPosition(position) {}

void CableParticle::UpdatePosition(const engine::Vector3& newPos)
{
    _oldPosition = _position;
    _position = newPos;
}

void CableParticle::UpdateVerlet(const engine::Vector3& gravityDisplacement)
{
    UpdateCahcedBoundData();
    if (!_hasBound)
    {
        const engine::Vector3 next = _position + (_position - _oldPosition) + gravityDisplacement;
        _oldPosition = _position;
        _position = next;
        return;
    }
    if (_hasRigidbody)
    {
        const engine::Rigidbody& body = *_boundRigid;
        // At 3 units/s and a step of 0.02 s the lead is 0.06, or 0.03 for an interpolated body.
        const float lead = body.Interpolation() == engine::RigidbodyInterpolation::Interpolate ? 0.5f : 1.0f;
        UpdatePosition(body.Position() + body.Velocity() * engine::Time::FixedDeltaTime() * lead);
        return;
    }
    UpdatePosition(_boundTo->Position());
}

void CableParticle::Bind(engine::Transform& to)
{
    _boundTo.Reset(&to);
    _boundRigid.Reset(to.GetGameObject().GetComponent<engine::Rigidbody>());
    _position = to.Position();
    // Equal positions mean no velocity, so the jump does not fling the point.
    _oldPosition = _position;
    UpdateCahcedBoundData();
}

// Both positions are kept, so the freed point moves on with its last velocity.
void CableParticle::UnBind()
{
    _boundTo.Reset();
    _boundRigid.Reset();
    UpdateCahcedBoundData();
}

void CableParticle::UpdateCahcedBoundData()
{
    _hasBound = !_boundTo.IsEmpty();
    _hasRigidbody = _hasBound && !_boundRigid.IsEmpty();
}

} // namespace Quorvane::Environment
