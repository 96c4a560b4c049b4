/*
 * Turns uninterrupted work in an interaction zone into a completed target. The zone's started and
 * aborted events switch this component's Update on and off; while on, it adds frame time to
 * _passedTime and moves the optional progress bar. At _interactionTime it closes the zone and
 * reports completion. Initialize has to run first, because it makes the subscriptions all of this
 * depends on.
 */
#include "game/combat/Raid/ProceduralGeneration/ChunkInteractionZoneTarget.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

namespace Quorvane::Raid::ProceduralGeneration
{

void ChunkInteractionZoneTarget::Initialize()
{
    if (_initialized)
        return;
    InteractionZones::InteractionZone* zone = _interactionZone.Get();
    if (!zone)
        Helpers::ThrowMisconfigured(*this, "ChunkInteractionZoneTarget", "has no _interactionZone");
    _initialized = true;
    // Subscribed before the zone's own Initialize, so a job event raised during that call is
    // heard.
    zone->CharacterStartedJob.Subscribe(this, &ChunkInteractionZoneTarget::OnCharacterStartedJob);
    zone->CharacterAbortedJob.Subscribe(this, &ChunkInteractionZoneTarget::OnCharacterAbortedJob);
    zone->Initialize();
    if (UI::World::SimpleProgressBar* bar = _progressBar.Get())
    {
        bar->Initialize();
        bar->HideImmediate();
    }
    SetEnabled(false);
    // Someone may already be at work in the zone, so the job is started by hand. This has to
    // follow SetEnabled(false), which would otherwise switch the new job off; a start already
    // heard does no harm, as the handler just begins again from zero.
    if (Characters::Character* worker = zone->DesiredCharacter(); worker && zone->HasDesiredCharacter())
        OnCharacterStartedJob(*worker);
}

void ChunkInteractionZoneTarget::Activate()
{
    InteractionZones::InteractionZone* zone = _interactionZone.Get();
    if (!zone)
        Helpers::ThrowMisconfigured(*this, "ChunkInteractionZoneTarget", "has no _interactionZone");
    zone->EnableLogic();
    zone->Show();
}

void ChunkInteractionZoneTarget::Disable()
{
    InteractionZones::InteractionZone* zone = _interactionZone.Get();
    if (!zone)
        Helpers::ThrowMisconfigured(*this, "ChunkInteractionZoneTarget", "has no _interactionZone");
    zone->HideImmediate();
    zone->DisableLogic();
}

void ChunkInteractionZoneTarget::OnCharacterStartedJob(Characters::Character&)
{
    // Cleared on start and not on abort, so PassedTime keeps the last job's value until the next
    // one begins.
    _passedTime = 0.0f;
    if (UI::World::SimpleProgressBar* bar = _progressBar.Get())
    {
        bar->SetProgressAmount(0.0f);
        bar->Show();
    }
    SetEnabled(true);
}

void ChunkInteractionZoneTarget::OnCharacterAbortedJob(Characters::Character&)
{
    SetEnabled(false);
    if (UI::World::SimpleProgressBar* bar = _progressBar.Get())
        bar->Hide();
}

void ChunkInteractionZoneTarget::Update()
{
    // Nothing runs before its chunk got it ready.
    if (!_initialized)
        return;
    _passedTime += engine::Time::DeltaTime();
    UI::World::SimpleProgressBar* bar = _progressBar.Get();
    // With 2 s needed and 0.5 s passed the bar gets 0.25; the last frame can give slightly more
    // than 1. A time of zero or less shows a full bar instead of dividing, and completes on this
    // same Update.
    if (bar)
        bar->SetProgressAmount(_interactionTime > 0.0f ? _passedTime / _interactionTime : 1.0f);
    if (_passedTime < _interactionTime)
        return;
    InteractionZones::InteractionZone& zone = *_interactionZone;
    // The zone is closed before InvokeCompleted, so whatever reacts to the completion finds it
    // already hidden and off.
    zone.Hide();
    zone.DisableLogic();
    if (bar)
        bar->Hide();
    InvokeCompleted();
    // Without this the time would stay past the limit and the next Update would complete again.
    SetEnabled(false);
}

void ChunkInteractionZoneTarget::OnDestroy()
{
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        zone->CharacterStartedJob.Unsubscribe(this, &ChunkInteractionZoneTarget::OnCharacterStartedJob);
        zone->CharacterAbortedJob.Unsubscribe(this, &ChunkInteractionZoneTarget::OnCharacterAbortedJob);
    }
}

void ChunkInteractionZoneTarget::Reflect(engine::FieldVisitor& visitor)
{
    ChunkRaidTarget::Reflect(visitor);
    visitor("_interactionTime", _interactionTime);
    visitor("_interactionZone", _interactionZone);
    visitor("_progressBar", _progressBar);
}

} // namespace Quorvane::Raid::ProceduralGeneration
