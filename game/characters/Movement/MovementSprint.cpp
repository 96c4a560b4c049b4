/*
 * Starts a sprint after a long enough run of steady, nearly straight movement and ends it when
 * that breaks off. Each Update first eases the sprint factor and passes it to the movement's speed
 * multiplier, then checks the stop conditions, and otherwise adds to the steady time until the
 * sprint starts. Starting and stopping switch the eased target, the animator and the sprint flag,
 * then raise an event. Construct and Initialize come before the first Update.
 */
#include "game/characters/Movement/MovementSprint.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/Contracts/MovementData.h"

#include <algorithm>

namespace Quorvane::Characters
{

namespace
{
// Of the forward speed: slower than this is not steady full-speed movement.
constexpr float SteadySpeedFraction = 0.9f;
} // namespace

MovementSprint& MovementSprint::operator=(const MovementSprint& other)
{
    // Tuning alone is copied; the references, movement data and running sprint state of this
    // object stay as they are.
    _maxAngleDeviationPerFrame = other._maxAngleDeviationPerFrame;
    _minMagnitudeToSprint = other._minMagnitudeToSprint;
    _timeToStartSprint = other._timeToStartSprint;
    _multiplierAnimation = other._multiplierAnimation;
    return *this;
}

void MovementSprint::Construct(CharacterDirectionMovement& directionMovement, Character& character)
{
    _directionMovement.Reset(&directionMovement);
    _character.Reset(&character);
}

void MovementSprint::Initialize(MovementData* defaultMovementData, MovementData* sprintMovementData)
{
    _defaultMovementData.Reset(defaultMovementData);
    _sprintMovementData.Reset(sprintMovementData);
    _currentMultiplier = DEFAULT_MULTIPLIER;
    _sprintingMultiplier = SprintRatio(defaultMovementData, sprintMovementData);
    // Easing from 1 to 1 gives the first updates valid end points and leaves the speed unchanged.
    AnimateToward(DEFAULT_MULTIPLIER, sprintMovementData ? sprintMovementData->DecelerationTime() : 0.0f);
}

void MovementSprint::SetMovementData(MovementData* defaultMovementData, MovementData* sprintMovementData)
{
    _defaultMovementData.Reset(defaultMovementData);
    _sprintMovementData.Reset(sprintMovementData);
    _sprintingMultiplier = SprintRatio(defaultMovementData, sprintMovementData);
    // A running sprint eases from its current factor to the new ratio; otherwise the ratio waits
    // for the next start.
    if (_isSprinting)
        AnimateToward(_sprintingMultiplier, sprintMovementData ? sprintMovementData->AccelerationTime() : 0.0f);
}

float MovementSprint::SprintRatio(const MovementData* defaultMovementData, const MovementData* sprintMovementData)
{
    // A ratio of 1 makes the sprint no faster, and the check keeps a forward speed of 0 out of the
    // division.
    if (!defaultMovementData || !sprintMovementData || defaultMovementData->ForwardMoveSpeed() <= 0.0f)
        return DEFAULT_MULTIPLIER;
    // A sprint speed of 9 over a normal speed of 6 gives a factor of 1.5.
    return sprintMovementData->ForwardMoveSpeed() / defaultMovementData->ForwardMoveSpeed();
}

void MovementSprint::Update(float deltaTime)
{
    _multiplierAnimation.UpdateAnimation(deltaTime);
    const float progress = engine::Mathf::Clamp01(_multiplierAnimation.PassedTCurved());
    const float current = _startMultiplier + (_targetMultiplier - _startMultiplier) * progress;
    // AddMultiplier recalculates and raises its event on each call, so an unchanged factor is not
    // sent again. After a sprint this entry stays in the list with a factor of 1.
    if (current != _currentMultiplier)
    {
        _currentMultiplier = current;
        if (CharacterDirectionMovement* movement = _directionMovement.Get())
            movement->MovementSpeedMultiplier().AddMultiplier(this, current);
    }

    // Checked once per Update, since the call also stores the direction for the next comparison.
    if (ShouldStop())
    {
        StopSprinting();
        return;
    }
    _passedTime += deltaTime;
    // The time keeps growing during a sprint; StartSprinting ignores the repeated calls.
    if (_passedTime >= _timeToStartSprint)
        StartSprinting();
}

bool MovementSprint::ShouldStop()
{
    const CharacterDirectionMovement* movement = _directionMovement.Get();
    if (!_canSprint || !movement || !movement->IsMoving())
        return true;
    const engine::Vector3 direction = movement->MoveDirection();
    if (engine::Vec::Magnitude(direction) < _minMagnitudeToSprint)
        return true;
    const engine::Vector3 lastDirection = _lastFrameDirection;
    // Stored before the angle is judged, so a single sharp turn fails one frame and the next is
    // compared with the new direction.
    _lastFrameDirection = direction;
    // A zero vector has no direction, so no angle is taken from it.
    const bool eitherZero =
        engine::Vec::SqrMagnitude(direction) == 0.0f || engine::Vec::SqrMagnitude(lastDirection) == 0.0f;
    if (!eitherZero && engine::Vec::Angle(lastDirection, direction) > _maxAngleDeviationPerFrame)
        return true;
    if (_isSprinting)
    {
        const MovementData* sprint = _sprintMovementData.Get();
        // While the factor is still easing up, a speed below the sprint's is expected, so it is
        // judged after the easing is complete. At a sprint speed of 9 the sprint then ends below
        // 8.1.
        return _multiplierAnimation.IsCompleted() && sprint &&
               movement->LastFrameSpeed() < sprint->ForwardMoveSpeed() * SteadySpeedFraction;
    }
    const MovementData* normal = _defaultMovementData.Get();
    // Before a sprint the normal speed is the measure: at 6, a frame slower than 5.4 starts the
    // wait again.
    return normal && movement->LastFrameSpeed() < normal->ForwardMoveSpeed() * SteadySpeedFraction;
}

void MovementSprint::StopSprinting()
{
    // Reset even when no sprint is running, so the steady time has to be unbroken.
    _passedTime = 0.0f;
    if (!_isSprinting)
        return;
    const MovementData* sprint = _sprintMovementData.Get();
    AnimateToward(DEFAULT_MULTIPLIER, sprint ? sprint->DecelerationTime() : 0.0f);
    SetAnimatorSprinting(false);
    // Cleared before the event, so that a listener acting on the sprint finds it already ended.
    _isSprinting = false;
    SprintEnded.Invoke();
}

void MovementSprint::StartSprinting()
{
    if (_isSprinting)
        return;
    const MovementData* sprint = _sprintMovementData.Get();
    AnimateToward(_sprintingMultiplier, sprint ? sprint->AccelerationTime() : 0.0f);
    SetAnimatorSprinting(true);
    _isSprinting = true;
    SprintStarted.Invoke();
}

void MovementSprint::AnimateToward(float target, float time)
{
    // Begins at the factor in force now: a sprint broken off at 1.3 eases down from 1.3, not from
    // its full ratio.
    _startMultiplier = _currentMultiplier;
    _targetMultiplier = target;
    // The clock's own shortest time: a time of 0 would divide 0 by 0 on a paused frame.
    _multiplierAnimation.SetAnimationTime(std::max(time, Helpers::CurvedAnimationT::MIN_ANIMATION_TIME));
    _multiplierAnimation.StartAnimation();
}

void MovementSprint::SetAnimatorSprinting(bool isSprinting)
{
    // The sprint works without a character or animator; just the animation flag is then left out.
    if (Character* character = _character.Get())
        if (Animations::CharacterAnimator* animator = character->GetCharacterAnimator())
            animator->SetIsSprinting(isSprinting);
}

void MovementSprint::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_maxAngleDeviationPerFrame", _maxAngleDeviationPerFrame);
    visitor("_minMagnitudeToSprint", _minMagnitudeToSprint);
    visitor("_timeToStartSprint", _timeToStartSprint);
    visitor("_multiplierAnimation", _multiplierAnimation);
}

} // namespace Quorvane::Characters
