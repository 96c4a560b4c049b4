#pragma once

#include "game/economy/InteractionZones/InteractionZone.h"

namespace Quorvane::InteractionZones
{

// Works only while its desired character stands on the working point facing the working direction: it walks
// him there, renewing the order while his movement is not walking him on its own, and starts the job anew each
// time he arrives.
class InteractionZoneWhileStanding final : public InteractionZone
{
public:
    bool DoingJob() const { return _doingJob; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void DesiredCharacterEntered(Characters::Character& character) override;
    void DesiredCharacterExited(Characters::Character& character) override;
    void Update() override;

private:
    void OrderMove(Characters::Character& character);

    // Between two move orders. [Units: s]
    float _timeBetweenSetTargetPosition = 0.1f;
    float _passedTime = 0.0f;
    bool _doingJob = false;
};

} // namespace Quorvane::InteractionZones
