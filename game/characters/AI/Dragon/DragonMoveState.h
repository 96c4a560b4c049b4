#pragma once

#include "engine/math/Vector.h"
#include "game/characters/AI/Dragon/DragonBaseState.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::AI::Dragon
{

// Walks to the goal and hands over to idle once the dragon stands there facing its direction.
class DragonMoveState final : public DragonBaseState
{
public:
    void SetTargetPositionAndForward(const engine::Vector3& position, const engine::Vector3& facingForward);
    const engine::Vector3& TargetPosition() const { return _targetPoisiton; }
    const engine::Vector3& TargetFacingForward() const { return _targetFacingForward; }

    void StateEntered(DragonAI& dragonAI) override;
    void StateUpdate(DragonAI& dragonAI, float deltaTime) override;
    void StateExited(DragonAI&) override {}

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Vector3 _targetPoisiton{0.0f};
    engine::Vector3 _targetFacingForward{0.0f};
};

} // namespace Quorvane::AI::Dragon
