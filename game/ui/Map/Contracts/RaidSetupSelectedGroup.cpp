/*
 * Keeps the raid party's selection, its total power and the on-screen order of its slots in step.
 * Initialize records where the slots stand, after which each add picks a free slot, counts the
 * power, activates the slot and appends it to the selection. Removal undoes this for one entry and
 * closes the gap. Totals and flags are updated before SelectedSoldiersCountChanged is raised, so a
 * listener can read the group's finished state from inside the event. Construct supplies the
 * progression from which the hero's power is read.
 */
#include "game/ui/Map/Contracts/RaidSetupSelectedGroup.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/ui/Map/SelectedRaidSoldierPreview.h"

#include <stdexcept>
#include <string>

namespace Quorvane
{

namespace
{

// A member without progress data counts as 0 power and can still be selected.
int PowerOf(const Combat::PlayerSquad::SquadMemberData& member)
{
    const Combat::PlayerSquad::SquadSoldierProgressData* progress = member.CurrentProgressData();
    return progress ? progress->Power() : 0;
}

} // namespace

RaidSetupSelectedGroup::RaidSetupSelectedGroup() = default;
RaidSetupSelectedGroup::~RaidSetupSelectedGroup() = default;

// The selection, positions, power, progression and event listeners start out empty, so a copy
// needs its own Construct and Initialize before use.
RaidSetupSelectedGroup::RaidSetupSelectedGroup(const RaidSetupSelectedGroup& other)
    : _allSelectedSoldiersPreview(other._allSelectedSoldiersPreview)
{
}

RaidSetupSelectedGroup& RaidSetupSelectedGroup::operator=(const RaidSetupSelectedGroup& other)
{
    _allSelectedSoldiersPreview = other._allSelectedSoldiersPreview;
    return *this;
}

void RaidSetupSelectedGroup::Construct(Characters::GlobalPlayerProgression& globalPlayerProgression)
{
    _globalPlayerProgression.Reset(&globalPlayerProgression);
}

void RaidSetupSelectedGroup::Initialize()
{
    // Must run before any selection, because MoveSlots later shifts the slots and their laid-out
    // positions could no longer be read from them.
    _positions.clear();
    _positions.reserve(_allSelectedSoldiersPreview.size());
    for (std::size_t i = 0; i < _allSelectedSoldiersPreview.size(); ++i)
    {
        UI::Map::SelectedRaidSoldierPreview* slot = _allSelectedSoldiersPreview[i].Get();
        if (!slot)
        {
            const std::string message =
                "RaidSetupSelectedGroup slot " + std::to_string(i) + " of _allSelectedSoldiersPreview is missing";
            engine::Log::Error(message);
            throw std::logic_error(message);
        }
        _positions.push_back(slot->AnchoredPosition());
    }
    _selectedSoldiers.clear();
    _selectedSoldiers.reserve(_allSelectedSoldiersPreview.size());
}

Characters::PlayerMainData* RaidSetupSelectedGroup::CurrentPlayerData() const
{
    Characters::GlobalPlayerProgression* progression = _globalPlayerProgression.Get();
    return progression ? progression->CurrentPlayerMainData() : nullptr;
}

UI::Map::SelectedRaidSoldierPreview* RaidSetupSelectedGroup::FirstFreeSlot() const
{
    // Searches in the row's order, not in selection order. With slots A, B and C and A, B
    // selected, removing A frees it, so the next add takes A again although C was never used; the
    // selection is then B, A.
    for (const auto& slot : _allSelectedSoldiersPreview)
    {
        bool selected = false;
        for (const auto& taken : _selectedSoldiers)
            selected = selected || taken == slot;
        if (!selected)
            return slot.Get();
    }
    return nullptr;
}

bool RaidSetupSelectedGroup::TryAddPlayer()
{
    if (SelectedSoldiersCount() >= MaxSoldiersToSelect())
        return false;
    UI::Map::SelectedRaidSoldierPreview* slot = FirstFreeSlot();
    if (!slot)
        return false;
    const Characters::PlayerMainData* player = CurrentPlayerData();
    const int power = player ? player->Power() : 0;
    // Power and flag change before AddSlot, which raises the count event. Without player data the
    // hero joins with 0 power.
    _totalPower += power;
    slot->ActivateAsPlayer(power);
    _hasPlayer = true;
    AddSlot(*slot);
    return true;
}

bool RaidSetupSelectedGroup::TryAddNewSelected(const MemberPtr& member)
{
    // A null member is refused just like a full party, with nothing changed or raised.
    if (!member || SelectedSoldiersCount() >= MaxSoldiersToSelect())
        return false;
    UI::Map::SelectedRaidSoldierPreview* slot = FirstFreeSlot();
    if (!slot)
        return false;
    _totalPower += PowerOf(*member);
    slot->ActivateAsSoldier(member);
    AddSlot(*slot);
    return true;
}

void RaidSetupSelectedGroup::AddSlot(UI::Map::SelectedRaidSoldierPreview& slot)
{
    // The slot joins at the end of the selection, so MoveSlots gives it the first position after
    // those already taken.
    _selectedSoldiers.emplace_back(&slot);
    MoveSlots();
    SelectedSoldiersCountChanged.Raise(SelectedSoldiersCount());
}

void RaidSetupSelectedGroup::RemovePlayer()
{
    // The flag is cleared even if no hero slot is found; in that case the power stays as it is and
    // no event is raised.
    _hasPlayer = false;
    for (int i = SelectedSoldiersCount() - 1; i >= 0; --i)
    {
        const UI::Map::SelectedRaidSoldierPreview* slot = _selectedSoldiers[static_cast<std::size_t>(i)].Get();
        // The hero has no member to compare, so his slot is recognised as the selected one that is
        // not a soldier.
        if (slot && !slot->IsSoldier())
        {
            const Characters::PlayerMainData* player = CurrentPlayerData();
            _totalPower -= player ? player->Power() : 0;
            RemoveSlotAt(i);
            return;
        }
    }
}

void RaidSetupSelectedGroup::RemoveSelectedSoldier(const Combat::PlayerSquad::SquadMemberData& member)
{
    for (int i = SelectedSoldiersCount() - 1; i >= 0; --i)
    {
        const UI::Map::SelectedRaidSoldierPreview* slot = _selectedSoldiers[static_cast<std::size_t>(i)].Get();
        // Members are matched by address, so an equal but separate object removes nothing.
        if (slot && slot->IsSoldier() && slot->MemberData().get() == &member)
        {
            _totalPower -= PowerOf(member);
            RemoveSlotAt(i);
            return;
        }
    }
}

void RaidSetupSelectedGroup::RemoveSlotAt(int selectionIndex)
{
    // Callers subtract the power first and leave their loop right afterwards, since the erase
    // shifts the later indices. Removing index 0 from B, A, C leaves A, C, which MoveSlots puts at
    // positions 0 and 1.
    const auto at = _selectedSoldiers.begin() + selectionIndex;
    if (UI::Map::SelectedRaidSoldierPreview* slot = at->Get())
        slot->Deactivate();
    _selectedSoldiers.erase(at);
    MoveSlots();
    SelectedSoldiersCountChanged.Raise(SelectedSoldiersCount());
}

void RaidSetupSelectedGroup::DisableAllSoldiers()
{
    // Goes through the whole row, not just the selection, so slots that were never picked are
    // switched off too. The event is raised with 0 even if the party was already empty.
    for (const auto& slot : _allSelectedSoldiersPreview)
        if (UI::Map::SelectedRaidSoldierPreview* preview = slot.Get())
            preview->Deactivate();
    _selectedSoldiers.clear();
    _hasPlayer = false;
    _totalPower = 0;
    SelectedSoldiersCountChanged.Raise(0);
}

void RaidSetupSelectedGroup::MoveSlots()
{
    // Positions belong to the place in the selection, not to the slot. Before Initialize there are
    // none, so nothing moves; unselected slots stay where they last stood.
    for (std::size_t i = 0; i < _selectedSoldiers.size() && i < _positions.size(); ++i)
        if (UI::Map::SelectedRaidSoldierPreview* slot = _selectedSoldiers[i].Get())
            slot->SetAnchoredPosition(_positions[i]);
}

std::vector<RaidSetupSelectedGroup::MemberPtr> RaidSetupSelectedGroup::GenerateSelectedSoldiersList() const
{
    std::vector<MemberPtr> soldiers;
    soldiers.reserve(_selectedSoldiers.size());
    // With the hero selected, the list is shorter than SelectedSoldiersCount. Its shared pointers
    // keep the members alive independently of the slots.
    for (const auto& slot : _selectedSoldiers)
        if (const UI::Map::SelectedRaidSoldierPreview* preview = slot.Get(); preview && preview->IsSoldier())
            soldiers.push_back(preview->MemberData());
    return soldiers;
}

void RaidSetupSelectedGroup::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_allSelectedSoldiersPreview", _allSelectedSoldiersPreview);
}

} // namespace Quorvane
