#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Rigidbody;
class Transform;
} // namespace engine

namespace Quorvane::Environment
{

// One point mass of a rope, integrated by position (Verlet): its velocity per step is the difference of its
// current and previous positions. A bound point follows its transform, or the rigid body on it; a free one
// falls. A bound transform that is destroyed leaves the point free.
class CableParticle
{
public:
    explicit CableParticle(const engine::Vector3& position);

    const engine::Vector3& Position() const { return _position; }
    void SetPosition(const engine::Vector3& position) { _position = position; }
    engine::Vector3 Velocity() const { return _position - _oldPosition; }

    void UpdatePosition(const engine::Vector3& newPos);
    // One physics step: a free point moves on by its velocity plus `gravityDisplacement` (no damping); a bound
    // one goes to its body's position led by the body's velocity over the step (half of it for an interpolated
    // body), or to its transform. The bound references are read again first.
    void UpdateVerlet(const engine::Vector3& gravityDisplacement);

    // Jumps to the transform and follows it from now on.
    void Bind(engine::Transform& to);
    void UnBind();
    bool IsFree() const { return !_hasBound; }
    bool IsBound() const { return _hasBound; }
    void UpdateCahcedBoundData();

private:
    engine::Vector3 _position;
    engine::Vector3 _oldPosition;
    engine::Ref<engine::Transform> _boundTo;
    engine::Ref<engine::Rigidbody> _boundRigid;
    bool _hasBound = false;
    bool _hasRigidbody = false;
};

} // namespace Quorvane::Environment
