#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::WorldJobs::JobStates
{
class WorldJobState;
}

namespace Quorvane::WorldJobs
{

// A prop that turns toward the working character's right hand while he works the state, and back to its rest
// rotation afterwards; its per-frame work is off while it rests.
class JobHandAnimation final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnStarted(JobStates::WorldJobState& state, Characters::Character& character);
    void OnAborted(JobStates::WorldJobState& state, Characters::Character& character);
    void OnCompleted(JobStates::WorldJobState& state);
    engine::Quaternion HandRotation(const Characters::Character& character) const;
    void TrySwitchOff();

    engine::Ref<JobStates::WorldJobState> _activateWithState;
    // [Units: degrees]
    float _additionalAngle = -90.0f;
    engine::Ref<engine::Transform> _rotatePoint;
    // [Units: degrees per s]
    float _rotateSpeed = 180.0f;
    // [Units: degrees per s]
    float _returnToOriginSpeed = 120.0f;
    bool _hasCharacter = false;
    engine::Ref<Characters::Character> _currentCharacter;
    engine::Quaternion _originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quorvane::WorldJobs
