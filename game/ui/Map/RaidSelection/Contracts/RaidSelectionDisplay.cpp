/*
 * Fills a window with one pooled row per raid of a group and routes clicks on those rows to the
 * map screen. Construct stores the outside services, Initialize builds the icon pool and then the
 * row pool that borrows from it, and Show(group) takes rows, gives each a status and opens the
 * window. A row's RequiredEnterRaid event comes back to OnRequiredEnterRaid, which either refuses
 * or hides the window and calls the stored action. The displayer's HideCompleted returns the rows
 * to their pool, and its ShowCompleted scrolls to the highlighted one. The bread amount is
 * refreshed on each Show(group) and whenever the storage reports a change in bread.
 */
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

namespace Quorvane::UI::Map::RaidSelection
{

RaidSelectionDisplay::RaidSelectionDisplay() = default;
// Defined here because the header only forward-declares the pool and row types, and destroying the
// unique_ptr to the row pool needs the complete type.
RaidSelectionDisplay::~RaidSelectionDisplay() = default;

void RaidSelectionDisplay::Construct(Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                     ShowRaidSetupOrProgressAction showRaidSetupOrProgress,
                                     Audio::IGlobalAudioPlayer* audioPlayer,
                                     MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _globalRaidsPlayer.Reset(&globalGameRaidsPlayer);
    _showRaidSetupOrProgress = std::move(showRaidSetupOrProgress);
    _audioPlayer.Reset(audioPlayer);
    _mainMetaStorage.Reset(&mainMetaStorage);
}

void RaidSelectionDisplay::Initialize()
{
    if (_initialized)
        return;
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "RaidSelectionDisplay", "has no _displayer");
    if (!_raidInfoDisplayTemplate)
        Helpers::ThrowMisconfigured(*this, "RaidSelectionDisplay", "has no _raidInfoDisplayTemplate");
    if (!_iconDisplayTemplate)
        Helpers::ThrowMisconfigured(*this, "RaidSelectionDisplay", "has no _iconDisplayTemplate");
    // Set after the three reference checks, so a call that leaves through one of them does not
    // count as initialized. Everything below runs once; repeating it would subscribe the handlers
    // twice.
    _initialized = true;

    _resourceIconsPool =
        Quorvane::Pool::ComponentStackPool<StoredResources::StoredResourceDisplay>::CreateInitializableFast(
            _iconDisplayTemplate.Get(), 0, _iconsTempContentParent.Get(), true, {});
    engine::Transform* rowsParent = _raidsInfoContentParent ? &_raidsInfoContentParent->GetTransform() : nullptr;
    // The icon pool has to exist before this copy is taken, since each row receives the copy
    // through the callback below. It is weak so that rows and the callback do not keep the icon
    // pool alive; the window's shared_ptr is the owner.
    const std::weak_ptr<RaidInfoDisplay::IconsPool> iconsPool = _resourceIconsPool;
    _displaysPool = Quorvane::Pool::ComponentStackPool<RaidInfoDisplay>::CreateInitializableFast(
        _raidInfoDisplayTemplate.Get(), 5, rowsParent, true,
        [this, iconsPool](RaidInfoDisplay& row)
        {
            row.Construct(iconsPool);
            row.RequiredEnterRaid.Subscribe(this, &RaidSelectionDisplay::OnRequiredEnterRaid);
        });

    _displayer->Initialize();
    if (World::SimpleProgressBar* bar = _raidsProgressBar.Get())
        bar->Initialize();

    // Rows go back only when the hide has completed, so they stay in place while the window is
    // closing. The snap is repeated when showing completes, after the one made directly in Show.
    _displayer->HideCompleted.Subscribe([this] { ReleaseAllDisplays(); });
    _displayer->ShowCompleted.Subscribe([this] { SnapToHighlighted(); });
    if (engine::Button* button = _closeButton.Get())
        button->onClick.Subscribe([this] { OnCloseClicked(); });

    // Both notices are optional references, so a missing one is skipped. The others are hidden at
    // once and appear only when asked for.
    for (Displayer::BaseDisplayer* message : {_notEnoughEnergyMessage.Get(), _notAvailableRaidMessage.Get()})
        if (message)
        {
            message->Initialize();
            message->HideImmediate();
        }

    // Needs the storage from Construct: without it no subscription is made, and the initialized
    // flag keeps a later call from adding one. The token is kept so that OnDestroy can
    // unsubscribe.
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        _storedCountChangedToken = storage->StoredResourcesCountChanged().Subscribe(
            [this](MetaStorages::IMetaStorage&, WorldResources::WorldResourceType& resource, int count)
            { OnStoredResourcesCountChanged(resource, count); });
}

void RaidSelectionDisplay::Show(Core::Raids::StaticRaidGroupData& raidGroupData)
{
    _currentRaidsData.Reset(&raidGroupData);
    // Cleared first, because the new group may have no raid that earns the highlight.
    _raidToHighlight.Reset();

    int completedCount = 0;
    const std::span<const engine::Ref<Core::Raids::StaticRaidData>> raids = raidGroupData.Raids();
    for (std::size_t i = 0; i < raids.size(); ++i)
    {
        Core::Raids::StaticRaidData* raid = raids[i].Get();
        if (!raid)
        {
            engine::Log::Warning("Raid Group '" + raidGroupData.FancyGroupName() + "' Has No Raid At Index " +
                                     std::to_string(i) + ", Its Row Is Left Out",
                                 this);
            continue;
        }
        RaidInfoDisplay& row = _displaysPool->GetItem();
        // The pool hands the freed rows back newest first; the list shows them in the raids' order.
        row.GetTransform().SetAsLastSibling();
        RaidStatus status = RaidStatus::NotAvailable;
        // Completion is tested first, so a raid done before stays Completed and gets no highlight
        // even if it is also the current mission raid. Without a raids player each row stays
        // NotAvailable.
        if (_globalRaidsPlayer && _globalRaidsPlayer->RaidCompletedByPlayerAtLeastOnce(raid))
        {
            status = RaidStatus::Completed;
            ++completedCount;
        }
        else if (_globalRaidsPlayer && _globalRaidsPlayer->CurrentMissionRaid() == raid)
        {
            status = RaidStatus::NextTarget;
            _raidToHighlight.Reset(&row);
        }
        // The number comes from the raid's place in the group, counted from 1, not from the rows
        // made so far. With the second of three entries missing, the two rows get 1 and 3.
        row.Show(static_cast<int>(i) + 1, *raid, status);
        _visibleRaidDisplays.emplace_back(&row);
    }

    if (engine::Text* label = _raidsNameLabel.Get())
        label->SetText(raidGroupData.FancyGroupName());
    const int total = static_cast<int>(raids.size());
    // An empty group gives 0 instead of a division by zero. Otherwise the amount is a fraction: 3
    // raids done of 4 gives 0.75.
    if (World::SimpleProgressBar* bar = _raidsProgressBar.Get())
        bar->SetProgressAmount(total > 0 ? static_cast<float>(completedCount) / static_cast<float>(total) : 0.0f);
    if (engine::Text* label = _raidsProgressLabel.Get())
    {
        TextFormat::Format(_progressText, _raidsProgressFormat, completedCount, total);
        label->SetText(_progressText);
    }
    _completedCount = completedCount;

    RefreshEnergy();
    BaseDisplayWindow::Show();
    SnapToHighlighted();
}

// Compares raids by address. The search runs from the newest row back, so if two rows hold the
// same raid, the one added last is returned. Once the rows are released the result is null,
// although the group itself is still remembered.
RaidInfoDisplay* RaidSelectionDisplay::TryGetRaidDisplay(const Core::Raids::StaticRaidData& raidData) const
{
    const Core::Raids::StaticRaidGroupData* group = _currentRaidsData.Get();
    if (!group || !group->HasRaid(&raidData))
        return nullptr;
    // By the row's own raid rather than the group's index: a row left out for a missing raid shifts no other.
    for (auto it = _visibleRaidDisplays.rbegin(); it != _visibleRaidDisplays.rend(); ++it)
        if (RaidInfoDisplay* row = it->Get(); row && row->RaidData() == &raidData)
            return row;
    return nullptr;
}

// This and the next three overrides use _displayer unchecked. They rely on Initialize having run,
// since it rejects a window without one.
void RaidSelectionDisplay::ShowInternal()
{
    _displayer->Show();
}

void RaidSelectionDisplay::ShowImmediateInternal()
{
    _displayer->ShowImmediate();
}

void RaidSelectionDisplay::HideInternal()
{
    _displayer->Hide();
}

void RaidSelectionDisplay::HideImmediateInternal()
{
    _displayer->HideImmediate();
}

void RaidSelectionDisplay::OnDestroy()
{
    // Ends the storage's calls into this window, whose handler captures a raw this.
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        storage->StoredResourcesCountChanged().Unsubscribe(_storedCountChangedToken);
    _storedCountChangedToken = {};
}

// A locked row leaves the window open and only answers with the shake and the notice. Completed
// and NextTarget rows both go on, so a finished raid can be entered again. The raid is read from
// the row up front, so nothing after Hide depends on the row, which may by then be on its way back
// to the pool.
void RaidSelectionDisplay::OnRequiredEnterRaid(RaidInfoDisplay& row)
{
    Core::Raids::StaticRaidData* raid = row.RaidData();
    if (!raid)
        return;
    if (row.Status() == RaidStatus::NotAvailable)
    {
        row.PlayErrorAnimation(false);
        if (Displayer::BaseDisplayer* message = _notAvailableRaidMessage.Get())
            message->Show();
        return;
    }
    Hide();
    if (_showRaidSetupOrProgress)
        _showRaidSetupOrProgress(*raid);
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
}

void RaidSelectionDisplay::OnCloseClicked()
{
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(false);
    Hide();
}

// Releases from last to first. As the pool hands back the newest freed row first, rows A, B, C
// freed as C, B, A come out again as A, B, C. The highlight is dropped as well, since it would
// otherwise point at a pooled row.
void RaidSelectionDisplay::ReleaseAllDisplays()
{
    for (auto it = _visibleRaidDisplays.rbegin(); it != _visibleRaidDisplays.rend(); ++it)
        if (RaidInfoDisplay* row = it->Get())
            row->Release();
    _visibleRaidDisplays.clear();
    _raidToHighlight.Reset();
}

void RaidSelectionDisplay::SnapToHighlighted()
{
    RaidInfoDisplay* row = _raidToHighlight.Get();
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!row || !content)
        return;
    // Rows just activated or reordered get their final positions from the layout, so it has to run
    // before the positions are read.
    if (auto* ui = GetEngine().FindModule<engine::UiSystem>())
        ui->UpdateLayout();
    const engine::Transform& scrollTransform = scroll->GetTransform();
    const engine::Vector3 contentPosition = scrollTransform.InverseTransformPoint(content->GetTransform().Position());
    const engine::Vector3 rowPosition = scrollTransform.InverseTransformPoint(row->GetTransform().Position());
    // Both positions are in the scroll rect's local space, so their difference is the shift that
    // brings the row to its origin, less the vertical offset. With content y 0, row y -900 and an
    // offset of 600, the new y is 0 + 900 - 600 = 300. An axis that does not scroll is set to 0.
    const engine::Vector2 snapped(scroll->Horizontal() ? contentPosition.x - rowPosition.x : 0.0f,
                                  scroll->Vertical() ? contentPosition.y - rowPosition.y - _snapOffsetY : 0.0f);
    content->SetAnchoredPosition(snapped);
}

void RaidSelectionDisplay::RefreshEnergy()
{
    MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    WorldResources::AllGameWorldResources* resources = storage ? storage->AllGameResources() : nullptr;
    WorldResources::WorldResourceType* bread = resources ? resources->BreadResource() : nullptr;
    // Without a storage, resource set or bread type the previous text stays as it was.
    if (!bread)
        return;
    // Formatted even when there is no label, because EnergyAmountText hands out this string. With
    // the default format, 12 stored against a cap of 50 reads 12/50.
    TextFormat::Format(_energyAmountText, _energyAmountFormat, storage->StoredResourcesCountOfType(*bread),
                       bread->MaxItemsInStorage());
    if (engine::Text* label = _energyAmountLabel.Get())
        label->SetText(_energyAmountText);
}

void RaidSelectionDisplay::OnStoredResourcesCountChanged(WorldResources::WorldResourceType& resource, int count)
{
    (void)count;
    // The reported count is not used; RefreshEnergy reads the storage again. Resource types are
    // matched by address, so changes to other resources leave the label alone.
    MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    WorldResources::AllGameWorldResources* resources = storage ? storage->AllGameResources() : nullptr;
    if (resources && resources->BreadResource() == &resource)
        RefreshEnergy();
}

// Visits the base fields, then the configured references, formats and offset. Services, pools and
// visible rows are left out, as Construct, Initialize and Show supply them.
void RaidSelectionDisplay::Reflect(engine::FieldVisitor& visitor)
{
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
