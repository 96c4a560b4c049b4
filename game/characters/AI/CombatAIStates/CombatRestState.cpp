/*
 * Does all its work on entry: it gives up the old rest point, claims a new one if the provider has
 * one within the fight bounds, orders the move and makes the idle brain current.
 */
#include "game/characters/AI/CombatAIStates/CombatRestState.h"

#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::AI::Combat
{

void CombatRestState::ReleaseRestPoint()
{
    // The claim is cleared while the reference still leads to the point; resetting first would
    // leave it taken.
    if (Characters::RestPoint* held = _restPoint.Get())
        held->SetCharacter(nullptr);
    _restPoint.Reset();
}

void CombatRestState::StateEntered(CombatAI& combatAI)
{
    // Released before the search, so that the fighter's own claim does not rule out the point it
    // already had.
    ReleaseRestPoint();
    Characters::Character* character = combatAI.FightingCharacter();
    if (!character)
    {
        combatAI.SetBrainState(combatAI.BrainIdle());
        return;
    }
    // A fighter without fight bounds may chase anywhere, but rests nowhere in particular.
    Characters::RestPoint* point = nullptr;
    Characters::IRestPointProvider* provider = combatAI.RestPointProvider();
    if (provider && !combatAI.BoundsConstrains().empty())
        point =
            provider->TryGetClosestRestPointInBounds(character->Position(), *character, combatAI.BoundsConstrains());
    if (point)
    {
        point->SetCharacter(character);
        _restPoint.Reset(point);
        combatAI.MoveTo(point->Position(), point->Forward());
    }
    else
    {
        combatAI.MoveTo(character->Position(), character->Forward());
    }
    // The claim outlasts this state, since leaving it frees nothing: the point is held until the
    // next entry or a call to ReleaseRestPoint.
    combatAI.SetBrainState(combatAI.BrainIdle());
}

} // namespace Quorvane::AI::Combat
