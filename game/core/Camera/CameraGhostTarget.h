#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::CameraStuff
{

// The point the follow camera follows and looks at: ahead of the followed character along its heading, and
// smoothed, so that the camera leads a running hero instead of trailing him. Advanced by the camera controller.
class CameraGhostTarget final : public engine::Component
{
public:
    bool HasTarget() const { return static_cast<bool>(_moveTarget); }
    engine::Vector3 Position() const;
    Characters::CharacterMovementBase* MoveTarget() const { return _moveTarget.Get(); }
    void SetTarget(Characters::CharacterMovementBase* target) { _moveTarget = target; }

    void UpdatePosition(float deltaTime);
    // Jumps, smoothed point included, to the character's position plus the additional offset.
    void TeleportToTarget();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    engine::Ref<Characters::CharacterMovementBase> _moveTarget;
    float _maxOffsetFromMoveDirection = 5.0f;
    float _smoothTime = 1.0f;
    float _moveToTargetSpeed = 2.5f;
    engine::Vector3 _additionalOffset{0.0f, 1.0f, 0.0f};
    engine::Vector3 _currentTargetPosition{0.0f};
    engine::Vector3 _velocity{0.0f};
};

} // namespace Quorvane::CameraStuff
