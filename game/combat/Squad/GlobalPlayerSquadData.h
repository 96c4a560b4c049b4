#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Combat::PlayerSquad
{

class PlayerSquadGlobalProgressData;
class SquadSoldierProgressData;

// The player's squad roster, a project service: every hired soldier in joining order, the soldiers picked for
// the next raid (never saved), the id counter, the price of a hire and the upgrade tree. Saves the roster as
// the GLOBAL text "player_squad_data" after every change and the counter as "player_squad_next_uid" each time
// it hands out an id. The roster only grows.
class GlobalPlayerSquadData final : public engine::Component, public IProjectService
{
public:
    using MemberPtr = std::shared_ptr<SquadMemberData>;
    using MemberEvent = engine::Event<const MemberPtr&>;

    static constexpr int START_LEVEL = 0;
    static constexpr int START_XP = 0;
    static constexpr std::string_view PLAYER_SQUAD_DATA_KEY = "player_squad_data";
    static constexpr std::string_view NEXT_SOLDIER_UID_KEY = "player_squad_next_uid";

    // The saved text's root. PlayerData is never set nor read: the hero has no saved entry of his own.
    struct SquadSavingData
    {
        std::vector<MemberPtr> AllSquadMembers;
        SquadMemberData PlayerData;
    };

    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    // After the save system has loaded: reads the counter, builds the tree's tables (a broken or missing tree is
    // a configuration error) and loads the roster, repairing bad values with a warning each.
    void Initialize();

    const std::vector<MemberPtr>& AllSquadMembers() const { return _allSquadMembers; }
    const std::vector<MemberPtr>& SelectedSquadMembers() const { return _selectedSquadMembers; }
    PlayerSquadGlobalProgressData* SquadProgressionData() const { return _squadProgressionData.Get(); }
    WorldResources::WorldResourceType* InitialHireResource() const { return _initialHireResource.Get(); }
    int InitialHireResourceCount() const { return _initialHireResourceCount; }
    // The id the next created member receives.
    int NextUniqueId() const { return _nextUniqueId; }

    // A new level-0 record on that node, not in the roster; the counter grows and is saved at once.
    MemberPtr CreateOnlySquadMemberData(std::string_view memberName, std::string_view optionalUniqueKey,
                                        const SquadSoldierProgressData& progressData,
                                        const Characters::Visual::CharacterData& head);
    // The same, appended to the roster (AddedNewMember raised) and saved.
    MemberPtr AddNewSquadMember(std::string_view memberName, std::string_view optionalUniqueKey,
                                const SquadSoldierProgressData& progressData,
                                const Characters::Visual::CharacterData& head);
    // Appends a record of a new id (raising AddedNewMember, whose subscribers still see its previous node) or
    // puts it in place of the stored record of its id; then resolves it and saves the roster.
    void UpdateOrAddSquadMemberData(const MemberPtr& squadMember);
    bool HasSquadMember(const SquadMemberData& squadMember) const;
    // False for an empty or blank key; otherwise the latest member with exactly that key.
    bool HasSoldierWithUniqueKey(std::string_view uniqueKey, MemberPtr& uniqueSoldier) const;
    // The latest member with that id.
    bool HasSoldierWithUniqueID(int uniqueId, MemberPtr& soldier) const;
    // The members of those ids in their order; an unknown id is skipped with a warning.
    std::vector<MemberPtr> GetSoldiersByUId(std::span<const int> uniqueIDs) const;

    // No duplicate check.
    void AddSelectedSoldier(const MemberPtr& squadMember);
    // Removes the first selected member of the same id.
    void RemoveSelectedSoldier(const SquadMemberData& soldierToRemove);
    void ClearAllSelectedSoldiers() { _selectedSquadMembers.clear(); }

    MemberEvent& AddedNewMember() { return _addedNewMember; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void LoadSquadMembers();
    void SaveSquadMembers();

    std::vector<MemberPtr> _allSquadMembers;
    std::vector<MemberPtr> _selectedSquadMembers;
    engine::Ref<PlayerSquadGlobalProgressData> _squadProgressionData;
    engine::Ref<WorldResources::WorldResourceType> _initialHireResource;
    int _initialHireResourceCount = 1;
    int _nextUniqueId = 0;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    MemberEvent _addedNewMember;
    std::string _savedText; // reused by every save
};

} // namespace Quorvane::Combat::PlayerSquad
