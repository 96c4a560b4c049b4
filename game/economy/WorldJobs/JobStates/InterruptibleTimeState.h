#pragma once

#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/core/Events/Action.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::Characters::Animations
{
class CharacterAnimator;
}

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{
class UninterruptedAnimation;
}

namespace Quorvane::InteractionZones
{
class IInteractionZone;
}

namespace Quorvane::WorldJobs::JobStates
{

// A character works in a zone for the work time, at his job speed times the job's; walking off (or being
// displaced) loses the progress. He plays the start animation, then the loop, and the end animation once the
// work is done. The zone's logic is on only while this is the current state.
//
// Once the work is done, each further frame of work only retries the completion until it is accepted (the
// results or the worker check may refuse it); from then on the visit's frames play nothing, so the end
// animation plays out.
class InterruptibleTimeState final : public WorldJobState
{
public:
    using StateEvent = engine::Event<WorldJobState&>;
    using ProgressEvent = engine::Event<WorldJobState&, float>;

    // [Units: s of work]
    float WorkTime() const { return _workTime; }
    float WorkPassedTimeNormalized() const;
    // Real seconds the current worker needs. [Units: s]
    float WorkTimeMultiplied() const { return _workTime / _speedMultiplier; }

    bool NeedHumanWorker(Characters::Character& character) const override;
    engine::Vector3 GetWorkingPosition() const override;
    engine::Vector3 GetWorkingForwardRotation() const override;

    StateEvent CharacterStartedJob;
    StateEvent CharacterCompletedJob;
    StateEvent CharacterAbortedJob;
    // Every frame of work, with the progress from 0 to 1.
    ProgressEvent StateUpdatedNormalized;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& mainJob) override;
    void OnStateEntered() override;
    void OnStateExited() override;

private:
    void OnCharacterStartedJob(Characters::Character& character);
    void OnCharacterDoingJob(Characters::Character& character, float deltaTime);
    void OnCharacterAbortedJob(Characters::Character& character);
    void OnAnimationEnded(Characters::Animations::CharacterAnimator& animator, int animationHash);
    void RemoveAnimationCallback(Characters::Character& character);

    VisualResultPlayer::VisualList _visualActionsOnCharacterStarted;
    float _workTime = 1.0f;
    engine::Ref<InteractionZones::IInteractionZone> _interactionZone;
    std::vector<engine::Ref<VisualResults::UninterruptedAnimations::UninterruptedAnimation>> _uninterruptedAnimations;
    Characters::CharacterCustomAnimation _characterJobAnimationStart;
    Characters::CharacterCustomAnimation _characterJobAnimationProcess;
    Characters::CharacterCustomAnimation _characterJobAnimationEnd;
    bool _startAnimationCompleted = false;
    int _startAnimationHash = 0;
    Helpers::Action<Characters::Animations::CharacterAnimator&, int> _onAnimationEndedAction;
    float _workPassedTime = 0.0f;
    float _speedMultiplier = 1.0f;
};

} // namespace Quorvane::WorldJobs::JobStates
