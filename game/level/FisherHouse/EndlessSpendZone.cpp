/*
 * Keeps a ResourceSpendZone filled with exactly one demand. Initialize and ChangeResourceToSpend
 * both go through PrepareEntry, which turns _storedAmount and _resourceData into one SpendData and
 * hands it to the zone before the zone's own Initialize runs. The zone's two events come back to
 * the private handlers, which raise this component's own events. Construct has to come before
 * Initialize, since the references it stores are passed on to the zone there.
 */
#include "game/level/FisherHouse/EndlessSpendZone.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "game/ui/WorldWidgets/Contracts/WorldSpaceCanvasOverlayUI.h"

#include <algorithm>
#include <vector>

namespace Quorvane::Level::FisherHouse
{

void EndlessSpendZone::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                 WorldResources::IWorldResourceCreator& worldResourceCreator, int storedAmount,
                                 const WorldResources::ResourcesAmountData& resourceData)
{
    _saveLoadSystem.Reset(&saveLoadSystem);
    _worldResourceCreator.Reset(&worldResourceCreator);
    _storedAmount = storedAmount;
    _resourceData = resourceData;
}

void EndlessSpendZone::Initialize()
{
    if (!_progressionData)
        Helpers::ThrowMisconfigured(*this, "EndlessSpendZone", "has no _progressionData");
    if (!_spendZone)
        Helpers::ThrowMisconfigured(*this, "EndlessSpendZone", "has no _spendZone");
    SpendZones::ResourceSpendZone& zone = *_spendZone;
    zone.Construct(_worldResourceCreator, _saveLoadSystem, *_progressionData);
    // Has to precede zone.Initialize, so that the zone starts with this demand as its target list.
    PrepareEntry();
    zone.Initialize();
    zone.ShowInteractionZone();
    ApplyOverlay();
    // A repeated Initialize sets the zone up again but stops here. Subscribing a second time would
    // raise ResourceSpent twice for one item.
    if (_subscribed)
        return;
    _subscribed = true;
    zone.ResourceSpent.Subscribe(this, &EndlessSpendZone::OnZoneResourceSpent);
    zone.AllResourcesSpent.Subscribe(this, &EndlessSpendZone::OnZoneAllResourcesSpent);
}

void EndlessSpendZone::ChangeResourceToSpend(int storedAmount,
                                             const WorldResources::ResourcesAmountData& newResourceData)
{
    _storedAmount = storedAmount;
    _resourceData = newResourceData;
    PrepareEntry();
    SpendZones::ResourceSpendZone* zone = _spendZone.Get();
    // Without a zone the new demand is still stored and its entry built, so the getters already
    // report it.
    if (!zone)
        return;
    // The payment interval follows the new demand.
    zone->Initialize();
    if (UI::World::SpendZoneUIListener* ui = zone->SpendZoneUI())
    {
        if (UI::World::ResourceSpendZoneDisplayUI* display = ui->SpendZoneDisplay())
        {
            // The previous demand's displays go first, otherwise they would stay beside the one
            // registered below.
            display->DeleteAllDisplays();
            ui->Show();
            display->RegisterDisplay(_currentSpendData, _currentSpendData.SpentAmount(),
                                     _currentSpendData.TargetItemsCount());
        }
        else
            ui->Show();
    }
    // Runs after RegisterDisplay so that graphics created for the new demand are covered too.
    ApplyOverlay();
}

void EndlessSpendZone::PrepareEntry()
{
    // A demand of 0 or less counts as 1. This also keeps the clamp below valid, because its upper
    // bound amount - 1 must not fall under 0. _resourceData keeps the unadjusted amount.
    const int amount = std::max(1, _resourceData.Amount);
    // With a demand of 5, a stored 5 becomes 4 and a stored -2 becomes 0; with a demand of 1 the
    // result is 0. The clamped value is written back, so StoredAmount() agrees with the entry.
    _storedAmount = std::clamp(_storedAmount, 0, amount - 1);
    _currentSpendData = SpendZones::SpendData(amount, _resourceData.ResourceType.Get());
    if (const Core::SaveLoad::UniqueObjectData* name = _progressionData.Get())
        _currentSpendData.InitializeSavingKey(name->UniqueName());
    // Set after the key, so the handed-in count is what the entry ends up with.
    _currentSpendData.SetSpentAmount(_storedAmount);
    if (SpendZones::ResourceSpendZone* zone = _spendZone.Get())
        zone->SetCustomTargetResourcesToSpend(std::vector<SpendZones::SpendData>{_currentSpendData});
}

void EndlessSpendZone::ApplyOverlay()
{
    if (UI::World::WorldSpaceCanvasOverlayUI* overlay = _changeCanvasToWorldOverlay.Get())
        overlay->ApplyToChildGraphics();
}

void EndlessSpendZone::OnZoneResourceSpent(SpendZones::ResourceSpendZone&, WorldResources::WorldResourceType&)
{
    // Payments leave _storedAmount alone: it changes only through Construct, ChangeResourceToSpend
    // and the clamp in PrepareEntry.
    ResourceSpent.Raise();
}

void EndlessSpendZone::OnZoneAllResourcesSpent(SpendZones::ResourceSpendZone&)
{
    engine::Log::Message("All Resources Spend", this);
    OnAllResourceSpent.Raise();
}

void EndlessSpendZone::OnDestroy()
{
    // The zone is a separate object and may already be gone, hence the check before dropping the
    // handlers that point at this component.
    if (SpendZones::ResourceSpendZone* zone = _spendZone.Get())
    {
        zone->ResourceSpent.UnsubscribeAll(this);
        zone->AllResourcesSpent.UnsubscribeAll(this);
    }
}

void EndlessSpendZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_spendZone", _spendZone);
    visitor("_changeCanvasToWorldOverlay", _changeCanvasToWorldOverlay);
}

} // namespace Quorvane::Level::FisherHouse
