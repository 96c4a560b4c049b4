#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::PlayerSquad
{

class PlayerSquadGlobalProgressData;
class SquadSoldierProgressData;

// One soldier of the player's roster as saved: the first eight fields are the saved ones, the current node and
// head look are resolved from their names at every load. Two records are the same soldier when their unique ids
// are equal; records are shared (std::shared_ptr) between the roster and whoever shows the soldier.
class SquadMemberData
{
public:
    static constexpr int START_LEVEL = 0;

    SquadMemberData() = default;
    SquadMemberData(std::string name, std::string optionalKey, int uniqueID, int level, std::string data,
                    std::string head, int gainedXP, int health);

    const std::string& Name() const { return _name; }
    // Empty for a soldier without a story key.
    const std::string& OptionalUniqueKey() const { return _optionalUniqueKey; }
    int UniqueID() const { return _uniqueID; }
    // The unique name of the current node.
    const std::string& DataName() const { return _data; }
    // The DataName of the look whose head the soldier wears.
    const std::string& HeadName() const { return _head; }
    int GainedXP() const { return _gainedXP; }
    // The creation node's maximum health, kept as created.
    int Health() const { return _health; }
    // 0 for a candidate not hired yet; a hire makes it 1 and each upgrade adds 1.
    int Level() const { return _level; }
    bool IsStartLevel() const { return _level == START_LEVEL; }
    // Null until resolved; a saved node name the tree no longer has resolves to the melee root.
    SquadSoldierProgressData* CurrentProgressData() const { return _currentProgressData.Get(); }
    // The current node's look; null when unresolved.
    Characters::Visual::CharacterData* BodyData() const;
    // The look named by HeadName, or the body look when that name is unknown; null when unresolved.
    Characters::Visual::CharacterData* HeadData() const { return _headData.Get(); }

    // Resolves the current node and the head look from their names in the tree's tables.
    void UpdateProgressDataAndHead(const PlayerSquadGlobalProgressData& progressData);
    // Moves to that node: one level up, experience 0. The resolved node follows at the next
    // UpdateProgressDataAndHead.
    void UpgradeToNextLevel(const SquadSoldierProgressData& newProgressData);
    // Adds experience, capped at the current node's experience target (uncapped while unresolved).
    void AddExperience(int experienceAmount);

    // Same soldier: equal unique ids.
    bool operator==(const SquadMemberData& other) const { return _uniqueID == other._uniqueID; }

private:
    // The roster's load repairs bad saved values in place.
    friend class GlobalPlayerSquadData;

    std::string _name;
    std::string _optionalUniqueKey;
    int _uniqueID = 0;
    int _level = 0;
    std::string _data;
    std::string _head;
    int _gainedXP = 0;
    int _health = 0;
    engine::Ref<SquadSoldierProgressData> _currentProgressData;
    engine::Ref<Characters::Visual::CharacterData> _headData;
};

} // namespace Quorvane::Combat::PlayerSquad
