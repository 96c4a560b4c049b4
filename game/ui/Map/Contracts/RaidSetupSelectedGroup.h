#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
class PlayerMainData;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::PlayerSquad
{
class SquadMemberData;
}

namespace Quorvane::UI::Map
{
class SelectedRaidSoldierPreview;
}

namespace Quorvane
{

// The raid party being put together in the setup window: a fixed row of slots, filled with the hero or
// soldiers into the first free slot and kept packed to the first positions in selection order, and the party's
// total power. Raises SelectedSoldiersCountChanged after every add, removal and reset.
class RaidSetupSelectedGroup final
{
public:
    using MemberPtr = std::shared_ptr<Combat::PlayerSquad::SquadMemberData>;

    RaidSetupSelectedGroup();
    ~RaidSetupSelectedGroup();
    // Copies carry the designer-set slots only (an instantiated window gets its own), never a selection.
    RaidSetupSelectedGroup(const RaidSetupSelectedGroup& other);
    RaidSetupSelectedGroup& operator=(const RaidSetupSelectedGroup& other);

    void Construct(Characters::GlobalPlayerProgression& globalPlayerProgression);
    // Once: takes the slots' laid-out positions (a missing slot is a configuration error).
    void Initialize();

    // False, changing and raising nothing, while every slot is filled.
    bool TryAddPlayer();
    bool TryAddNewSelected(const MemberPtr& member);
    void RemovePlayer();
    void RemoveSelectedSoldier(const Combat::PlayerSquad::SquadMemberData& member);
    void DisableAllSoldiers();

    // The selected soldiers in selection order, the hero left out.
    std::vector<MemberPtr> GenerateSelectedSoldiersList() const;

    int TotalPower() const { return _totalPower; }
    int MaxSoldiersToSelect() const { return static_cast<int>(_allSelectedSoldiersPreview.size()); }
    int SelectedSoldiersCount() const { return static_cast<int>(_selectedSoldiers.size()); }
    bool HasPlayer() const { return _hasPlayer; }
    Characters::PlayerMainData* CurrentPlayerData() const;
    const std::vector<engine::Ref<UI::Map::SelectedRaidSoldierPreview>>& AllSlots() const
    {
        return _allSelectedSoldiersPreview;
    }
    const std::vector<engine::Ref<UI::Map::SelectedRaidSoldierPreview>>& SelectedSlots() const
    {
        return _selectedSoldiers;
    }

    engine::Event<int> SelectedSoldiersCountChanged;

    void Reflect(engine::FieldVisitor& visitor);

private:
    UI::Map::SelectedRaidSoldierPreview* FirstFreeSlot() const;
    void AddSlot(UI::Map::SelectedRaidSoldierPreview& slot);
    void RemoveSlotAt(int selectionIndex);
    void MoveSlots();

    std::vector<engine::Ref<UI::Map::SelectedRaidSoldierPreview>> _allSelectedSoldiersPreview;
    std::vector<engine::Vector2> _positions;
    bool _hasPlayer = false;
    std::vector<engine::Ref<UI::Map::SelectedRaidSoldierPreview>> _selectedSoldiers;
    int _totalPower = 0;
    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
};

} // namespace Quorvane
