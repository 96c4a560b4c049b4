/*
 * Points the path arrows from the player to the level's current progress target. Initialize starts
 * a short frame count in Update, after which DelayedStart shows the first target and subscribes to
 * the progression's events. From then on each newly shown target redirects the arrows and
 * completing the targets hides them, provided the automatic flag is set. Construct has to supply
 * the three references before the count ends.
 */
#include "game/level/Arrows/ArrowsToLevelProgression.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Environment::PointingArrows
{

namespace
{
// Initialised in frame 10, the start frame is 12: updates in frames 10 and 11 return early and the
// one in frame 12 starts.
constexpr std::int64_t DelayedStartFrames = 2;
} // namespace

void ArrowsToLevelProgression::Construct(Characters::Player& player, Progression::LevelProgression& levelProgression,
                                         ArrowPathVisualization& arrowPathVisualization)
{
    _player = engine::Ref<Characters::Player>(player);
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    _arrowPathVisualization = engine::Ref<ArrowPathVisualization>(arrowPathVisualization);
}

void ArrowsToLevelProgression::Awake()
{
    // Initialize may already have run by now; switching off then would stop its frame count.
    if (!_initialized)
        SetEnabled(false);
}

void ArrowsToLevelProgression::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    // The bootstrap runs while the scene's objects are still waking, where no routine may start: the wait is
    // counted in frames by this update, which switches itself off when it is over.
    _startFrame = engine::Time::FrameCount() + DelayedStartFrames;
    SetEnabled(true);
}

void ArrowsToLevelProgression::Update()
{
    if (engine::Time::FrameCount() < _startFrame)
        return;
    // Switched off before the start, so DelayedStart runs once.
    SetEnabled(false);
    DelayedStart();
}

void ArrowsToLevelProgression::DelayedStart()
{
    Progression::LevelProgression* progression = _levelProgression.Get();
    const Level::Progression::ProgressTarget* current = progression ? progression->CurrentTarget() : nullptr;
    // Without a progression or a current target nothing is subscribed and _following stays false.
    if (!current)
        return;
    if (_autoUpdateArrowsWithLevelProgression)
        PointAt(*current);
    // Subscribed whatever the automatic flag says, because the handlers check it at each event.
    progression->ShowedNewTarget().Subscribe(this, &ArrowsToLevelProgression::OnShowedNewTarget);
    progression->AllTargetsCompleted().Subscribe(this, &ArrowsToLevelProgression::OnAllTargetsCompleted);
    _following = true;
}

void ArrowsToLevelProgression::ForceUpdateArrowsToCurrentTarget()
{
    // Works regardless of the automatic flag and does not wait for the delayed start.
    if (!_levelProgression)
        return;
    if (const auto* target = _levelProgression->CurrentTarget())
        PointAt(*target);
}

void ArrowsToLevelProgression::PointAt(const Level::Progression::ProgressTarget& target)
{
    // This is the fixed-point form of ShowPath: the target's position is read once here, and only
    // the player's end is tracked between calls.
    if (_player && _arrowPathVisualization)
        _arrowPathVisualization->ShowPath(_player->GetTransform(), target.LookShowPosition());
}

void ArrowsToLevelProgression::OnShowedNewTarget(Level::Progression::ProgressTarget& newTarget)
{
    if (_autoUpdateArrowsWithLevelProgression)
        PointAt(newTarget);
}

void ArrowsToLevelProgression::OnAllTargetsCompleted()
{
    if (_autoUpdateArrowsWithLevelProgression && _arrowPathVisualization)
        _arrowPathVisualization->HideAllArrows();
}

void ArrowsToLevelProgression::OnDestroy()
{
    // Following lasts the scene's life; this only keeps a progression torn down later from calling it.
    if (auto* progression = _levelProgression.Get(); progression && _following)
    {
        progression->ShowedNewTarget().Unsubscribe(this, &ArrowsToLevelProgression::OnShowedNewTarget);
        progression->AllTargetsCompleted().Unsubscribe(this, &ArrowsToLevelProgression::OnAllTargetsCompleted);
    }
}

void ArrowsToLevelProgression::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_autoUpdateArrowsWithLevelProgression", _autoUpdateArrowsWithLevelProgression);
}

} // namespace Quorvane::Environment::PointingArrows
