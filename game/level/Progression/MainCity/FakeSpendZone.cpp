/*
 * Displays a spend zone for show only: its ring and panel can appear, but its logic is switched
 * off so that the hero cannot pay. Start picks the first state from two progress targets, where an
 * opened _hideAfter outweighs _showAfter. If the show target is still open, its completion brings
 * an optional speech bubble and then, after a delay, the zone. Completion of the hide target hides
 * the zone at once.
 */
#include "game/level/Progression/MainCity/FakeSpendZone.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"

namespace Quorvane::Level::Progression::MainCity
{

namespace
{
constexpr const char* ComponentName = "FakeSpendZone";
} // namespace

void FakeSpendZone::Start()
{
    SpendZones::ResourceSpendZone* zone = _fakeSpendZone.Get();
    if (!zone)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _fakeSpendZone");
    _playerInput.Reset(Core::LevelServices::GetService<Characters::IPlayerInput>());
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    if (!_playerInput || !_speechBubbleCreator)
        Helpers::ThrowMisconfigured(*this, ComponentName,
                                    "found no IPlayerInput or ISpeechBubbleCreator among the level services");
    // Runs before DisableLogic, so that any logic the zone switches on while starting is off again
    // afterwards.
    zone->Initialize();
    // From the first frame on nobody pays it, shown or not.
    if (InteractionZones::InteractionZone* interaction = zone->InteractionZone())
        interaction->DisableLogic();

    // Tested first: with both targets opened already, the zone stays hidden and nothing is
    // subscribed.
    ProgressTarget* hideAfter = _hideAfter.Get();
    if (hideAfter && hideAfter->IsOpened())
    {
        HideZoneImmediate();
        return;
    }
    if (hideAfter)
        hideAfter->Completed.Subscribe(this, &FakeSpendZone::OnHideAfterCompleted);

    // Without a _showAfter the zone is visible from the start. Here it appears with no animation
    // and no dialog, as those belong to the moment the target completes.
    ProgressTarget* showAfter = _showAfter.Get();
    if (!showAfter || showAfter->IsOpened())
    {
        ShowZone(false);
        return;
    }
    HideZoneImmediate();
    showAfter->Completed.Subscribe(this, &FakeSpendZone::OnShowAfterCompleted);
}

void FakeSpendZone::OnShowAfterCompleted(ProgressTarget&)
{
    if (const Dialogs::DialogData* dialog = _dialogToPlayOnShow.Get())
        if (Characters::Player* hero = _playerInput ? _playerInput->MainPlayer() : nullptr)
            if (_speechBubbleCreator)
                _speechBubbleCreator->CreateSpeechBubble(*dialog, *hero);
    // Started whether or not a bubble was made, and counted from now, not from the end of the
    // speech.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeShowSpendZone, [this] { ShowZone(true); });
}

void FakeSpendZone::OnHideAfterCompleted(ProgressTarget&)
{
    HideZoneImmediate();
}

void FakeSpendZone::ShowZone(bool animated)
{
    SpendZones::ResourceSpendZone* zone = _fakeSpendZone.Get();
    if (!zone)
        return;
    // The ring and the panel only: the zone's own show would switch its logic on and let the hero pay.
    if (InteractionZones::InteractionZone* interaction = zone->InteractionZone())
    {
        // Repeated before each show, in case the logic was switched on since Start.
        interaction->DisableLogic();
        if (animated)
            interaction->Show();
        else
            interaction->ShowImmediate();
    }
    // Handled apart from the ring, so a zone that has only one of the two still shows that one.
    if (UI::World::SpendZoneUIListener* panel = zone->SpendZoneUI())
    {
        if (animated)
            panel->Show();
        else
            panel->ShowImmediate();
    }
}

void FakeSpendZone::HideZoneImmediate()
{
    // Checked again because this also runs from the hide target's event, long after Start has
    // tested the reference.
    if (SpendZones::ResourceSpendZone* zone = _fakeSpendZone.Get())
        zone->HideInteractionZoneImmediate();
}

void FakeSpendZone::OnDestroy()
{
    // Kept for the scene's life; only this component going first ends it.
    if (ProgressTarget* showAfter = _showAfter.Get())
        showAfter->Completed.UnsubscribeAll(this);
    // No flag records which targets Start subscribed to, so both are asked to drop this component.
    if (ProgressTarget* hideAfter = _hideAfter.Get())
        hideAfter->Completed.UnsubscribeAll(this);
}

// The two services are not visited, as Start looks them up itself.
void FakeSpendZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_fakeSpendZone", _fakeSpendZone);
    visitor("_delayBeforeShowSpendZone", _delayBeforeShowSpendZone);
    visitor("_showAfter", _showAfter);
    visitor("_hideAfter", _hideAfter);
    visitor("_dialogToPlayOnShow", _dialogToPlayOnShow);
}

} // namespace Quorvane::Level::Progression::MainCity
