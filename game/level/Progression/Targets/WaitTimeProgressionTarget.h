#pragma once

#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Level::Progression
{

// The progression step of waiting: it completes a set time of game time after it became active. An activation
// while its object is off (the resume marks the step active while its group is still hidden) starts no timer.
class WaitTimeProgressionTarget : public ProgressTargetWithRecord<Quorvane::Progression::SimpleMessageMissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    // Once: the timer and a skip may both come.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnBecameActiveTarget() override;

private:
    // [Units: s] Not negative.
    float _waitTime = 3.0f;
};

} // namespace Quorvane::Level::Progression
