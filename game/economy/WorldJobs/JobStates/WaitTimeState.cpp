/*
 * Counts frame time, scaled by the job's speed, up to the wait time and then tries to complete.
 * Initialisation switches the component off, entry switches it on and starts the animations, and
 * exit stops them and switches it off again.
 */
#include "game/economy/WorldJobs/JobStates/WaitTimeState.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"
#include "game/economy/WorldJobs/WorldJob.h"

#include <algorithm>

namespace Quorvane::WorldJobs::JobStates
{

float WaitTimeState::PassedTimeNormalized() const
{
    return _waitTime > 0.0f ? std::clamp(_passedTime / _waitTime, 0.0f, 1.0f) : 1.0f;
}

void WaitTimeState::OnInitialized(WorldJob&)
{
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->Initialize();
    SetEnabled(false);
}

void WaitTimeState::OnStateEntered()
{
    // The animations keep the speed read on entry, whereas Update reads it anew.
    const float speed = MainJob()->SpeedMultiplier();
    for (const auto& animation : _uninterruptedAnimations)
    {
        if (!animation)
            continue;
        animation->ResetAnimation();
        animation->SetAnimationSpeedMultiplier(speed);
        animation->PlayAnimation();
    }
    SetEnabled(true);
    _passedTime = 0.0f;
}

void WaitTimeState::OnStateExited()
{
    for (const auto& animation : _uninterruptedAnimations)
        if (animation)
            animation->StopAnimation();
    _passedTime = 0.0f;
    SetEnabled(false);
}

void WaitTimeState::Update()
{
    // At speed 2 a wait of 5 s is over after 2.5 real seconds.
    _passedTime += engine::Time::DeltaTime() * MainJob()->SpeedMultiplier();
    // A refused completion is tried again on the next frame, as the passed time stays at or above
    // the limit.
    if (_passedTime >= _waitTime)
        MarkAsReadyToComplete(nullptr);
}

void WaitTimeState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_waitTime", _waitTime);
    visitor("_uninterruptedAnimations", _uninterruptedAnimations);
}

} // namespace Quorvane::WorldJobs::JobStates
