#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quorvane::Level::FisherHouse
{

// Decides whether a scene's endless loop runs: the loop asks at its start and, when the answer is no, waits for
// ActivateEndlessZone. Initialize comes first, once, from the loop.
class EndlessZoneActivator : public engine::Component
{
public:
    virtual bool EndlessZoneIsActive() const = 0;
    virtual void Initialize() = 0;

    engine::Event<> ActivateEndlessZone;

protected:
    // For activators that can switch the loop on during a visit.
    void InvokeActivated() { ActivateEndlessZone.Raise(); }
};

} // namespace Quorvane::Level::FisherHouse
