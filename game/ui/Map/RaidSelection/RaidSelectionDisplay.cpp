/*
 * Holds the raid group a caller asks for and passes showing and hiding on to a displayer. A caller
 * hands in the services through Construct, then calls Show, which stores the group before running
 * the base window's own Show. The four Internal methods do the visible work: each looks the
 * displayer up at the moment of the call and does nothing when there is none. Reflect hands the
 * scene-set fields to a visitor under their text names.
 */
#include "game/ui/Map/RaidSelection/RaidSelectionDisplay.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/ui/Map/RaidSelection/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/RaidRewardIcon.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

namespace Quorvane::UI::Map::RaidSelection
{

// Defaulted in this file, so the compiler generates both where the includes above have made the
// row, icon and pool types complete.
RaidSelectionDisplay::RaidSelectionDisplay() = default;
RaidSelectionDisplay::~RaidSelectionDisplay() = default;

// Stores what it is given and calls none of it. Three of the services' slots differ in kind: the
// raids player and the storage come by reference and must exist, while the audio player is a
// pointer and may be null.
void RaidSelectionDisplay::Construct(Combat::Raid::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                     ShowRaidSetupOrProgressAction showRaidSetupOrProgress,
                                     Audio::IGlobalAudioPlayer* audioPlayer,
                                     MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _globalRaidsPlayer.Reset(&globalGameRaidsPlayer);
    // The action arrives by value, so moving it avoids a second copy of whatever it captures.
    _showRaidSetupOrProgress = std::move(showRaidSetupOrProgress);
    _audioPlayer.Reset(audioPlayer);
    _mainMetaStorage.Reset(&mainMetaStorage);
}

void RaidSelectionDisplay::Initialize()
{
    _initialized = true;
}

void RaidSelectionDisplay::Show(Core::Raids::StaticRaidGroupData& raidGroupData)
{
    // Stored before the base call, so anything that runs during the showing already finds the new
    // group. A later call with another group replaces this one.
    _currentRaidsData.Reset(&raidGroupData);
    // The qualified name picks the base version, which takes no group.
    BaseDisplayWindow::Show();
}

RaidInfoDisplay* RaidSelectionDisplay::TryGetRaidDisplay(const Core::Raids::StaticRaidData& raidData) const
{
    (void)raidData;
    return nullptr;
}

void RaidSelectionDisplay::ShowInternal()
{
    // Without a displayer the request ends here quietly, and the window's own state is left to the
    // base class.
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Show();
}

void RaidSelectionDisplay::ShowImmediateInternal()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->ShowImmediate();
}

void RaidSelectionDisplay::HideInternal()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void RaidSelectionDisplay::HideImmediateInternal()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
}

void RaidSelectionDisplay::OnDestroy() {}

void RaidSelectionDisplay::OnRequiredEnterRaid(RaidInfoDisplay& row)
{
    (void)row;
}

void RaidSelectionDisplay::OnCloseClicked() {}

void RaidSelectionDisplay::ReleaseAllDisplays() {}

void RaidSelectionDisplay::SnapToHighlighted() {}

void RaidSelectionDisplay::RefreshEnergy() {}

void RaidSelectionDisplay::OnStoredResourcesCountChanged(WorldResources::WorldResourceType& resource, int count)
{
    (void)resource;
    (void)count;
}

// The strings repeat the member names by hand, so renaming a member leaves its key as it was until
// the string is changed too.
void RaidSelectionDisplay::Reflect(engine::FieldVisitor& visitor)
{
    // The base's fields are visited first, ahead of this window's own.
    BaseDisplayWindow::Reflect(visitor);
    visitor("_displayer", _displayer);
    visitor("_notEnoughEnergyMessage", _notEnoughEnergyMessage);
    visitor("_notAvailableRaidMessage", _notAvailableRaidMessage);
    visitor("_raidsNameLabel", _raidsNameLabel);
    visitor("_raidsProgressBar", _raidsProgressBar);
    visitor("_raidsProgressLabel", _raidsProgressLabel);
    visitor("_raidsProgressFormat", _raidsProgressFormat);
    visitor("_closeButton", _closeButton);
    visitor("_scrollRect", _scrollRect);
    visitor("_raidsInfoContentParent", _raidsInfoContentParent);
    visitor("_raidInfoDisplayTemplate", _raidInfoDisplayTemplate);
    visitor("_iconsTempContentParent", _iconsTempContentParent);
    visitor("_iconDisplayTemplate", _iconDisplayTemplate);
    visitor("_energyAmountLabel", _energyAmountLabel);
    visitor("_energyAmountFormat", _energyAmountFormat);
    visitor("_snapOffsetY", _snapOffsetY);
}

} // namespace Quorvane::UI::Map::RaidSelection
