#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Events/NonAllocEvent.h"

#include <vector>

namespace Quorvane::Combat
{

class CharacterCombat;

// The fighters attacking one target, in order of registration; the first ones may attack at close range.
class CombatAttackers
{
public:
    // Room for a squad pressing one target, so that joining mid-fight allocates nothing.
    CombatAttackers()
    {
        _attackers.reserve(8);
        AttackersCountChanged.Reserve(8);
    }
    // Copying copies the designer-set count only, never the attackers or the listeners.
    CombatAttackers(const CombatAttackers& other) : CombatAttackers() { *this = other; }
    CombatAttackers& operator=(const CombatAttackers& other)
    {
        _additionalAttackersCount = other._additionalAttackersCount;
        return *this;
    }

    int AttackersCount() const { return static_cast<int>(_attackers.size()); }
    // Read only while the count is above 0.
    CharacterCombat* FirstAttacker() const { return _attackers.front().Get(); }
    // -1 when absent.
    int IndexOfAttacker(const CharacterCombat& attacker) const;
    // Appends without a duplicate check and returns the index; RegisteredFirstAttacker when it is now the only one,
    // then AttackersCountChanged.
    int RegisterAttacker(CharacterCombat& attacker);
    // Removes it when present; AttackersCountChanged in any case.
    void RemoveAttacker(const CharacterCombat& attacker);
    bool ShouldAttackInCloseRange(int indexOfAttacker, int availableAttackersCount) const
    {
        return indexOfAttacker < availableAttackersCount + _additionalAttackersCount;
    }
    // Extra close attackers the target admits. [Limit: >= 0]
    void SetAdditionalAttackersCount(int count) { _additionalAttackersCount = count; }
    int AdditionalAttackersCount() const { return _additionalAttackersCount; }
    bool HasAttacker(const CharacterCombat& attacker, int& attackerIndex) const
    {
        attackerIndex = IndexOfAttacker(attacker);
        return attackerIndex >= 0;
    }

    void Reflect(engine::FieldVisitor& visitor) { visitor("_additionalAttackersCount", _additionalAttackersCount); }

    Helpers::NonAllocEvent<CombatAttackers&> AttackersCountChanged;
    engine::Event<CharacterCombat&> RegisteredFirstAttacker;

private:
    std::vector<engine::Ref<CharacterCombat>> _attackers;
    int _additionalAttackersCount = 0;
};

// Whatever can be attacked by several fighters at once.
class IAttackersProvider
{
public:
    virtual ~IAttackersProvider() = default;
    virtual CombatAttackers& Attackers() = 0;
};

} // namespace Quorvane::Combat
