/*
 * Declares a state that holds one worker at a time, from the zone's report of his start until his
 * release by abort, exit or the next start; the callback sits on his animator for the same span.
 */
#pragma once

#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/core/Events/Action.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::Characters::Animations
{
class CharacterAnimator;
}

namespace Quorvane::InteractionZones
{
class IInteractionZone;
}

namespace Quorvane::WorldJobs::JobStates
{

// Completed by the working character's job animation: when his animator reports the animation's action. A worker
// whose animation never reports it keeps the state waiting.
class WaitForWorkerAnimationJobState final : public WorldJobState
{
public:
    bool NeedHumanWorker(Characters::Character& character) const override;
    engine::Vector3 GetWorkingPosition() const override;
    engine::Vector3 GetWorkingForwardRotation() const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& mainJob) override;
    void OnStateEntered() override;
    void OnStateExited() override;

private:
    void OnCharacterStartedJob(Characters::Character& character);
    void OnCharacterDoingJob(Characters::Character& character, float deltaTime);
    void OnCharacterAbortedJob(Characters::Character& character);
    void OnAnimationActionCompleted(Characters::Animations::CharacterAnimator& animator, int animationHash);
    // Undoes the animator settings made at the start and forgets the worker.
    void ReleaseCharacter();

    Characters::CharacterCustomAnimation _jobAnimation;
    engine::Ref<InteractionZones::IInteractionZone> _interactionZone;
    // Null between workers; while it is null, frames of work and animation reports have no effect.
    engine::Ref<Characters::Character> _currentCharacter;
    // Must stay unchanged after initialisation, as removal uses the same action that was added.
    Helpers::Action<Characters::Animations::CharacterAnimator&, int> _animationCompletedAction;
};

} // namespace Quorvane::WorldJobs::JobStates
