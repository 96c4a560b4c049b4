/*
 * Keeps the roster in memory and in step with two global save entries, the roster text and the id
 * counter. Initialize reads the counter, builds the tree's tables and loads the roster, in that
 * order, because loading checks every record against both. Creating a record takes an id from the
 * counter, and changes to the roster rewrite its whole text. LoadSquadMembers repairs bad values
 * in place, collects a note on each, and writes the corrected text back after storing the original
 * under a free name.
 */
#include "game/combat/Squad/GlobalPlayerSquadData.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSavingText.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/CorruptedEntryBackup.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_set>

namespace Quorvane::Combat::PlayerSquad
{

namespace
{

// True for an empty text as well, since all_of holds over nothing.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The first id from `from` (at least 0) that no soldier of the roster holds; a roster never holds every id.
int FreeIdFrom(std::span<const GlobalPlayerSquadData::MemberPtr> roster, int from)
{
    // The ids are gathered first, so that each candidate costs one hash lookup instead of a pass
    // over the roster.
    std::unordered_set<int> held;
    held.reserve(roster.size());
    for (const GlobalPlayerSquadData::MemberPtr& member : roster)
        held.insert(member->UniqueID());
    // Counting on from the largest int goes to 0, since adding 1 there would overflow. With ids 0,
    // 1 and 3 held, a search from 1 gives 2 and a search from 3 gives 4.
    for (int id = std::max(from, 0);; id = id == std::numeric_limits<int>::max() ? 0 : id + 1)
        if (!held.contains(id))
            return id;
}

// The counter's id, the counter moved on to the next id no soldier holds. Past the largest int it starts again
// from the lowest free id, with a warning, instead of wrapping to the negative ids.
int TakeUniqueId(int& counter, std::span<const GlobalPlayerSquadData::MemberPtr> roster,
                 const GlobalPlayerSquadData& context)
{
    // The id is handed out without checking it against the roster, so the counter must already
    // stand on a free one; LoadSquadMembers establishes that and the lines below keep it so.
    const int id = counter;
    if (id == std::numeric_limits<int>::max())
    {
        // With soldiers 0 and 1 in the roster, the largest id is still handed out and the counter
        // becomes 2.
        counter = FreeIdFrom(roster, 0);
        engine::Log::Warning("Save entry '" + std::string(GlobalPlayerSquadData::NEXT_SOLDIER_UID_KEY) + "' reached " +
                                 std::to_string(id) + ", the largest id; it is now " + std::to_string(counter) +
                                 ", the lowest id no soldier holds",
                             &context);
    }
    else
        counter = FreeIdFrom(roster, id + 1);
    // The new holder of this id is not in the roster yet, which is why the search above starts at
    // id + 1 and not at id.
    return id;
}

} // namespace

void GlobalPlayerSquadData::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _saveLoadSystem = engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoadSystem);
}

void GlobalPlayerSquadData::Initialize()
{
    if (!_saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "GlobalPlayerSquadData", "was not constructed with the save system");
    PlayerSquadGlobalProgressData* tree = _squadProgressionData.Get();
    if (!tree)
        Helpers::ThrowMisconfigured(*this, "GlobalPlayerSquadData", "has no _squadProgressionData");
    // A save without this entry starts at 0, so the first soldier ever hired gets id 0. The value
    // is provisional until LoadSquadMembers has compared it with the roster.
    _nextUniqueId = _saveLoadSystem->GlobalScope().GetInt(NEXT_SOLDIER_UID_KEY, 0);
    // The tables come before the roster, because loading looks up every soldier's node and head by
    // name.
    tree->BuildMaps();
    LoadSquadMembers();
}

GlobalPlayerSquadData::MemberPtr
GlobalPlayerSquadData::CreateOnlySquadMemberData(std::string_view memberName, std::string_view optionalUniqueKey,
                                                 const SquadSoldierProgressData& progressData,
                                                 const Characters::Visual::CharacterData& head)
{
    // TakeUniqueId also moves the counter: with the counter at 5 and nobody holding 6, the member
    // gets 5 and the counter becomes 6. The record starts at full health for its node.
    auto member = std::make_shared<SquadMemberData>(
        std::string(memberName), std::string(optionalUniqueKey), TakeUniqueId(_nextUniqueId, _allSquadMembers, *this),
        START_LEVEL, progressData.UniqueName(), head.DataName(), START_XP, progressData.MaxHealth());
    // Saved even though the record may never join the roster, so its id is not handed out again
    // after a restart.
    _saveLoadSystem->GlobalScope().SaveInt(NEXT_SOLDIER_UID_KEY, _nextUniqueId);
    // The constructor receives the node and the head as names; this call resolves them against the
    // tree.
    if (const PlayerSquadGlobalProgressData* tree = _squadProgressionData.Get())
        member->UpdateProgressDataAndHead(*tree);
    return member;
}

GlobalPlayerSquadData::MemberPtr GlobalPlayerSquadData::AddNewSquadMember(std::string_view memberName,
                                                                          std::string_view optionalUniqueKey,
                                                                          const SquadSoldierProgressData& progressData,
                                                                          const Characters::Visual::CharacterData& head)
{
    MemberPtr member = CreateOnlySquadMemberData(memberName, optionalUniqueKey, progressData, head);
    _allSquadMembers.push_back(member);
    // Subscribers find the member already in the roster. The save comes after them, so whatever
    // they change on the record is written too.
    _addedNewMember.Raise(member);
    SaveSquadMembers();
    return member;
}

void GlobalPlayerSquadData::UpdateOrAddSquadMemberData(const MemberPtr& squadMember)
{
    if (!squadMember)
        return;
    // Records are matched by their own equality and not by pointer, so a separate copy with the
    // same id replaces the stored one and takes over its place in the joining order.
    const auto found = std::find_if(_allSquadMembers.begin(), _allSquadMembers.end(),
                                    [&](const MemberPtr& listed) { return *listed == *squadMember; });
    if (found == _allSquadMembers.end())
    {
        _allSquadMembers.push_back(squadMember);
        _addedNewMember.Raise(squadMember);
    }
    else
        *found = squadMember;
    if (const PlayerSquadGlobalProgressData* tree = _squadProgressionData.Get())
        squadMember->UpdateProgressDataAndHead(*tree);
    SaveSquadMembers();
}

bool GlobalPlayerSquadData::HasSquadMember(const SquadMemberData& squadMember) const
{
    return std::any_of(_allSquadMembers.begin(), _allSquadMembers.end(),
                       [&](const MemberPtr& listed) { return *listed == squadMember; });
}

bool GlobalPlayerSquadData::HasSoldierWithUniqueKey(std::string_view uniqueKey, MemberPtr& uniqueSoldier) const
{
    // Cleared first, so that a caller who ignores the result finds null and not an earlier
    // soldier.
    uniqueSoldier.reset();
    // Records keep whatever key they were created with, including an empty one, so a search for an
    // empty key could otherwise return some soldier hired without a key.
    if (uniqueKey.empty() || IsBlank(uniqueKey))
        return false;
    // Walks from the back, so that the latest joiner wins when several share a key.
    for (auto it = _allSquadMembers.rbegin(); it != _allSquadMembers.rend(); ++it)
        if ((*it)->OptionalUniqueKey() == uniqueKey)
        {
            uniqueSoldier = *it;
            return true;
        }
    return false;
}

bool GlobalPlayerSquadData::HasSoldierWithUniqueID(int uniqueId, MemberPtr& soldier) const
{
    soldier.reset();
    for (auto it = _allSquadMembers.rbegin(); it != _allSquadMembers.rend(); ++it)
        if ((*it)->UniqueID() == uniqueId)
        {
            soldier = *it;
            return true;
        }
    return false;
}

std::vector<GlobalPlayerSquadData::MemberPtr>
GlobalPlayerSquadData::GetSoldiersByUId(std::span<const int> uniqueIDs) const
{
    std::vector<MemberPtr> soldiers;
    soldiers.reserve(uniqueIDs.size());
    // The result can be shorter than the input, so its positions need not match those of
    // uniqueIDs. Repeated ids are kept: for 4, 9, 4 with 9 unknown it holds soldier 4 twice.
    for (const int id : uniqueIDs)
    {
        MemberPtr soldier;
        if (HasSoldierWithUniqueID(id, soldier))
            soldiers.push_back(std::move(soldier));
        else
            engine::Log::Warning(
                "Trying to get soldier with UID '" + std::to_string(id) + "'. But player squad don't have any", this);
    }
    return soldiers;
}

void GlobalPlayerSquadData::AddSelectedSoldier(const MemberPtr& squadMember)
{
    if (squadMember)
        _selectedSquadMembers.push_back(squadMember);
}

void GlobalPlayerSquadData::RemoveSelectedSoldier(const SquadMemberData& soldierToRemove)
{
    // Only the first match goes, so a soldier selected twice stays selected once.
    const auto found = std::find_if(_selectedSquadMembers.begin(), _selectedSquadMembers.end(),
                                    [&](const MemberPtr& listed) { return *listed == soldierToRemove; });
    if (found != _selectedSquadMembers.end())
        _selectedSquadMembers.erase(found);
}

void GlobalPlayerSquadData::LoadSquadMembers()
{
    Core::SaveLoad::IScopeData& scope = _saveLoadSystem->GlobalScope();
    const std::string text = scope.GetString(PLAYER_SQUAD_DATA_KEY, "");
    std::vector<SquadSavingText::Repair> repairs;
    _allSquadMembers = SquadSavingText::Read(text, repairs);
    // The selection is not saved, and it would still point at records from before the load.
    _selectedSquadMembers.clear();
    const PlayerSquadGlobalProgressData& tree = *_squadProgressionData;

    // Ids below zero or met before can't be kept: a hire would replace the soldier holding them.
    std::unordered_set<int> used;
    std::vector<std::size_t> needFreshId;
    // Starts at -1 so that an empty roster counts 0 as the first id above it.
    int highest = -1;
    for (std::size_t i = 0; i < _allSquadMembers.size(); ++i)
    {
        SquadMemberData& member = *_allSquadMembers[i];
        const int at = static_cast<int>(i);
        // The first soldier in roster order keeps a shared id, and later ones are queued for a new
        // one. Negative ids never reach the used set, because the test stops before the insert.
        if (member._uniqueID < 0 || !used.insert(member._uniqueID).second)
            needFreshId.push_back(i);
        else
            highest = std::max(highest, member._uniqueID);
        if (member._level < 0)
        {
            repairs.push_back({at, "_level", "is " + std::to_string(member._level) + ", below 0; it is now 0"});
            member._level = 0;
        }
        // The unknown name is reported but left in the record, so the soldier returns to his own
        // node if the tree gains it again.
        if (!tree.GetSoldierProgressData(member._data))
            repairs.push_back({at, "_data",
                               "names '" + member._data + "', no node of the tree; the soldier is shown as '" +
                                   tree.StartMeleeSoldier()->UniqueName() + "' until an upgrade"});
        // Has to come before the head and experience checks below, which read the head and node it
        // resolves.
        member.UpdateProgressDataAndHead(tree);
        if (Characters::Visual::CharacterData* look = nullptr; !tree.TryGetCharacterData(member._head, look))
            repairs.push_back({at, "_head",
                               "names '" + member._head + "', no look of the tree; the soldier wears '" +
                                   (member.HeadData() ? member.HeadData()->DataName() : std::string()) +
                                   "', his body's look"});
        const int cap = member.CurrentProgressData()->TargetXpToProgress();
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow. With a target of 100, 130 becomes 100 and -5 becomes 0; with a negative target
        // everything becomes 0.
        const int clamped = std::clamp(member._gainedXP, 0, std::max(cap, 0));
        if (clamped != member._gainedXP)
        {
            repairs.push_back({at, "_gainedXP",
                               "is " + std::to_string(member._gainedXP) + ", outside 0.." + std::to_string(cap) +
                                   "; it is now " + std::to_string(clamped)});
            member._gainedXP = clamped;
        }
    }
    // The counter hands out ids above every soldier's, or any free one once the largest id is held.
    const int counterAsRead = _nextUniqueId;
    const bool roomAbove = highest < std::numeric_limits<int>::max();
    std::string counterProblem;
    // At most one problem is named, in this order. With ids 0, 1 and 4 held, a counter of 3 is too
    // low and becomes 5, while 9 is kept, since gaps above the roster do no harm.
    if (_nextUniqueId < 0)
        counterProblem = "below 0";
    else if (roomAbove && _nextUniqueId <= highest)
        counterProblem = "not above the roster's highest id " + std::to_string(highest);
    else if (!roomAbove && used.contains(_nextUniqueId))
        counterProblem = "an id a soldier holds";
    if (!counterProblem.empty())
    {
        // Adding 1 is possible only while the largest int is not held; otherwise the lowest free
        // id is used.
        _nextUniqueId = roomAbove ? highest + 1 : FreeIdFrom(_allSquadMembers, 0);
        engine::Log::Warning("Save entry '" + std::string(NEXT_SOLDIER_UID_KEY) + "' is " +
                                 std::to_string(counterAsRead) + ", " + counterProblem + "; it is now " +
                                 std::to_string(_nextUniqueId),
                             this);
    }
    // Runs after the counter is repaired, so that new ids cannot meet valid ones. With ids 3, 3,
    // -1 and a counter of 2, the first soldier keeps 3, the counter becomes 4, the others get 4
    // and 5, and the counter ends at 6.
    for (const std::size_t i : needFreshId)
    {
        SquadMemberData& member = *_allSquadMembers[i];
        const int id = TakeUniqueId(_nextUniqueId, _allSquadMembers, *this);
        repairs.push_back({static_cast<int>(i), "_uniqueID",
                           "is " + std::to_string(member._uniqueID) +
                               (member._uniqueID < 0 ? ", below 0" : ", already used") + "; it is now " +
                               std::to_string(id)});
        // Assigned after the note, which quotes the old id, and before the next TakeUniqueId,
        // which reads the roster's ids again.
        member._uniqueID = id;
    }
    // One write covers both the counter repair and the ids handed out above.
    if (_nextUniqueId != counterAsRead)
        scope.SaveInt(NEXT_SOLDIER_UID_KEY, _nextUniqueId);
    // Id repairs were added last, so sorting by member brings each soldier's notes together; the
    // stable sort keeps them in the order found.
    std::stable_sort(repairs.begin(), repairs.end(),
                     [](const SquadSavingText::Repair& a, const SquadSavingText::Repair& b)
                     { return a.member < b.member; });
    if (repairs.empty())
        return;

    // The repaired roster is written at once, so that the next start reads it sound. The text as read is kept
    // for whoever wants to recover it, once, when the repair changes it (a name the tree lacks stays as saved).
    SquadSavingText::Write(_allSquadMembers, _savedText);
    std::string kept;
    if (_savedText != text)
    {
        // The callback tells whether a name is taken. GetString returns the given default for an
        // absent entry, so an absent one yields "a" and then "b". An entry that really holds "a"
        // passes the first test but differs from "b" in the second, so it counts as taken.
        kept = Core::SaveLoad::CorruptedEntryBackup::FreeName(
            PLAYER_SQUAD_DATA_KEY, [&](const std::string& name)
            { return scope.GetString(name, "a") != "a" || scope.GetString(name, "b") != "b"; });
        // The original text is stored before the entry is overwritten, so it is in the scope under
        // one name or the other throughout.
        scope.SaveString(kept, text);
        scope.SaveString(PLAYER_SQUAD_DATA_KEY, _savedText);
    }
    for (const SquadSavingText::Repair& repair : repairs)
    {
        std::string message = "Save entry '" + std::string(PLAYER_SQUAD_DATA_KEY) + "'";
        // A repair with a negative member concerns no single soldier, so its message leaves out
        // the index.
        if (repair.member >= 0)
            message += ", member " + std::to_string(repair.member);
        if (!repair.field.empty())
            message += ", field '" + repair.field + "'";
        message += " " + repair.problem;
        if (!kept.empty())
            message += " (the text as read is kept in '" + kept + "')";
        engine::Log::Warning(message, this);
    }
}

void GlobalPlayerSquadData::SaveSquadMembers()
{
    // The whole roster is written each time, not only the changed record.
    SquadSavingText::Write(_allSquadMembers, _savedText);
    _saveLoadSystem->GlobalScope().SaveString(PLAYER_SQUAD_DATA_KEY, _savedText);
}

void GlobalPlayerSquadData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only configured values are visited; the roster and the counter come from the save entries
    // instead.
    visitor("_squadProgressionData", _squadProgressionData);
    visitor("_initialHireResource", _initialHireResource);
    visitor("_initialHireResourceCount", _initialHireResourceCount);
}

} // namespace Quorvane::Combat::PlayerSquad
