#pragma once

#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::InteractionZones
{
class IInteractionZone;
}

namespace Quorvane::WorldJobs::JobStates
{

// A character works in a zone for the work time, with no animations or speed factors; each start and each abort
// begins the work again. With the default work time of 0 the first frame of work completes it.
class TimeState final : public WorldJobState
{
public:
    // [Units: s]
    float WorkTime() const { return _workTime; }
    float WorkPassedTime() const { return _workPassedTime; }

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

    float _workTime = 0.0f;
    engine::Ref<InteractionZones::IInteractionZone> _interactionZone;
    float _workPassedTime = 0.0f;
};

} // namespace Quorvane::WorldJobs::JobStates
