/*
 * Connects a spend zone to its world panel. Initialize remembers the zone, subscribes to its two
 * events and fills the panel's rows with the amounts already paid; from then on each ResourceSpent
 * event adds one to the kind's row, and AllResourcesSpent hides the panel through the displayer.
 * Showing and hiding do nothing when no displayer is set. OnDestroy uses the remembered zone to
 * unsubscribe.
 */
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"

namespace Quorvane::UI::World
{

void SpendZoneUIListener::Initialize(SpendZones::ResourceSpendZone& spendZone)
{
    _spendZone.Reset(&spendZone);
    spendZone.ResourceSpent.Subscribe(this, &SpendZoneUIListener::OnResourceSpent);
    spendZone.AllResourcesSpent.Subscribe(this, &SpendZoneUIListener::OnAllResourcesSpent);
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->Initialize();
    ResourceSpendZoneDisplayUI* display = _spendZoneDisplay.Get();
    // The panel is optional: the subscriptions and the displayer are set up by now, so the hide on
    // completion works without it.
    if (!display)
        return;
    // Must precede the rows, since RegisterDisplay picks their background by the visual type
    // stored here.
    display->SetVisualType(spendZone.VisualType());
    for (const SpendZones::SpendData& spendData : spendZone.ResourcesToSpend())
        display->RegisterDisplay(spendData, spendData.SpentAmount(), spendData.TargetItemsCount());
}

void SpendZoneUIListener::Show()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->Show();
}

void SpendZoneUIListener::Hide()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void SpendZoneUIListener::ShowImmediate()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->ShowImmediate();
}

void SpendZoneUIListener::HideImmediate()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
}

void SpendZoneUIListener::OnResourceSpent(SpendZones::ResourceSpendZone&, WorldResources::WorldResourceType& kind)
{
    // Counts events, not amounts: a row begun at 3 shows 5 after two events, so it matches the
    // zone only if that raises one event per unit.
    if (ResourceSpendZoneDisplayUI* display = _spendZoneDisplay.Get())
        display->AddOneToResourceCount(kind);
}

void SpendZoneUIListener::OnAllResourcesSpent(SpendZones::ResourceSpendZone&)
{
    Hide();
}

void SpendZoneUIListener::OnDestroy()
{
    if (SpendZones::ResourceSpendZone* zone = _spendZone.Get())
    {
        zone->ResourceSpent.UnsubscribeAll(this);
        zone->AllResourcesSpent.UnsubscribeAll(this);
    }
}

void SpendZoneUIListener::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // _spendZone is left out of the visited fields because Initialize binds it at run time.
    visitor("_spendZoneDisplay", _spendZoneDisplay);
    visitor("_displayer", _displayer);
}

} // namespace Quorvane::UI::World
