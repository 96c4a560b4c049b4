/*
 * Ties a progression step to a resource spend zone, whose AllResourcesSpent event completes the
 * step. The zone receives the item creator, the save system and the step's unique name in
 * OnConstructed, and is initialized and listened to in OnInitialized. Loading restores the step's
 * own record first and the zone's payments second. Showing the step and activating it both lead to
 * ShowZone.
 */
#include "game/level/Progression/Targets/BringItemProgressionTarget.h"

#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"

#include <utility>

namespace Quorvane::Level::Progression
{

void BringItemProgressionTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    ProgressTargetWithRecord::LoadSavedData(saveLoadSystem);
    _spendZone->LoadSavedResourcesData();
}

void BringItemProgressionTarget::OpenFromLoadedData()
{
    // Uses the immediate hide, where CompleteTarget uses the plain one: a loaded state is
    // restored, not played out.
    _spendZone->HideInteractionZoneImmediate();
}

void BringItemProgressionTarget::CompleteTarget()
{
    // Clearing and hiding come before the step is marked complete, so whoever reacts to the
    // completion finds the saved payments already cleared.
    _spendZone->ClearAllSavedData();
    _spendZone->HideInteractionZone();
    MarkOpenedAndComplete();
}

void BringItemProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_hideSpendZoneVisual", _hideSpendZoneVisual);
    visitor("_spendZone", _spendZone);
}

void BringItemProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                                               Quorvane::Progression::LevelProgression&,
                                               engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    // What is missing is reported at initialisation.
    SpendZones::ResourceSpendZone* zone = _spendZone.Get();
    const Core::SaveLoad::UniqueObjectData* name = UniqueObjectData();
    if (zone && name)
        zone->Construct(std::move(resourceCreator), std::move(saveLoadSystem), *name);
}

void BringItemProgressionTarget::OnInitialized()
{
    // Other methods dereference the zone without a test; this check is what they rely on.
    if (!_spendZone)
        Helpers::ThrowMisconfigured(*this, "BringItemProgressionTarget", "has no _spendZone");
    if (!UniqueObjectData())
        Helpers::ThrowMisconfigured(*this, "BringItemProgressionTarget",
                                    "has no unique object data in its progression data");
    _spendZone->Initialize();
    _spendZone->AllResourcesSpent.Subscribe(this, &BringItemProgressionTarget::OnAllResourcesSpent);
}

void BringItemProgressionTarget::OnDestroy()
{
    // Tested here because destruction can also follow a failed initialization or come after the
    // zone is gone.
    if (SpendZones::ResourceSpendZone* zone = _spendZone.Get())
        zone->AllResourcesSpent.Unsubscribe(this, &BringItemProgressionTarget::OnAllResourcesSpent);
}

void BringItemProgressionTarget::ShowZone()
{
    SpendZones::ResourceSpendZone& zone = *_spendZone;
    // Can run twice for one step, on showing and on activation. The hiding below therefore follows
    // the show each time, so that a second show does not leave the visuals visible.
    zone.ShowInteractionZone();
    if (!_hideSpendZoneVisual)
        return;
    // Payments are taken with nothing shown.
    if (InteractionZones::InteractionZone* interaction = zone.InteractionZone())
        if (InteractionZones::InteractionZoneVisual* visual = interaction->Visual())
            visual->HideImmediate();
    // The panel is separate from the zone's visual and is hidden on its own; either may be absent.
    if (UI::World::SpendZoneUIListener* ui = zone.SpendZoneUI())
        ui->HideImmediate();
}

void BringItemProgressionTarget::OnAllResourcesSpent(SpendZones::ResourceSpendZone&)
{
    CompleteTarget();
}

} // namespace Quorvane::Level::Progression
