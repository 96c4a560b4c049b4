#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/Events/Action.h"

#include <vector>

namespace Quorvane::Combat
{

class CharacterCombat;

// A group of fighters: an optional leader and the soldiers. This is the part the squad trigger relies on: who
// the members are, how many, and the death of a member (its character's logic switched off).
class CombatSquad : public engine::Component
{
public:
    using MemberEvent = engine::Event<CharacterCombat&>;

    // The leader's and the soldiers' combat components must be constructed with their characters.
    void SetLeader(CharacterCombat& leader);
    // Adds the soldier once; it counts as a member until it dies.
    void AddNewSoldier(CharacterCombat& soldier);

    // True for a soldier's combat component or the leader's.
    bool HasMember(const CharacterCombat& characterCombat) const;
    int OnlySoldiersCount() const { return static_cast<int>(_soldiers.size()); }
    int TotalMembersCount() const { return OnlySoldiersCount() + (_leader ? 1 : 0); }

    // Raised after the squad has dropped the member, so TotalMembersCount no longer counts it.
    MemberEvent& MemberDied() { return _memberDied; }

protected:
    void OnDestroy() override;

private:
    void OnSoldierDied(engine::Object& sender);
    void OnLeaderDied(engine::Object& sender);

    engine::Ref<CharacterCombat> _leader;
    std::vector<engine::Ref<CharacterCombat>> _soldiers;
    MemberEvent _memberDied;
};

} // namespace Quorvane::Combat
