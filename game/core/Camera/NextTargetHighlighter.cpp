/*
 * Flies the camera to points of interest and keeps the hero still meanwhile. Progression steps and
 * outside callers put requests into one queue, which a single routine works off: change the field
 * of view, fly the look point over, hold, take the next. An opener's selection takes a second path
 * that starts a flight directly and records its step as pending. Both paths meet in
 * ReleaseHeroWhenFree, which reads the showing flag and the pending list, so each path must update
 * its own state before calling it. Construct has to come before Initialize, which makes the
 * subscriptions that OnDestroy takes back.
 */
#include "game/core/Camera/NextTargetHighlighter.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/CameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Camera/LookData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <algorithm>

namespace Quorvane::CameraStuff
{

using WorldJobs::Openers::IWorldOpenerSelection;

void NextTargetHighlighter::Construct(CameraStuff::CameraController& cameraController,
                                      Progression::LevelProgression& levelProgression, Characters::Player& mainPlayer)
{
    _cameraController = cameraController;
    _levelProgression = levelProgression;
    _mainPlayer = mainPlayer;
}

// The flag is set only after both checks, so a call that fails them leaves the object
// uninitialized and can be repeated once the setup is right. Without the early return a second
// call would subscribe every handler again.
void NextTargetHighlighter::Initialize()
{
    if (_initialized)
        return;
    if (!_lookTarget)
        Helpers::ThrowMisconfigured(*this, "NextTargetHighlighter", "has no _lookTarget");
    if (!_cameraController || !_levelProgression || !_mainPlayer)
        Helpers::ThrowMisconfigured(*this, "NextTargetHighlighter", "was not constructed before Initialize");
    _initialized = true;
    Progression::LevelProgression& progression = *_levelProgression;
    progression.ShowedNewTarget().Subscribe(this, &NextTargetHighlighter::OnShowedNewTarget);
    for (const engine::Ref<WorldJobs::Openers::WorldOpener>& opener : progression.AllWorldOpeners())
        if (WorldJobs::Openers::WorldOpener* found = opener.Get())
            RegisterOpener(*found);
}

ICameraController& NextTargetHighlighter::CameraController() const
{
    return *_cameraController;
}

// The reference is kept so that OnDestroy can find the selection again and unsubscribe from it.
void NextTargetHighlighter::RegisterOpener(WorldJobs::Openers::WorldOpener& worldOpener)
{
    IWorldOpenerSelection& selection = IWorldOpenerSelection::Of(worldOpener);
    selection.SelectionsStarted.Subscribe(this, &NextTargetHighlighter::OnSelectionsStarted);
    _registeredOpeners.emplace_back(selection);
}

// While a tour is running the request only joins the queue; ShowQueue finds it when its loop next
// tests for emptiness.
void NextTargetHighlighter::ShowTarget(const engine::Vector3& position, float additionalShowTime,
                                       float cameraSpeedMultiplier, engine::Ref<LocalFOVData> customFov)
{
    _targetsToShow.push_back(ShowRequest{position, additionalShowTime, cameraSpeedMultiplier, std::move(customFov)});
    if (_isShowingTarget)
        return;
    // Also ends an opener's fly-to still in flight: the queue takes the look point over.
    StopAllRoutines();
    StartRoutine(ShowQueue());
}

// Stopping the routines cuts ShowQueue off at its current wait, so its closing lines never run and
// their work is repeated here. The flag has to fall before the release, which does nothing while
// it is set. With a selection still pending the hero stays blocked.
void NextTargetHighlighter::SkipCameraShowing()
{
    if (!_isShowingTarget)
        return;
    StopAllRoutines();
    _targetsToShow.clear();
    _isShowingTarget = false;
    ReleaseHeroWhenFree();
}

engine::Routine NextTargetHighlighter::ShowQueue()
{
    _isShowingTarget = true;
    BlockHero();
    while (!_targetsToShow.empty())
    {
        // Copied, not referenced: pop_front destroys the queue's element, while the request is
        // still read after the waits below.
        const ShowRequest request = _targetsToShow.front();
        _targetsToShow.pop_front();
        AnimateFov(request.CustomFov.Get());
        // With the default speed of 10 and a multiplier of 2, a target 30 units away is flown to
        // at 20 units per second, in 1.5 seconds. An additional show time of 0.5 then makes the
        // hold 3.5 seconds.
        co_await FlyTo(request.Position, request.SpeedMultiplier * _moveToTargetSpeed);
        co_await engine::WaitForSeconds{_highlightTime + request.AdditionalShowTime};
    }
    _isShowingTarget = false;
    ReleaseHeroWhenFree();
}

// The destination is taken by value because the routine outlives the call that starts it;
// OnSelectionsStarted, for one, passes a field of a local.
engine::Routine NextTargetHighlighter::FlyTo(engine::Vector3 destination, float speed)
{
    // From the point the live camera follows: the hero's look-ahead point, or the previous target.
    const engine::Ref<engine::Transform> followed = _cameraController->CurrentFollowTarget();
    // Read before the camera is switched to the look point below; afterwards the followed target
    // would be the look point itself, wherever it was left.
    const engine::Vector3 start = followed ? followed->Position() : destination;
    const float distance = engine::Vec::Magnitude(destination - start);
    // The test avoids dividing by a zero speed. 20 units at a speed of 40 take 0.5 seconds.
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    _cameraController->FollowTransformTarget(*_lookTarget);
    float passedTime = 0.0f;
    while (passedTime < duration)
    {
        // Fetched anew each frame, since the transform may disappear while the routine waits; the
        // flight then ends early.
        engine::Transform* lookTarget = _lookTarget.Get();
        if (!lookTarget)
            co_return;
        // The inner clamp keeps the time share within 0..1, the outer one keeps an overshooting
        // curve from carrying the point past the destination: a curve value of 1.1 counts as 1.
        const float progress =
            engine::Mathf::Clamp01(_moveCurve.Evaluate(engine::Mathf::Clamp01(passedTime / duration)));
        lookTarget->SetPosition(start + (destination - start) * progress);
        passedTime += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

// A null request falls back to the controller's default; if that is empty too, the field of view
// stays as it is.
void NextTargetHighlighter::AnimateFov(LocalFOVData* request)
{
    CameraStuff::CameraController& controller = *_cameraController;
    if (!request)
        request = controller.FovData().DefaultFOV().Get();
    if (request)
        controller.FovChanger().AnimateToFov(*request);
}

void NextTargetHighlighter::BlockHero()
{
    if (Characters::CharacterMovementBase* movement = _mainPlayer->Movement())
        movement->DisableLogic();
}

// The camera is handed back to the hero before his movement logic is switched on again. Without a
// movement component neither happens.
void NextTargetHighlighter::ReleaseHero()
{
    Characters::CharacterMovementBase* movement = _mainPlayer->Movement();
    if (!movement)
        return;
    _cameraController->FollowCharacterTarget(*movement, false);
    movement->EnableLogic();
}

void NextTargetHighlighter::ReleaseHeroWhenFree()
{
    if (!_isShowingTarget && _pendingSelections.empty())
        ReleaseHero();
}

void NextTargetHighlighter::OnShowedNewTarget(Level::Progression::ProgressTarget& step)
{
    if (!step.CameraShowTarget() || _cameraController->IsCustomCamera())
        return;
    // The empty reference reaches AnimateFov as null and so selects the default field of view.
    ShowTarget(step.LookShowPosition(), step.AdditionalCameraShowTime(), step.CameraMoveSpeedMultiplier(), {});
}

void NextTargetHighlighter::OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                                                const IWorldOpenerSelection::VisualsList&)
{
    IWorldOpenerSelection& selection = IWorldOpenerSelection::Of(opener);
    Level::Progression::ProgressTarget& step = selection.SelectionStep();
    // One listener per pending opener: a second start before the choice is made must not release twice.
    if (std::find(_pendingSelections.begin(), _pendingSelections.end(), &step) == _pendingSelections.end())
    {
        step.Completed.Subscribe(this, &NextTargetHighlighter::OnSelectionStepCompleted);
        _pendingSelections.emplace_back(step);
    }
    // Outside the check above, so a repeated start still sends the camera to the opener again.
    BlockHero();
    const LookData look = selection.LookSelectVisualPosition();
    AnimateFov(look.FovData.Get());
    StartRoutine(FlyTo(look.Position, _moveToTargetFastSpeed));
}

void NextTargetHighlighter::OnSelectionStepCompleted(Level::Progression::ProgressTarget& step)
{
    step.Completed.Unsubscribe(this, &NextTargetHighlighter::OnSelectionStepCompleted);
    // Steps that no longer exist are dropped as well; left in the list, they would keep it from
    // ever becoming empty and the hero from being released.
    std::erase_if(_pendingSelections, [&step](const engine::Ref<Level::Progression::ProgressTarget>& pending)
                  { return !pending || pending.Get() == &step; });
    ReleaseHeroWhenFree();
}

// Each publisher may already be gone at this point, hence the null checks; those still alive must
// not keep a handler on a destroyed object.
void NextTargetHighlighter::OnDestroy()
{
    if (Progression::LevelProgression* progression = _levelProgression.Get())
        progression->ShowedNewTarget().UnsubscribeAll(this);
    for (const engine::Ref<IWorldOpenerSelection>& opener : _registeredOpeners)
        if (IWorldOpenerSelection* selection = opener.Get())
            selection->SelectionsStarted.UnsubscribeAll(this);
    for (const engine::Ref<Level::Progression::ProgressTarget>& step : _pendingSelections)
        if (Level::Progression::ProgressTarget* pending = step.Get())
            pending->Completed.UnsubscribeAll(this);
}

// Visits the settings only; the queue, the pending selections and the flags are runtime state and
// stay out.
void NextTargetHighlighter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_moveToTargetSpeed", _moveToTargetSpeed);
    visitor("_moveToTargetFastSpeed", _moveToTargetFastSpeed);
    visitor("_moveCurve", _moveCurve);
    visitor("_highlightTime", _highlightTime);
    visitor("_lookTarget", _lookTarget);
}

} // namespace Quorvane::CameraStuff
