#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/Dragon/DragonIdleState.h"
#include "game/characters/AI/Dragon/DragonMoveState.h"
#include "game/characters/AI/Dragon/DragonSearchState.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::AI::Dragon
{

// The companion dragon: keeps near the followed target (the hero), wandering around it and resting now and then,
// and runs after it once it is too far from the dragon's goal.
class DragonAI final : public Characters::CharacterAI
{
public:
    // Hands the target to the search part and checks at once whether to go after it.
    void SetFollowTarget(engine::Ref<engine::Transform> followTarget);
    void MoveToPoint(const engine::Vector3& position, const engine::Vector3& facingForward);
    void StartIdle();
    void SetCurrentState(DragonBaseState& state);

    DragonSearchState& SearchState() { return _searchState; }
    DragonIdleState& IdleState() { return _idleState; }
    DragonMoveState& MoveState() { return _moveState; }
    DragonBaseState* CurrentState() const { return _currentState; }
    Characters::CharacterMovementBase* Movement() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void OnLogicBecameEnabled() override { StartIdle(); }
    void OnLogicBecameDisabled() override {}
    void Update() override;

private:
    engine::Ref<engine::Transform> _followTarget;
    DragonSearchState _searchState;
    DragonIdleState _idleState;
    DragonMoveState _moveState;
    // One of the states above.
    DragonBaseState* _currentState = nullptr;
};

} // namespace Quorvane::AI::Dragon
