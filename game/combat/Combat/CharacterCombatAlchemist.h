#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/MouthFireState.h"
#include "game/combat/Combat/States/ThrowEveryoneAwayState.h"
#include "game/combat/Combat/States/ThrowProjectileState.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/core/Timers/SimpleTimer.h"

#include <vector>

namespace Quorvane::AI::Combat
{
class CombatAI;
}

namespace Quorvane::Combat
{

// The alchemist boss's combat: the ordinary fighting plus three special attacks on cooldowns that count from
// the boss's start and stand still while it is stunned. On a best enemy: the blast when it is closer than the
// blast radius (ground plane), else the fire breath at any distance, else the weapon attack. Every few seconds
// it tries a flask at the first near enemy (searcher order) 6 to 10 m away on the ground plane. With a combat
// AI the boss stands still during a special attack and looks for a new target when it ends; without one the
// attacks still run.
//
// Its list of combat targets holds the boss itself: its blast and its puddles spare it (not its allies).
class CharacterCombatAlchemist final : public CharacterCombat, public ICombatTargetsList
{
public:
    CharacterCombatAlchemist();
    ~CharacterCombatAlchemist() override;

    const std::vector<engine::Ref<ICombatTarget>>& CombatTargets() const override { return _ownTargets; }

    States::MouthFireState& MouthFireState() { return _mouthFireState; }
    States::ThrowEveryoneAwayState& ThrowEveryoneAwayState() { return _throwEveryoneAway; }
    States::ThrowProjectileState& ThrowFlaskState() { return _throwFlaskState; }
    // Time left of each cooldown; at most 0 once run out. [Units: s]
    float MouthFireTimeLeft() const { return _mouthFireTimer.TimeLeft(); }
    float ThrowAwayTimeLeft() const { return _throwAwayTimer.TimeLeft(); }
    float FlaskThrowTimeLeft() const { return _flaskThrowTimer.TimeLeft(); }
    float TryThrowFlaskTimeLeft() const { return _tryThrowFlaskTimer.TimeLeft(); }
    // The point moved along the line from the boss to the nearer bound of the throw band (straight-line
    // distance); the boss's own position for a point on it.
    engine::Vector3 ClampToThrowBand(const engine::Vector3& point) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnStatesInitialized() override;
    bool TryStartCustomAttack(ICombatTarget& bestEnemy) override;
    void AdditionalUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    void StartSpecialAttack(CombatBaseState& state, Helpers::SimpleTimer& cooldown, float cooldownTime);
    void StartMouthFire(ICombatTarget& target);
    void StartThrowAway();
    void StartFlaskThrow(ICombatTarget& target);
    void TryThrowFlask();
    void OnAlchemistStateEnded(CombatBaseState& state);
    void TurnToward(const engine::Vector3& position) const;

    // Cooldowns. [Units: s]
    float _delayBetweenMouthFire = 10.0f;
    float _delayBetweenFlaskThrow = 10.0f;
    float _delayBetweenThrowAway = 20.0f;
    // Between two flask attempts. [Units: s]
    float _tryThrowFlaskTimerTime = 5.0f;
    // The flask's band on the ground plane. [Units: wu]
    float _minThrowDistance = 6.0f;
    float _maxThrowDistance = 10.0f;
    // Start that cooldown already run out.
    bool _resetToZeroMouthFireTimer = false;
    bool _resetToZeroThrowAwayTimer = false;
    bool _resetToZeroFlaskThrowTimer = false;
    States::MouthFireState _mouthFireState;
    States::ThrowEveryoneAwayState _throwEveryoneAway;
    States::ThrowProjectileState _throwFlaskState;

    Helpers::SimpleTimer _mouthFireTimer{0.0f};
    Helpers::SimpleTimer _throwAwayTimer{0.0f};
    Helpers::SimpleTimer _flaskThrowTimer{0.0f};
    Helpers::SimpleTimer _tryThrowFlaskTimer{0.0f};
    engine::EventToken _tryThrowFlaskToken;
    bool _hasCombatAi = false;
    engine::Ref<AI::Combat::CombatAI> _combatAI;
    engine::Ref<ICombatTarget> _attackTarget;
    std::vector<engine::Ref<ICombatTarget>> _ownTargets;
};

} // namespace Quorvane::Combat
