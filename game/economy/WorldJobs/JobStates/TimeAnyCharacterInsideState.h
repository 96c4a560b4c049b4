#pragma once

#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::InteractionZones
{
class IInteractionZone;
}

namespace Quorvane::WorldJobs::JobStates
{

// Completed by any character standing inside the zone's trigger: every time more than the take time has passed,
// the characters inside are tried in order of entry until one passes the worker check. It never switches the
// zone on; its own per-frame work runs only while it is the current state.
class TimeAnyCharacterInsideState final : public WorldJobState
{
public:
    bool NeedHumanWorker(Characters::Character&) const override { return true; }
    engine::Vector3 GetWorkingPosition() const override;
    engine::Vector3 GetWorkingForwardRotation() const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& mainJob) override;
    void OnStateEntered() override;
    void OnStateExited() override;
    void Update() override;

private:
    engine::Ref<InteractionZones::IInteractionZone> _interactionZone;
    // [Units: s]
    float _timeToTakeResource = 0.2f;
    float _workPassedTime = 0.0f;
};

} // namespace Quorvane::WorldJobs::JobStates
