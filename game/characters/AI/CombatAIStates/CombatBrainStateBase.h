#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::AI::Combat
{

class CombatAI;

// The deciding layer of a fighter: idle, chasing a target or going to rest.
class CombatBrainStateBase
{
public:
    virtual ~CombatBrainStateBase() = default;

    // True while this is the fighter's current brain state.
    bool IsActiveState() const { return _isActiveState; }
    void SetIsActiveState(bool isActive) { _isActiveState = isActive; }

    virtual void StateEntered(CombatAI& combatAI) = 0;
    virtual void StateExited(CombatAI& combatAI) = 0;
    // [Units: s]
    virtual void StateUpdated(CombatAI& combatAI, float deltaTime) = 0;
    // The move state arrived where it was sent.
    virtual void ReachedDestination(CombatAI& combatAI, const engine::Vector3& reachedPosition) = 0;

private:
    bool _isActiveState = false;
};

} // namespace Quorvane::AI::Combat
