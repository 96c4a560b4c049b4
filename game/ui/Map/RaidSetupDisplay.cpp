/*
 * Holds the raid to prepare and the services around it, and drives a displayer to show and hide
 * the window. Construct also passes the player's progression into the selected group, so it has to
 * run before that group is used. Show records the raid and then enters the base window's Show,
 * while Close leaves through the inherited Hide. The Internal methods forward to the displayer and
 * skip the call when none is set.
 */
#include "game/ui/Map/RaidSetupDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Map/RaidSoldierPreviewButton.h"
#include "game/ui/Map/SelectedRaidSoldierPreview.h"

namespace Quorvane::UI::Map
{

RaidSetupDisplay::RaidSetupDisplay() = default;
RaidSetupDisplay::~RaidSetupDisplay() = default;

// Keeps references to the services and calls none of them itself. The audio player is the one
// argument passed as a pointer, so null is a possible value for it.
void RaidSetupDisplay::Construct(Characters::GlobalPlayerProgression& globalPlayerProgression,
                                 Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                                 Combat::Raid::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                 Audio::IGlobalAudioPlayer* audioPlayer,
                                 MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _globalPlayerProgression.Reset(&globalPlayerProgression);
    _globalPlayerSquadData.Reset(&globalPlayerSquadData);
    _globalGameRaidsPlayer.Reset(&globalGameRaidsPlayer);
    _audioPlayer.Reset(audioPlayer);
    _mainMetaStorage.Reset(&mainMetaStorage);
    // The selected group is a member of this window, not a scene reference, and so gets its
    // progression from here.
    _selectedGroup.Construct(globalPlayerProgression);
}

void RaidSetupDisplay::Initialize()
{
    _initialized = true;
}

void RaidSetupDisplay::Show(Core::Raids::StaticRaidData& raidData)
{
    // The raid is set first, so code reached from the base Show sees the new raid and not the
    // previous one.
    _raidData.Reset(&raidData);
    BaseDisplayWindow::Show();
}

void RaidSetupDisplay::ClearOnDestroy() {}

void RaidSetupDisplay::StartRaid() {}

void RaidSetupDisplay::Close()
{
    // Goes through the window's general Hide, not straight to the displayer, so the base class
    // takes part in the closing.
    Hide();
}

void RaidSetupDisplay::DragonClicked() {}

void RaidSetupDisplay::ShowInternal()
{
    // The displayer is fetched again on every request and not cached, so a reference that has
    // become empty turns the call into a no-op.
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Show();
}

void RaidSetupDisplay::ShowImmediateInternal()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->ShowImmediate();
}

void RaidSetupDisplay::HideInternal()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void RaidSetupDisplay::HideImmediateInternal()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
}

void RaidSetupDisplay::OnDestroy()
{
    ClearOnDestroy();
}

// Starts with the base's fields, then adds this window's. Services and the raid being set up are
// left out, since Construct and Show supply them at run time.
void RaidSetupDisplay::Reflect(engine::FieldVisitor& visitor)
{
    BaseDisplayWindow::Reflect(visitor);
    visitor("_displayer", _displayer);
    visitor("_selectedSoldiersCountLabel", _selectedSoldiersCountLabel);
    visitor("_selectedSoldiersCountFormat", _selectedSoldiersCountFormat);
    visitor("_startRaidButton", _startRaidButton);
    visitor("_startAutoRaidButton", _startAutoRaidButton);
    visitor("_closeButton", _closeButton);
    visitor("_buttonsContentParent", _buttonsContentParent);
    visitor("_raidSoldierButtonTemplate", _raidSoldierButtonTemplate);
    // The key follows the member's spelling letter for letter; altering it changes the name the
    // visitor receives.
    visitor("_playerSolierButtonTemplate", _playerSolierButtonTemplate);
    visitor("_dragonButtonTemplate", _dragonButtonTemplate);
    visitor("_emptySlotTemplate", _emptySlotTemplate);
    visitor("_minSlotsCount", _minSlotsCount);
    visitor("_dragonNotAvailableMessage", _dragonNotAvailableMessage);
    visitor("_currentRaidPower", _currentRaidPower);
    visitor("_targetRaidPower", _targetRaidPower);
    visitor("_targetPowerFormat", _targetPowerFormat);
    // Passed whole, as a nested object beside the plain references and formats.
    visitor("_selectedGroup", _selectedGroup);
}

} // namespace Quorvane::UI::Map
