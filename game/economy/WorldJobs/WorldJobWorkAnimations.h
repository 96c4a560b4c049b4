#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"

#include <vector>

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

class WorldJob;

// Plays the job's own animation on whoever works one of the listed states, and ends it when he breaks off or the
// job moves to a state that is not listed.
class WorldJobWorkAnimations final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    void OnStateChanged(JobStates::WorldJobState& state);
    void OnStateJobStarted(JobStates::WorldJobState& state, Characters::Character& character);
    void OnStateJobAborted(JobStates::WorldJobState& state, Characters::Character& character);
    void StopFor(Characters::Character& character);

    engine::Ref<WorldJob> _mainJob;
    Characters::CharacterCustomAnimation _jobAnimation;
    std::vector<engine::Ref<JobStates::WorldJobState>> _activateWithStates;
    engine::Ref<Characters::Character> _characterToAnimate;
};

} // namespace Quorvane::WorldJobs
