/*
 * Ties one remembered character's animation to the progress of a job. Awake subscribes to the
 * start and abort events of the listed states and to the main job's StateChanged. A start stores
 * the worker and animates him; his abort, or a change to an unlisted state, ends the animation
 * through StopFor, which also forgets him.
 */
#include "game/economy/WorldJobs/WorldJobWorkAnimations.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"

#include <algorithm>

namespace Quorvane::WorldJobs
{

void WorldJobWorkAnimations::Awake()
{
    // Without a main job, an abort is what ends the animation.
    if (WorldJob* job = _mainJob.Get())
        job->StateChanged.Subscribe(this, &WorldJobWorkAnimations::OnStateChanged);
    for (const auto& state : _activateWithStates)
    {
        if (!state)
            continue;
        state->StateJobStarted.Subscribe(this, &WorldJobWorkAnimations::OnStateJobStarted);
        state->StateJobAborted.Subscribe(this, &WorldJobWorkAnimations::OnStateJobAborted);
    }
}

void WorldJobWorkAnimations::OnStateJobStarted(JobStates::WorldJobState&, Characters::Character& character)
{
    _characterToAnimate = character;
    _jobAnimation.PlayAnimationFor(character);
}

void WorldJobWorkAnimations::OnStateJobAborted(JobStates::WorldJobState&, Characters::Character& character)
{
    // An abort by someone other than the remembered character leaves the animation running.
    if (_characterToAnimate.Get() == &character)
        StopFor(character);
}

void WorldJobWorkAnimations::OnStateChanged(JobStates::WorldJobState& state)
{
    // With A and B listed, going from A to B keeps the animation, while going from B to C stops
    // it.
    const bool listed = std::any_of(_activateWithStates.begin(), _activateWithStates.end(),
                                    [&state](const engine::Ref<JobStates::WorldJobState>& listedState)
                                    { return listedState == &state; });
    if (!listed)
        if (Characters::Character* character = _characterToAnimate.Get())
            StopFor(*character);
}

void WorldJobWorkAnimations::StopFor(Characters::Character& character)
{
    _jobAnimation.PlayNoneAnimationFor(character);
    // Once cleared, further aborts and state changes do nothing until the next start.
    _characterToAnimate = nullptr;
}

void WorldJobWorkAnimations::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainJob", _mainJob);
    visitor("_jobAnimation", _jobAnimation);
    visitor("_activateWithStates", _activateWithStates);
}

} // namespace Quorvane::WorldJobs
