/*
 * Keeps a squad's leader and soldiers together: it assigns places around the leader, passes on the
 * start of a fight and reports deaths. Initialize registers the soldiers already listed and
 * follows the leader, after which the leader can no longer be replaced. Deaths are recognised by a
 * character's logic becoming disabled. Dead soldiers leave _soldiers, a dead leader other than the
 * player is cleared, and the squad counts as wiped out once both are gone.
 */
#include "game/combat/Squad/Contracts/CombatSquad.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/Helpers/MathExtensions.h"
#include "game/core/Helpers/Misconfigured.h"

#include <algorithm>
#include <numbers>

namespace Quorvane::Combat
{

using AI::Combat::CombatAI;
using Characters::Character;

void CombatSquad::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    // The count is taken beforehand and entries are reached by index because AddNewSoldier can
    // append to the same vector. Listed soldiers are not appended again.
    const std::size_t count = _soldiers.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        CombatAI* soldier = _soldiers[i].Get();
        if (!soldier)
            Helpers::ThrowMisconfigured(*this, "CombatSquad", "has an empty entry in _soldiers");
        AddNewSoldier(*soldier);
    }
    RecalculateSquadSoldierOffsets();
    if (CharacterCombat* leader = _leader.Get())
    {
        Character& character = LeaderCharacter(*leader);
        // Both subscriptions are made for the leader present now, which is why SetLeader refuses a
        // change after this point.
        leader->FoundFirstEnemy.Subscribe(this, &CombatSquad::OnLeaderFoundFirstEnemy);
        character.LogicBecameDisabled().Add<&CombatSquad::OnLeaderDied>(*this);
        _followedLeader.Reset(&character);
    }
}

void CombatSquad::SetLeader(CharacterCombat& newLeader)
{
    if (_initialized)
    {
        engine::Log::Error("Can't change leader after squad initialized!", this);
        return;
    }
    _leader.Reset(&newLeader);
}

// Can be called before or after Initialize. The caller must follow a later addition with
// RecalculateSquadSoldierOffsets, since no place is assigned here.
void CombatSquad::AddNewSoldier(CombatAI& soldier)
{
    // Validated first, so a soldier without a character or combat component is rejected before the
    // list changes.
    Character& character = SoldierCharacter(soldier);
    if (std::none_of(_soldiers.begin(), _soldiers.end(), [&](const auto& listed) { return listed.Get() == &soldier; }))
        _soldiers.emplace_back(soldier);
    soldier.SetSquad(*this);
    // Re-adding a listed soldier, or initialising over soldiers added before, must not report its death twice.
    if (FollowsDeathOf(character))
        return;
    // Any disabling of the character's logic that raises this event counts as a death here, so a
    // soldier should have his logic enabled before joining.
    character.LogicBecameDisabled().Add<&CombatSquad::OnSoldierDied>(*this);
    _followedSoldiers.emplace_back(character);
}

// Does nothing without a leader. An empty entry still uses up its index, leaving a gap in the
// circle instead of shifting the others.
void CombatSquad::RecalculateSquadSoldierOffsets()
{
    CharacterCombat* leader = _leader.Get();
    if (!leader)
        return;
    const int count = OnlySoldiersCount();
    for (int i = 0; i < count; ++i)
        if (CombatAI* soldier = _soldiers[static_cast<std::size_t>(i)].Get())
            soldier->SetLeader(*leader, GetOffsetFromLeader(i, count));
}

engine::Vector3 CombatSquad::GetOffsetFromLeader(int soldierIndex, int totalSoldiersCount) const
{
    if (totalSoldiersCount <= 0)
        return engine::Vector3{0.0f};
    // Spreads soldiers evenly over a full turn. Index 1 of 4 gives 1/4 * 2 pi = pi/2, a quarter
    // turn, and index 0 gives angle 0. The casts matter: integer division would give 0 for every
    // index below the count.
    const float angle =
        static_cast<float>(soldierIndex) / static_cast<float>(totalSoldiersCount) * 2.0f * std::numbers::pi_v<float>;
    return Helpers::MathExtensions::AngleRadToDirectionXZ(angle) * _distanceFromLeader;
}

bool CombatSquad::HasMember(const CharacterCombat& characterCombat) const
{
    for (auto it = _soldiers.rbegin(); it != _soldiers.rend(); ++it)
        if (const CombatAI* soldier = it->Get(); soldier && soldier->CharacterMeleeCombat() == &characterCombat)
            return true;
    return _leader.Get() == &characterCombat;
}

// Returns null when there is no leader and either the list is empty or its first entry is; later
// entries are not tried.
CharacterCombat* CombatSquad::LeaderOrFirstSoldier() const
{
    if (CharacterCombat* leader = _leader.Get())
        return leader;
    if (_soldiers.empty())
        return nullptr;
    const CombatAI* first = _soldiers.front().Get();
    return first ? first->CharacterMeleeCombat() : nullptr;
}

void CombatSquad::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_leader", _leader);
    visitor("_soldiers", _soldiers);
    visitor("_distanceFromLeader", _distanceFromLeader);
    visitor("_fightBounds", _fightBounds);
}

void CombatSquad::Start()
{
    Initialize();
}

void CombatSquad::OnDestroy()
{
    // Uses the followed list rather than _soldiers, because it records exactly which characters
    // carry this squad's handler.
    for (auto it = _followedSoldiers.rbegin(); it != _followedSoldiers.rend(); ++it)
        if (Character* character = it->Get())
            character->LogicBecameDisabled().Remove<&CombatSquad::OnSoldierDied>(*this);
    _followedSoldiers.clear();
    if (Character* character = _followedLeader.Get())
        character->LogicBecameDisabled().Remove<&CombatSquad::OnLeaderDied>(*this);
    if (CharacterCombat* leader = _leader.Get())
        leader->FoundFirstEnemy.UnsubscribeAll(this);
}

Character& CombatSquad::SoldierCharacter(const CombatAI& soldier) const
{
    Character* character = soldier.FightingCharacter();
    if (!character)
        Helpers::ThrowMisconfigured(*this, "CombatSquad",
                                    "was given the soldier '" + soldier.GetGameObject().Name() +
                                        "' whose CombatAI has no character");
    if (!character->Combat())
        Helpers::ThrowMisconfigured(*this, "CombatSquad",
                                    "was given the soldier '" + character->Name() + "' without a CharacterCombat");
    return *character;
}

Character& CombatSquad::LeaderCharacter(const CharacterCombat& leader) const
{
    Character* character = leader.Character();
    if (!character)
        Helpers::ThrowMisconfigured(*this, "CombatSquad",
                                    "has the leader '" + leader.GetGameObject().Name() +
                                        "' whose CharacterCombat is not constructed with its character");
    return *character;
}

bool CombatSquad::FollowsDeathOf(const Character& character) const
{
    return std::any_of(_followedSoldiers.begin(), _followedSoldiers.end(),
                       [&](const auto& followed) { return followed.Get() == &character; });
}

// The sender is matched against each soldier's character; an unknown sender changes nothing.
void CombatSquad::OnSoldierDied(engine::Object& sender)
{
    for (auto it = _soldiers.begin(); it != _soldiers.end(); ++it)
    {
        CombatAI* soldier = it->Get();
        Character* character = soldier ? soldier->FightingCharacter() : nullptr;
        if (!character || static_cast<engine::Object*>(character) != &sender)
            continue;
        // This invalidates the iterator, so the character pointer was taken beforehand and the
        // method returns instead of continuing the loop. Removal also comes before the event, so
        // listeners see the squad without the dead member.
        _soldiers.erase(it);
        character->LogicBecameDisabled().Remove<&CombatSquad::OnSoldierDied>(*this);
        std::erase_if(_followedSoldiers, [&](const auto& followed) { return followed.Get() == character; });
        if (CharacterCombat* combat = character->Combat())
            _memberDied.Raise(*combat);
        CheckWholeSquadDied();
        return;
    }
}

void CombatSquad::OnLeaderDied(engine::Object& sender)
{
    CharacterCombat* leader = _leader.Get();
    Character* character = _followedLeader.Get();
    if (!leader || !character || static_cast<engine::Object*>(character) != &sender)
        return;
    // The hero keeps leading his squad through death and revive.
    if (dynamic_cast<Characters::Player*>(character))
        return;
    // The survivors are released from following before the leader reference is cleared.
    for (const auto& listed : _soldiers)
        if (CombatAI* soldier = listed.Get())
            soldier->RemoveLeader();
    character->LogicBecameDisabled().Remove<&CombatSquad::OnLeaderDied>(*this);
    leader->FoundFirstEnemy.UnsubscribeAll(this);
    _followedLeader.Reset();
    // Cleared before CheckWholeSquadDied, which needs a null _leader. The local pointer still
    // names the dead leader for the event.
    _leader.Reset();
    _memberDied.Raise(*leader);
    CheckWholeSquadDied();
}

void CombatSquad::OnLeaderFoundFirstEnemy(CharacterCombat&)
{
    for (auto it = _soldiers.rbegin(); it != _soldiers.rend(); ++it)
        if (CombatAI* soldier = it->Get())
            soldier->OnLeaderStartedFight();
}

// With a leader and two soldiers, the event comes on the third death, in whatever order they fall.
// Under a player leader it is not raised while he remains set, because OnLeaderDied keeps him.
void CombatSquad::CheckWholeSquadDied()
{
    if (_soldiers.empty() && !_leader)
        _wholeSquadDied.Raise(*this);
}

} // namespace Quorvane::Combat
