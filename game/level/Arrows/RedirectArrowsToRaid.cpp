/*
 * Sends the guidance path to the raid start while the current mission raid is still uncompleted. A
 * short countdown after Initialize and the progression's new-step event both lead to
 * TryRedirectArrows, which alone decides whether anything is shown. The component's enabled state
 * serves as the countdown's switch, while new steps arrive through the subscription. Construct has
 * to run before Initialize, which subscribes to the progression.
 */
#include "game/level/Arrows/RedirectArrowsToRaid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

namespace Quorvane::Level::Arrows
{

namespace
{
// The repeat comes after the arrows' follower has pointed at the current step for the first time. [Units: s]
constexpr float RepeatRedirectDelay = 0.2f;
} // namespace

void RedirectArrowsToRaid::Construct(Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                     Characters::IPlayerProvider& playerProvider,
                                     Quorvane::Progression::LevelProgression& levelProgression,
                                     Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization,
                                     UI::Missions::MissionDisplayUI* missionsDisplay)
{
    _globalRaidsPlayer.Reset(&globalGameRaidsPlayer);
    _playerProvider.Reset(&playerProvider);
    _levelProgression.Reset(&levelProgression);
    _arrowPathVisualization.Reset(&arrowPathVisualization);
    _missionsDisplay.Reset(missionsDisplay);
    if (!missionsDisplay)
        engine::Log::Warning("RedirectArrowsToRaid '" + GetGameObject().Name() +
                                 "' got no mission panel: the raid mission is not shown, only the arrows",
                             this);
}

void RedirectArrowsToRaid::Initialize()
{
    if (_initialized)
        return;
    // All checks come before the initialized mark and the subscription, so a misconfigured
    // component is left unhooked.
    if (!_raidPoint)
        Helpers::ThrowMisconfigured(*this, "RedirectArrowsToRaid", "has no _raidPoint");
    if (!_defaultCompleteRaidMission)
        Helpers::ThrowMisconfigured(*this, "RedirectArrowsToRaid", "has no _defaultCompleteRaidMission");
    // The progression stands for the whole Construct call here; the raids, hero provider and arrow
    // path are tested where they are used.
    if (!_levelProgression)
        Helpers::ThrowMisconfigured(*this, "RedirectArrowsToRaid", "was not constructed before Initialize");
    _initialized = true;
    // Subscribed before the first redirect below, which covers the step already current and so
    // raises no event for it.
    _levelProgression->ShowedNewTarget().Subscribe(this, &RedirectArrowsToRaid::OnShowedNewTarget);
    RedirectArrowsToCurrentTarget();
    // The bootstrap runs while the scene's objects are still waking, where no routine may start: the repeat is
    // counted down by this update, which switches itself off when it is over.
    _repeatTimeLeft = RepeatRedirectDelay;
    SetEnabled(true);
}

void RedirectArrowsToRaid::Awake()
{
    // Initialize may run before Awake. Disabling without this check would then stop the countdown
    // it had just started, and the repeat would never come.
    if (!_initialized)
        SetEnabled(false);
}

void RedirectArrowsToRaid::Update()
{
    _repeatTimeLeft -= engine::Time::DeltaTime();
    // With frames of 0.125 s the time left goes from 0.2 to 0.075 and then to -0.05, so the repeat
    // happens on the second update.
    if (_repeatTimeLeft > 0.0f)
        return;
    // Switched off once the time is up, so the repeat runs a single time.
    SetEnabled(false);
    RedirectArrowsToCurrentTarget();
}

void RedirectArrowsToRaid::RedirectArrowsToCurrentTarget()
{
    // The current step may be null, for instance when the progression has none; TryRedirectArrows
    // accepts that and does nothing.
    if (Quorvane::Progression::LevelProgression* progression = _levelProgression.Get())
        TryRedirectArrows(progression->CurrentTarget());
}

void RedirectArrowsToRaid::OnShowedNewTarget(Level::Progression::ProgressTarget& newTarget)
{
    TryRedirectArrows(&newTarget);
}

void RedirectArrowsToRaid::TryRedirectArrows(Level::Progression::ProgressTarget* newProgressionTarget)
{
    // A complete-raid step points to the raid itself.
    if (!newProgressionTarget || dynamic_cast<CompleteRaidProgressTarget*>(newProgressionTarget))
        return;
    Core::Raids::GlobalGameRaidsPlayer* raids = _globalRaidsPlayer.Get();
    // Asked anew on every call, so a raid completed between two steps ends the redirecting from
    // the next step on. No raids player or no current mission raid also leaves the arrows and the
    // panel untouched.
    Core::Raids::StaticRaidData* raid = raids ? raids->CurrentMissionRaid() : nullptr;
    if (!raid || raids->RaidCompletedByPlayerAtLeastOnce(raid))
        return;
    // A missing hero skips only the arrows: the mission below is still shown.
    Characters::Player* hero = _playerProvider ? _playerProvider->GetPlayer() : nullptr;
    if (hero && _arrowPathVisualization && _raidPoint)
        _arrowPathVisualization->ShowPath(hero->GetTransform(), *_raidPoint, true);
    // The mission shown is the one set on this component, not one taken from the raid.
    if (UI::Missions::MissionDisplayUI* missions = _missionsDisplay.Get())
        missions->ShowMission(_defaultCompleteRaidMission.Get(), true);
}

// Only an initialized component has subscribed, hence the extra condition before unsubscribing.
void RedirectArrowsToRaid::OnDestroy()
{
    // Kept for the scene's life; only this component going first ends it.
    if (Quorvane::Progression::LevelProgression* progression = _levelProgression.Get(); progression && _initialized)
        progression->ShowedNewTarget().UnsubscribeAll(this);
}

void RedirectArrowsToRaid::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_raidPoint", _raidPoint);
    visitor("_defaultCompleteRaidMission", _defaultCompleteRaidMission);
}

} // namespace Quorvane::Level::Arrows
