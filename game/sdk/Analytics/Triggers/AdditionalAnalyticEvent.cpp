/*
 * Carries the once-only reporting shared by the trigger kinds. Construct checks the setup and
 * stores the save system and the chain's callback, Initialize lets the kind subscribe, and the
 * kind's handler ends in InvokeCompleted, which reports, saves and raises EventRaised. The saved
 * bool is what keeps a trigger quiet in later runs.
 */
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/sdk/Analytics/Triggers/AnalyticsEventData.h"

#include <utility>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void AdditionalAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_eventData", _eventData);
}

void AdditionalAnalyticEvent::Construct(SaveLoad::ISaveLoadSystem& saveLoadSystem, InvokeEventAction invokeEventAction)
{
    if (!_eventData)
        Helpers::ThrowMisconfigured(*this, "AdditionalAnalyticEvent", "has no _eventData");
    CheckConfigured();
    _saveLoadSystem = engine::Ref<SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _invokeEventAction = std::move(invokeEventAction);
}

void AdditionalAnalyticEvent::Initialize()
{
    OnInitialized();
}

void AdditionalAnalyticEvent::Disable()
{
    StopWatching();
    GetGameObject().SetActive(false);
}

// Needs Construct first, as it reads the save system; a bool that was never saved counts as false.
bool AdditionalAnalyticEvent::IsEventRaised() const
{
    return _saveLoadSystem->GlobalScope().GetBool(EventContext(), false);
}

// The same string is the reported context and the save key: a name `Door` with postfix `_2` gives
// `Door_2`, so changing either part loses track of what was already raised.
std::string AdditionalAnalyticEvent::EventContext() const
{
    return _eventData->EventContextName() + EventContextPostfix();
}

void AdditionalAnalyticEvent::InvokeCompleted()
{
    if (IsEventRaised())
        return;
    // Watching stops before the callback runs, so the watched event cannot bring the handler back
    // in while the bool is still unset.
    Disable();
    const std::string context = EventContext();
    if (_invokeEventAction)
        _invokeEventAction(context);
    // Saved after the chain heard it: the chain's final trigger still reports.
    _saveLoadSystem->GlobalScope().SaveBool(context, true);
    EventRaised.Raise();
}

// Runs after an earlier Disable as well, so StopWatching has to bear a second call.
void AdditionalAnalyticEvent::OnDestroy()
{
    StopWatching();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
