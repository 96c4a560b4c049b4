#pragma once

namespace Quorvane::AI::Combat
{

class CombatAI;

// The acting layer of a fighter: standing or walking to a point.
class CombatActionStateBase
{
public:
    virtual ~CombatActionStateBase() = default;

    virtual void StateEntered(CombatAI& combatAI) = 0;
    virtual void StateExited(CombatAI& combatAI) = 0;
    // [Units: s]
    virtual void StateUpdated(CombatAI& combatAI, float deltaTime) = 0;
};

} // namespace Quorvane::AI::Combat
