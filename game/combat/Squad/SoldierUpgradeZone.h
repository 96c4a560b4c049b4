#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
class HireWarriorDisplay;
} // namespace Quorvane::UI::FloatingWindows

namespace Quorvane::Combat::PlayerSquad
{

class PlayerSquadCharacterMemberDataHolder;

// The trigger zone on one squad soldier: the hero walking in opens the hire window of a candidate (level 0) or
// the stats window of a hired soldier over the zone; walking out closes it. A paid hire or an accepted upgrade
// is raised for the zone creator to carry out. A candidate on a node without upgrade variants can't be hired:
// the zone warns, naming the node, and opens nothing.
class SoldierUpgradeZone final : public engine::Component
{
public:
    using ZoneEvent = engine::Event<SoldierUpgradeZone&>;
    // (zone, put the weapon away after the hire)
    using HiredEvent = engine::Event<SoldierUpgradeZone&, bool>;

    void Construct(PlayerSquadCharacterMemberDataHolder& playerSquadMember,
                   UI::FloatingWindows::FloatingWindowsCanvas& floatingWindows);
    // Moves the zone to its soldier and listens to the hero; once. The trigger must be set (a configuration error
    // otherwise).
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    void EnableZone();
    void DisableZone();

    PlayerSquadCharacterMemberDataHolder* PlayerSquadCharacterMember() const
    {
        return _playerSquadCharacterMember.Get();
    }
    Triggers::PlayerTrigger* PlayerTrigger() const { return _playerTrigger.Get(); }
    bool HideWeaponAfterHire() const { return _hideWeaponAfterHire; }

    ZoneEvent SoldierUpgraded;
    HiredEvent SoldierHired;
    ZoneEvent SoldierHiredOrUpgraded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);
    void OnUpgradeButtonClicked();
    void OnHireButtonClicked(UI::FloatingWindows::HireWarriorDisplay& display);
    bool MemberIsCandidate() const;

    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    bool _hideWeaponAfterHire = true;

    engine::Ref<PlayerSquadCharacterMemberDataHolder> _playerSquadCharacterMember;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    std::function<void()> _onUpgradeButtonClicked;
    std::function<void(UI::FloatingWindows::HireWarriorDisplay&)> _onHireButtonClicked;
    bool _initialized = false;
};

} // namespace Quorvane::Combat::PlayerSquad
