#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Quorvane::AI
{
class ZoneBounds;
}

namespace Quorvane::AI::Combat
{
class CombatAI;
}

namespace Quorvane::Characters
{
class Character;
} // namespace Quorvane::Characters

namespace Quorvane::Combat
{

class CharacterCombat;

// A group of fighters: an optional leader and the soldiers, each steered by its CombatAI. The squad spreads the
// soldiers on a ring around the leader, tells them when the leader starts a fight, hands them its fight bounds,
// and reports each member's death (its character's logic switched off) and the death of the whole squad.
//
// Initialised once, at its start or earlier by whoever fills it. The leader is fixed from then on: only a leader
// who is not the hero leaves, by dying. Soldiers join through AddNewSoldier and leave only by dying.
class CombatSquad : public engine::Component
{
public:
    using MemberEvent = engine::Event<CharacterCombat&>;
    using SquadEvent = engine::Event<CombatSquad&>;

    // Links and subscribes the listed soldiers, lays out the formation and follows the leader; once.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // Before Initialize only; afterwards it logs "Can't change leader after squad initialized!" and the leader
    // stays.
    void SetLeader(CharacterCombat& newLeader);
    // Lists the soldier unless it is listed, links it to this squad and follows its death, once however often
    // it is added. The formation stays until RecalculateSquadSoldierOffsets. A soldier without a character
    // is an error naming the squad.
    void AddNewSoldier(AI::Combat::CombatAI& soldier);
    // Gives every soldier its place around the leader; nothing without a leader.
    void RecalculateSquadSoldierOffsets();
    // Soldier i of n stands at i / n of a full turn on the ring, in world axes: (cos a, 0, sin a) times the
    // distance from the leader. [Units: wu]
    engine::Vector3 GetOffsetFromLeader(int soldierIndex, int totalSoldiersCount) const;

    // True for a soldier's combat component (the soldiers from the last to the first) or the leader's.
    bool HasMember(const CharacterCombat& characterCombat) const;
    CharacterCombat* Leader() const { return _leader.Get(); }
    // The member guidance points at: the leader while there is one, else the first soldier's combat; null when
    // the squad is empty.
    CharacterCombat* LeaderOrFirstSoldier() const;
    const std::vector<engine::Ref<AI::Combat::CombatAI>>& Soldiers() const { return _soldiers; }
    const std::vector<engine::Ref<AI::ZoneBounds>>& FightBounds() const { return _fightBounds; }
    int OnlySoldiersCount() const { return static_cast<int>(_soldiers.size()); }
    int TotalMembersCount() const { return OnlySoldiersCount() + (_leader ? 1 : 0); }
    // Radius of the formation ring. [Units: wu] [Limit: >= 0]
    float DistanceFromLeader() const { return _distanceFromLeader; }
    void SetDistanceFromLeader(float distance) { _distanceFromLeader = distance; }

    // Raised after the squad has dropped the member, so TotalMembersCount no longer counts it.
    MemberEvent& MemberDied() { return _memberDied; }
    // Raised when the last member has gone; a squad led by the hero never raises it.
    SquadEvent& WholeSquadDied() { return _wholeSquadDied; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Characters::Character& SoldierCharacter(const AI::Combat::CombatAI& soldier) const;
    Characters::Character& LeaderCharacter(const CharacterCombat& leader) const;
    bool FollowsDeathOf(const Characters::Character& character) const;
    void OnSoldierDied(engine::Object& sender);
    void OnLeaderDied(engine::Object& sender);
    void OnLeaderFoundFirstEnemy(CharacterCombat& leader);
    void CheckWholeSquadDied();

    engine::Ref<CharacterCombat> _leader;
    std::vector<engine::Ref<AI::Combat::CombatAI>> _soldiers;
    float _distanceFromLeader = 2.0f;
    std::vector<engine::Ref<AI::ZoneBounds>> _fightBounds;
    bool _initialized = false;
    // The soldiers' characters whose death this squad follows, each once.
    std::vector<engine::Ref<Characters::Character>> _followedSoldiers;
    engine::Ref<Characters::Character> _followedLeader;
    MemberEvent _memberDied;
    SquadEvent _wholeSquadDied;
};

} // namespace Quorvane::Combat
