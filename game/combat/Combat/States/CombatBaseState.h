#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Combat
{

class CharacterCombat;

// One state of a fighter's state machine (idle, showing or hiding the weapon, charging, each attack); states of
// add-ons and bosses derive from it too. States change only through CharacterCombat::SetState, which leaves the
// current one (StateExited) and enters the next (StateEntered); a state may change the state again from its own
// OnStateEntered.
class CombatBaseState
{
public:
    using StateEvent = engine::Event<CombatBaseState&>;

    CombatBaseState() = default;
    // Copying (of designer-set states, field by field) never copies the run-time state or the listeners.
    CombatBaseState(const CombatBaseState&) {}
    CombatBaseState& operator=(const CombatBaseState&) { return *this; }
    virtual ~CombatBaseState() = default;

    // Every frame while current and the fighter is not stunned. [Units: s]
    virtual void UpdateState(CharacterCombat& combat, float deltaTime) = 0;
    // A clip ended on the fighter's animator while this state was current.
    virtual void OnAnimationEnded(CharacterCombat& combat, int animationHash) = 0;

    // Stores the owner, then OnInitialized.
    void Initialize(CharacterCombat& combat)
    {
        _characterCombat = &combat;
        OnInitialized(combat);
    }
    // Active, OnStateEntered, then StateStarted.
    void StateEntered(CharacterCombat& combat)
    {
        _stateIsActive = true;
        OnStateEntered(combat);
        StateStarted.Raise(*this);
    }
    // Inactive, OnStateExited, then StateEnded.
    void StateExited(CharacterCombat& combat)
    {
        _stateIsActive = false;
        OnStateExited(combat);
        StateEnded.Raise(*this);
    }

    bool StateIsActive() const { return _stateIsActive; }
    // Null until initialised.
    CharacterCombat* GetCharacterCombat() const { return _characterCombat; }

    StateEvent StateStarted;
    StateEvent StateEnded;

protected:
    virtual void OnInitialized(CharacterCombat& combat) = 0;
    virtual void OnStateEntered(CharacterCombat& combat) = 0;
    virtual void OnStateExited(CharacterCombat& combat) = 0;

private:
    bool _stateIsActive = false;
    // The owner holds its states, so it outlives them.
    CharacterCombat* _characterCombat = nullptr;
};

} // namespace Quorvane::Combat
