/*
 * Reports levels and first-time events to the Pexilo SDK, turning progression targets into a
 * running level number. A shown target that wants analytics starts a level, its completion ends
 * it, and each end advances the number. The number and the context of the open level live in the
 * global save scope, so a level started in one run can be completed in another. Construct must
 * come first, since the rest works through its references, and LoadSavedData must restore the
 * saved values before levels are reported.
 */
#include "game/sdk/Analytics/VandrelAnalytics.h"

#include "engine/core/Log.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Promo/Offerwall.h"
#include "game/tools/RatePopup/Contracts/RatePopupController.h"

#include <fmt/format.h>
#include <string>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

using Level::Progression::ProgressTarget;
using SaveLoad::SaveLoadConstants;

void VandrelAnalytics::Construct(SaveLoad::ISaveLoadSystem& saveLoadSystem, ISceneChanger& sceneChanger)
{
    _saveLoadSystem = engine::Ref<SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    _sceneChanger = engine::Ref<ISceneChanger>(sceneChanger);
}

void VandrelAnalytics::Initialize()
{
    // Repeated calls are ignored, which keeps SceneLoaded from being subscribed twice.
    if (_initialized)
        return;
    _initialized = true;
    _sceneChanger->SceneLoaded().Subscribe(this, &VandrelAnalytics::OnSceneLoaded);
}

bool VandrelAnalytics::Active() const
{
    return PexiloSpace::PexiloManager::initialized();
}

// --- levels

void VandrelAnalytics::LoadSavedData()
{
    SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    _currentTargetLevel = global.GetInt(CURRENT_LEVEL_KEY, START_LEVEL_INDEX);
    _lastStartedTarget = global.GetString(LAST_STARTED_TARGET_KEY, "");
}

void VandrelAnalytics::BindToCurrentLevelProgression(Progression::LevelProgression& levelProgression)
{
    // Load time is logged on the first binding only, not for each later progression.
    if (!_loggedLoadTime)
    {
        _loggedLoadTime = true;
        Pexilo::LogGameLoadTime();
    }
    // The previous progression is released first, so its events no longer reach this object once a
    // new one is bound.
    UnsubscribeFromProgression();
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    _currentTarget.Reset();
    levelProgression.CompletedTarget().Subscribe(this, &VandrelAnalytics::OnCompletedTarget);
    levelProgression.ShowedNewTarget().Subscribe(this, &VandrelAnalytics::OnShowedNewTarget);
    levelProgression.AllTargetsCompleted().Subscribe(this, &VandrelAnalytics::OnAllTargetsCompleted);

    ProgressTarget* current = levelProgression.CurrentTarget();
    // The first target is taken up here directly instead of through ShowedNewTarget. If its
    // context was already saved as started, it becomes current but no second start is sent.
    if (levelProgression.IsFirstTarget() && current && current->InvokeAnalyticsEvent())
        SetAndStartCurrentTarget(*current);
}

void VandrelAnalytics::OnShowedNewTarget(ProgressTarget& target)
{
    // A target already marked as started is not made current here; OnCompletedTarget picks it up
    // again when it completes.
    if (target.InvokeAnalyticsEvent() && target.EventContext() != _lastStartedTarget)
        SetAndStartCurrentTarget(target);
    else
        _currentTarget.Reset();
}

void VandrelAnalytics::OnCompletedTarget(ProgressTarget& target)
{
    // A step completed in the frame it became active, or resumed after a restart, still yields its start (unless
    // it was started before) and its completion.
    if (target.InvokeAnalyticsEvent() && _currentTarget.Get() != &target)
        SetAndStartCurrentTarget(target);
    // This holds for a target adopted just above as well as for one that was current. A target
    // that wants no analytics and is not current falls through without a report.
    if (_currentTarget.Get() == &target)
        CompleteCurrentTarget();
}

void VandrelAnalytics::OnAllTargetsCompleted()
{
    if (ProgressTarget* current = _currentTarget.Get())
        InvokeCompletedLevel(current->EventContext());
}

// Closes whatever is open, then reports the context as a level of its own. With "a" left open at
// level 5 and context "b", "a" completes as 5, "b" starts and completes as 6, and the number ends
// at 7. With context "a", the open level is just completed as 5 and the number ends at 6.
void VandrelAnalytics::InvokeStartedAndCompletedLevel(std::string_view context)
{
    _sentEvents.emplace_back(context);
    if (_currentTarget)
        CompleteCurrentTarget();
    // A level left open (by a step of a scene that is gone, or in an earlier run) is closed first.
    const std::string lastStarted = _saveLoadSystem->GlobalScope().GetString(LAST_STARTED_TARGET_KEY, "");
    if (!lastStarted.empty())
        InvokeCompletedLevel(lastStarted);
    if (context != lastStarted)
    {
        InvokeStartedLevel(context);
        InvokeCompletedLevel(context);
    }
}

void VandrelAnalytics::SetAndStartCurrentTarget(ProgressTarget& newTarget)
{
    _currentTarget = engine::Ref<ProgressTarget>(newTarget);
    InvokeStartedLevel(newTarget.EventContext());
}

void VandrelAnalytics::CompleteCurrentTarget()
{
    ProgressTarget* current = _currentTarget.Get();
    // Cleared before the report, so the target is no longer current while its completion is
    // processed.
    _currentTarget.Reset();
    if (current)
        InvokeCompletedLevel(current->EventContext());
}

void VandrelAnalytics::InvokeStartedLevel(std::string_view eventFullContext)
{
    // Started already, maybe in an earlier run.
    if (_lastStartedTarget == eventFullContext)
        return;
    // The mark is saved even when the SDK is not up, so the same context counts as started from
    // here on.
    SetLastStartedTarget(eventFullContext);
    if (Active())
        Pexilo::LevelStart(_currentTargetLevel, eventFullContext);
    engine::Log::Message(fmt::format("<color=\"cyan\"><b>Level Started. Level {}. Context: {}</b></color>",
                                     _currentTargetLevel, eventFullContext),
                         this);
}

// The context must not be a view into _lastStartedTarget, because that string is replaced before
// the context is used. InvokeStartedAndCompletedLevel passes its own copy.
void VandrelAnalytics::InvokeCompletedLevel(std::string_view eventFullContext)
{
    SetLastStartedTarget("");
    if (Active())
    {
        Pexilo::LevelComplete(_currentTargetLevel, eventFullContext);
        Zendric::PexiloExternals::Offerwall::Offerwall::SendProgressionAttributionEvent(_currentTargetLevel);
    }
    engine::Log::Message(fmt::format("<color=\"green\"><b>Level Completed. Level {}. Context: {}</b></color>",
                                     _currentTargetLevel, eventFullContext),
                         this);
    // Raised after the reports, so start, completion and offerwall event of a level share one
    // number: level 5 is reported as 5 and 6 is saved. This happens with or without the SDK.
    ++_currentTargetLevel;
    _saveLoadSystem->GlobalScope().SaveInt(CURRENT_LEVEL_KEY, _currentTargetLevel);
}

void VandrelAnalytics::SetLastStartedTarget(std::string_view lastStartedTarget)
{
    _lastStartedTarget = std::string(lastStartedTarget);
    _saveLoadSystem->GlobalScope().SaveString(LAST_STARTED_TARGET_KEY, _lastStartedTarget);
}

// --- other events

void VandrelAnalytics::InvokeCustomEvent(std::string_view eventName, std::string_view context)
{
    Pexilo::SendEvent(eventName, context);
}

bool VandrelAnalytics::ShowRateUsPopUp()
{
    // The return value tells the caller whether the popup was requested; ShowRateUsAfterTarget
    // saves it.
    const bool active = Active();
    if (active)
        Zendric::Features::RatePopup::RatePopupController::ShowRatePopup();
    return active;
}

void VandrelAnalytics::InvokeFirstGameStartEvent()
{
    InvokeFirstTimeEvent(SaveLoadConstants::FIRST_LAUNCH_KEY, "<color=\"cyan\"><b>FIRST GAME LAUNCH</b></color>");
}

void VandrelAnalytics::InvokeFirstLevelLoadedEvent()
{
    InvokeFirstTimeEvent(SaveLoadConstants::FIRST_LEVEL_LOADED, "<color=\"cyan\"><b>FIRST LEVEL LOAD</b></color>");
}

// The key serves both as the saved flag and as the context of the event, so renaming one would
// make it count as new.
void VandrelAnalytics::InvokeFirstTimeEvent(std::string_view key, std::string_view logText)
{
    SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    if (global.GetBool(key, false))
        return;
    engine::Log::Message(std::string(logText), this);
    // Saved before sending, so later calls with this key return early.
    global.SaveBool(key, true);
    InvokeCustomEvent(FTUE_EVENT, key);
}

void VandrelAnalytics::OnSceneLoaded(const SceneData&)
{
    // Runs on every scene load; the saved flag lets only the first one through.
    InvokeFirstLevelLoadedEvent();
}

void VandrelAnalytics::UnsubscribeFromProgression()
{
    // The progression may already be gone, in which case only the stored reference is cleared.
    if (Progression::LevelProgression* progression = _levelProgression.Get())
    {
        progression->CompletedTarget().UnsubscribeAll(this);
        progression->ShowedNewTarget().UnsubscribeAll(this);
        progression->AllTargetsCompleted().UnsubscribeAll(this);
    }
    _levelProgression.Reset();
}

void VandrelAnalytics::OnDestroy()
{
    UnsubscribeFromProgression();
    if (ISceneChanger* sceneChanger = _sceneChanger.Get())
        sceneChanger->SceneLoaded().UnsubscribeAll(this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
