/*
 * Opens a floating window when the player steps up to a squad soldier and turns the button clicks
 * into events. Construct supplies the member and the canvas and must precede Initialize, which
 * places the zone and subscribes to the trigger. On entry the member's record decides the window:
 * hire at the start level, stats and upgrade above it. The zone changes no record itself; a click
 * closes the window and raises SoldierHired or SoldierUpgraded, then the shared
 * SoldierHiredOrUpgraded.
 */
#include "game/combat/Squad/SoldierUpgradeZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

namespace Quorvane::Combat::PlayerSquad
{

void SoldierUpgradeZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_hideWeaponAfterHire", _hideWeaponAfterHire);
}

void SoldierUpgradeZone::Construct(PlayerSquadCharacterMemberDataHolder& playerSquadMember,
                                   UI::FloatingWindows::FloatingWindowsCanvas& floatingWindows)
{
    _playerSquadCharacterMember.Reset(&playerSquadMember);
    _floatingWindows.Reset(&floatingWindows);
    // The callbacks are handed to the canvas and may outlast the zone, so they capture a Ref and
    // test it on each click instead of capturing this.
    engine::Ref<SoldierUpgradeZone> self(*this);
    _onUpgradeButtonClicked = [self]
    {
        if (SoldierUpgradeZone* zone = self.Get())
            zone->OnUpgradeButtonClicked();
    };
    _onHireButtonClicked = [self](UI::FloatingWindows::HireWarriorDisplay& display)
    {
        if (SoldierUpgradeZone* zone = self.Get())
            zone->OnHireButtonClicked(display);
    };
}

void SoldierUpgradeZone::Initialize()
{
    // A second pass would subscribe the handlers again and open the window twice for one entry.
    if (_initialized)
        return;
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "SoldierUpgradeZone", "has no _playerTrigger");
    _initialized = true;
    // The position is copied once, so the zone doesn't follow a soldier who walks off. Without a
    // member it stays where it was placed.
    if (PlayerSquadCharacterMemberDataHolder* member = _playerSquadCharacterMember.Get())
        if (Characters::Character* soldier = member->Character())
            GetTransform().SetPosition(soldier->Position());
    _playerTrigger->Initialize();
    _playerTrigger->FirstItemEntered().Subscribe(this, &SoldierUpgradeZone::OnPlayerEntered);
    _playerTrigger->LastItemExited().Subscribe(this, &SoldierUpgradeZone::OnPlayerExited);
}

void SoldierUpgradeZone::EnableZone()
{
    GetGameObject().SetActive(true);
}

void SoldierUpgradeZone::DisableZone()
{
    GetGameObject().SetActive(false);
}

// A member or record that isn't there counts as no candidate, so OnPlayerExited then takes the
// stats branch.
bool SoldierUpgradeZone::MemberIsCandidate() const
{
    const PlayerSquadCharacterMemberDataHolder* member = _playerSquadCharacterMember.Get();
    return member && member->MemberData() && member->MemberData()->IsStartLevel();
}

void SoldierUpgradeZone::OnPlayerEntered(Characters::Player&)
{
    PlayerSquadCharacterMemberDataHolder* member = _playerSquadCharacterMember.Get();
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    if (!member || !windows || !member->MemberData() || !member->ProgressData())
        return;
    const SquadMemberData& record = *member->MemberData();
    // The node is read from the holder on each entry, so the window shows the one set by the
    // latest UpdateCurrentProgressData.
    SquadSoldierProgressData& node = *member->ProgressData();
    if (!record.IsStartLevel())
    {
        windows->ShowWarriorStatsDisplay(record, node, GetTransform(), _onUpgradeButtonClicked);
        return;
    }
    // A hire moves the soldier to the node's first variant: without one the price would be taken for nothing.
    if (!node.HasProgressionVariants())
    {
        engine::Log::Warning("SoldierUpgradeZone '" + GetGameObject().Name() + "': the node '" + node.UniqueName() +
                                 "' of soldier '" + record.Name() + "' has no upgrade variants; he can't be hired",
                             this);
        return;
    }
    GlobalPlayerSquadData* roster = member->GlobalPlayerSquad();
    WorldResources::WorldResourceType* price = roster ? roster->InitialHireResource() : nullptr;
    // A missing roster and a roster without a hire resource both end here, so the roster can be
    // used unchecked below.
    if (!price)
        Helpers::ThrowMisconfigured(*this, "SoldierUpgradeZone",
                                    "found no hire resource on the GlobalPlayerSquadData (_initialHireResource)");
    // A record may have no head look; the window then gets a null icon, and the hire is still
    // offered.
    const Characters::Visual::CharacterData* head = record.HeadData();
    windows->ShowHireDisplay(head ? head->Icon() : nullptr, record.Name(), *price, roster->InitialHireResourceCount(),
                             GetTransform(), _onHireButtonClicked);
}

void SoldierUpgradeZone::OnPlayerExited(Characters::Player&)
{
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    if (!windows)
        return;
    // The window is chosen by the record's level now, not by the one shown on entry. If the
    // soldier was hired in between, this takes the stats branch, which is why the click handlers
    // close their own window.
    if (MemberIsCandidate())
        windows->HideHireDisplay();
    else
        windows->HideWarriorStatsDisplay();
}

void SoldierUpgradeZone::OnUpgradeButtonClicked()
{
    // Closed before the events are raised, as a listener may change the record or the node the
    // window was opened with.
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideWarriorStatsDisplay();
    SoldierUpgraded.Raise(*this);
    SoldierHiredOrUpgraded.Raise(*this);
}

void SoldierUpgradeZone::OnHireButtonClicked(UI::FloatingWindows::HireWarriorDisplay&)
{
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideHireDisplay();
    // The specific event comes first, so its listeners have run when those of
    // SoldierHiredOrUpgraded are told. Only the hire event carries the weapon setting.
    SoldierHired.Raise(*this, _hideWeaponAfterHire);
    SoldierHiredOrUpgraded.Raise(*this);
}

void SoldierUpgradeZone::OnDestroy()
{
    // The trigger is a separate object that can outlive the zone, so its events must not keep
    // handlers bound to it; it may also be gone already or never have been set.
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

} // namespace Quorvane::Combat::PlayerSquad
