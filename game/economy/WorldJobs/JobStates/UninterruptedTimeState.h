#pragma once

#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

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

// A character works in a zone for the work time, at his job speed times the job's. Progress is kept over aborts
// and changes of worker within one visit: it is reset only on entry. The zone's logic is on only while this is
// the current state.
//
// Once the work is done, each further frame of work only retries the completion until it is accepted; from then
// on the visit's frames play nothing.
class UninterruptedTimeState final : public WorldJobState
{
public:
    using ProgressEvent = engine::Event<WorldJobState&, float>;

    // [Units: s of work]
    float WorkTime() const { return _workTime; }
    float WorkPassedTimeNormalized() const;
    // Real seconds the current worker needs for the whole work. [Units: s]
    float WorkTimeMultiplied() const { return _workTime / _speedMultiplier; }
    // The magical animation when the job's look is magical, else the normal one.
    const Characters::CharacterCustomAnimation& CurrentJobAnimation() const;

    bool NeedHumanWorker(Characters::Character& character) const override;
    engine::Vector3 GetWorkingPosition() const override;
    engine::Vector3 GetWorkingForwardRotation() const override;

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

    float _workTime = 1.0f;
    engine::Ref<InteractionZones::IInteractionZone> _interactionZone;
    std::vector<engine::Ref<VisualResults::UninterruptedAnimations::UninterruptedAnimation>> _uninterruptedAnimations;
    Characters::CharacterCustomAnimation _characterJobAnimation;
    Characters::CharacterCustomAnimation _characterMagicalJobAnimation;
    float _workPassedTime = 0.0f;
    float _speedMultiplier = 1.0f;
};

} // namespace Quorvane::WorldJobs::JobStates
