/*
 * Runs a chain of analytics triggers that ends with its final one. Start checks and constructs the
 * triggers, then either shuts a finished chain down or starts the triggers not yet raised; they
 * report back through InvokeAnalyticEvent. When the final trigger raises its event, the other
 * triggers' saved bools are removed and the whole chain is disabled. The final trigger's bool
 * stays and marks the chain as finished in later runs.
 */
#include "game/sdk/Analytics/Triggers/AdditionalLevelAnalytic.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void AdditionalLevelAnalytic::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_eventType", _eventType);
    visitor("_finalEvent", _finalEvent);
    visitor("_additionalAnalytics", _additionalAnalytics);
}

void AdditionalLevelAnalytic::Start()
{
    // The triggers are all constructed before any is asked for its state, because IsEventRaised
    // reads the save system that Construct hands over.
    ConstructItems();
    InitializeItems();
}

bool AdditionalLevelAnalytic::ChainCompleted() const
{
    return _finalEvent && _saveLoadSystem && _finalEvent->IsEventRaised();
}

void AdditionalLevelAnalytic::ConstructItems()
{
    if (!_finalEvent)
        Helpers::ThrowMisconfigured(*this, "AdditionalLevelAnalytic", "has no _finalEvent");
    if (std::any_of(_additionalAnalytics.begin(), _additionalAnalytics.end(),
                    [](const engine::Ref<AdditionalAnalyticEvent>& trigger) { return !trigger; }))
        Helpers::ThrowMisconfigured(*this, "AdditionalLevelAnalytic", "has an empty slot in _additionalAnalytics");
    // Only listed triggers are constructed and initialized, so an unlisted final event could never
    // complete the chain.
    if (std::find(_additionalAnalytics.begin(), _additionalAnalytics.end(), _finalEvent) == _additionalAnalytics.end())
        Helpers::ThrowMisconfigured(*this, "AdditionalLevelAnalytic",
                                    "has a _finalEvent that is not among its _additionalAnalytics");
    _gameAnalytics.Reset(ProjectServices::GetService<IGameAnalytics>());
    _saveLoadSystem.Reset(ProjectServices::GetService<SaveLoad::ISaveLoadSystem>());
    if (!_gameAnalytics || !_saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "AdditionalLevelAnalytic",
                                    "finds no analytics or save system among the project services");
    for (const auto& trigger : _additionalAnalytics)
        trigger->Construct(*_saveLoadSystem,
                           [this](std::string_view eventContext) { InvokeAnalyticEvent(eventContext); });
}

void AdditionalLevelAnalytic::InitializeItems()
{
    // The chain ended in an earlier run. Clearing the other bools again covers a run that stopped
    // after the final bool was saved but before the rest were removed.
    if (_finalEvent->IsEventRaised())
    {
        RemoveCompletedEvents();
        DisableAll();
        return;
    }
    // Subscribed before any trigger starts watching, so the final raise cannot be missed.
    _finalEvent->EventRaised.Subscribe(this, &AdditionalLevelAnalytic::OnFinalEventRaised);
    // In a chain A, B, F where A was raised in an earlier run, A is disabled while B and F start
    // watching.
    for (const auto& trigger : _additionalAnalytics)
        if (trigger->IsEventRaised())
            trigger->Disable();
        else
            trigger->Initialize();
}

void AdditionalLevelAnalytic::InvokeAnalyticEvent(std::string_view eventContext)
{
    // While the final trigger itself is reporting, its bool is not yet saved, so its own event
    // passes this check; later ones stop here.
    if (_finalEvent->IsEventRaised())
        return;
    const bool ftue = _eventType == AnalyticEventType::FirstTutorialUserEvent;
    engine::Log::Message(fmt::format("<color=\"yellow\"><b>Custom Event Raised! {}. Event Type: {}</b></color>",
                                     eventContext, ftue ? "FirstTutorialUserEvent" : "LevelCompleted"),
                         this);
    if (ftue)
        _gameAnalytics->InvokeCustomEvent(FTUE_EVENT, eventContext);
    else
        _gameAnalytics->InvokeStartedAndCompletedLevel(eventContext);
}

// Once F completes the chain A, B, F, the keys of A and B are gone and the key of F remains.
void AdditionalLevelAnalytic::RemoveCompletedEvents()
{
    for (const auto& trigger : _additionalAnalytics)
        if (trigger != _finalEvent)
            _saveLoadSystem->GlobalScope().RemoveBool(trigger->EventContext());
}

void AdditionalLevelAnalytic::OnFinalEventRaised()
{
    RemoveCompletedEvents();
    DisableAll();
}

// Also reached from the final trigger's own raise, so that trigger is disabled a second time here.
void AdditionalLevelAnalytic::DisableAll()
{
    for (const auto& trigger : _additionalAnalytics)
        if (AdditionalAnalyticEvent* alive = trigger.Get())
            alive->Disable();
}

void AdditionalLevelAnalytic::OnDestroy()
{
    if (AdditionalAnalyticEvent* finalEvent = _finalEvent.Get())
        finalEvent->EventRaised.UnsubscribeAll(this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
