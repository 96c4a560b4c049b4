#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Events/NonAllocEvent.h"

namespace Quorvane::Characters
{

class HandInstrumentData;
class HoldPoint;

// Something a character holds in a hand: a job tool, a weapon, a cut-scene prop. It is stored in one hold point
// at a time: a hold point taking it announces the switch, and the one that held it lets go.
class HandInstrument : public engine::Component
{
public:
    HandInstrumentData* HandItemData() const { return _handItemData.Get(); }
    // Raised with the instrument and the hold point about to take it.
    Helpers::NonAllocEvent<HandInstrument&, HoldPoint&> SwitchingHoldPoint;
    void InvokeSwitchingToNewHoldPoint(HoldPoint& newHoldPoint) { SwitchingHoldPoint.Invoke(*this, newHoldPoint); }

    virtual void ActivateAdditionalEffects() {}
    virtual void DeactivateAdditionalEffects() {}

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<HandInstrumentData> _handItemData;
};

} // namespace Quorvane::Characters
