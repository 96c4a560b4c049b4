/*
 * Asks the analytics service for the rate popup some time after a progression target completes,
 * and saves whether the request went through. Start reads the saved flag first, and subscribes
 * only while the popup is still due.
 */
#include "game/sdk/Analytics/Triggers/ShowRateUsAfterTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void ShowRateUsAfterTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showAfterTarget", _showAfterTarget);
    visitor("_delayBeforeShowPopUp", _delayBeforeShowPopUp);
}

void ShowRateUsAfterTarget::Start()
{
    if (!_showAfterTarget)
        Helpers::ThrowMisconfigured(*this, "ShowRateUsAfterTarget", "has no _showAfterTarget");
    _gameAnalyics.Reset(ProjectServices::GetService<IGameAnalytics>());
    _saveLoadSystem.Reset(ProjectServices::GetService<SaveLoad::ISaveLoadSystem>());
    // Both services are checked up front because ShowPopUp later uses them without a check.
    if (!_gameAnalyics || !_saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "ShowRateUsAfterTarget",
                                    "finds no analytics or save system among the project services");
    _showed = _saveLoadSystem->GlobalScope().GetBool(RATE_US_SHOWED, false);
    if (_showed)
        return;
    // The handler does not unsubscribe, so every completion until OnDestroy starts its own wait;
    // ShowPopUp sorts out the repeats.
    _showAfterTarget->Completed.Subscribe(this, &ShowRateUsAfterTarget::OnTargetCompleted);
}

void ShowRateUsAfterTarget::OnTargetCompleted(Level::Progression::ProgressTarget&)
{
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeShowPopUp, [this] { ShowPopUp(); });
}

void ShowRateUsAfterTarget::ShowPopUp()
{
    // A second completion within the wait asks no second time.
    if (_showed)
        return;
    // The result is kept as it comes. A false leaves _showed unset, so a later completion can ask
    // again; a true blocks further requests in this run and, through the save, in later ones.
    _showed = _gameAnalyics->ShowRateUsPopUp();
    _saveLoadSystem->GlobalScope().SaveBool(RATE_US_SHOWED, _showed);
}

void ShowRateUsAfterTarget::OnDestroy()
{
    if (Level::Progression::ProgressTarget* target = _showAfterTarget.Get())
        target->Completed.UnsubscribeAll(this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
