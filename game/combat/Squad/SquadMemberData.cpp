/*
 * Keeps a saved soldier's node and head by name and resolves them against the tree, while level
 * and experience change on the record itself.
 */
#include "game/combat/Squad/SquadMemberData.h"

#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"

#include <algorithm>
#include <utility>

namespace Quorvane::Combat::PlayerSquad
{

SquadMemberData::SquadMemberData(std::string name, std::string optionalKey, int uniqueID, int level, std::string data,
                                 std::string head, int gainedXP, int health)
    : _name(std::move(name)), _optionalUniqueKey(std::move(optionalKey)), _uniqueID(uniqueID), _level(level),
      _data(std::move(data)), _head(std::move(head)), _gainedXP(gainedXP), _health(health)
{
}

Characters::Visual::CharacterData* SquadMemberData::BodyData() const
{
    const SquadSoldierProgressData* node = _currentProgressData.Get();
    return node ? node->CharacterData() : nullptr;
}

void SquadMemberData::UpdateProgressDataAndHead(const PlayerSquadGlobalProgressData& progressData)
{
    // A node gone from the tree (a data change) falls back to the melee root; the saved name stays until an
    // upgrade replaces it.
    SquadSoldierProgressData* node = progressData.GetSoldierProgressData(_data);
    _currentProgressData.Reset(node ? node : progressData.StartMeleeSoldier());
    Characters::Visual::CharacterData* head = nullptr;
    // BodyData reads the node set just above, so the node has to be resolved before the head.
    if (!progressData.TryGetCharacterData(_head, head))
        head = BodyData();
    _headData.Reset(head);
}

void SquadMemberData::UpgradeToNextLevel(const SquadSoldierProgressData& newProgressData)
{
    // Only the name moves here; CurrentProgressData and BodyData still give the old node and look.
    _data = newProgressData.UniqueName();
    ++_level;
    _gainedXP = 0;
}

void SquadMemberData::AddExperience(int experienceAmount)
{
    _gainedXP += experienceAmount;
    // With a target of 100, 90 plus 25 makes 115 and is cut to 100; the surplus is not carried
    // over.
    if (const SquadSoldierProgressData* node = _currentProgressData.Get())
        _gainedXP = std::min(_gainedXP, node->TargetXpToProgress());
}

} // namespace Quorvane::Combat::PlayerSquad
