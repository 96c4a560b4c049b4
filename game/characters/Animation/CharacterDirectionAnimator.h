#pragma once

#include "engine/math/Vector.h"
#include "game/characters/Animation/CharacterAnimator.h"

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::Characters::Animations
{

// The driver that also plays locomotion: after every frame it feeds the smoothed local velocity, as a fraction
// of the forward speed, into "VelocityX" and "VelocityZ" and plays "Moving" or "Idle" on the full-body layer.
// Without a movement it feeds nothing.
class CharacterDirectionAnimator : public CharacterAnimator
{
public:
    void SetMovement(CharacterMovementBase* movement);
    const engine::Vector3& CurrentVelocity() const { return _currentVelocity; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnAfterFrame(float deltaTime) override;

private:
    void UpdateMovementAnimation(float deltaTime);

    engine::Ref<CharacterMovementBase> _actorMovement;
    float _inMovementSmoothTime = 0.1f;        // [Units: s]
    float _toIdleSmoothTime = 1.0f;            // [Units: s]
    float _minVelocityToReturnToIdle = 0.1f;   // fraction of the forward speed
    float _minMovingVelocityMagnitude = 0.15f; // fraction of the forward speed a walk feeds at least
    engine::Vector3 _targetVelocity{0.0f};
    engine::Vector3 _currentVelocity{0.0f};
    engine::Vector3 _velocity{0.0f};
};

} // namespace Quorvane::Characters::Animations
