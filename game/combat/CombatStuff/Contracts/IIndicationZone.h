#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Displayer
{
class SpriteDisplayer;
}

namespace Quorvane::Environment::IndicationZones
{

// A ground marker warning of an incoming attack, as the fighters that show it drive it: the pooled ones handed
// out by the combat-stuff creator and the ones placed on a character. Every hide after the first Initialize ends
// in the zone's release (a placed zone is shown again by its owner's next Show).
class IIndicationZone
{
public:
    virtual ~IIndicationZone() = default;

    // Once: takes the full size of the inner shape and hides the zone at once without releasing it.
    virtual void Initialize() = 0;
    // Fades in and starts filling from empty.
    virtual void Show() = 0;
    // Fades out after the displayer's delay before hiding, then releases the zone.
    virtual void Hide() = 0;
    virtual void HideImmediate() = 0;
    // Seconds for the inner shape to fill. [Units: s]
    virtual float ChargeTime() const = 0;
    virtual void SetChargeTime(float chargeTime) = 0;
    // The displayer that fades the zone's sprites (its delay before hiding is settable); null when not set.
    virtual Displayer::SpriteDisplayer* GetDisplayer() const = 0;
    // World position. [Units: wu]
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(const engine::Vector3& position) = 0;
};

} // namespace Quorvane::Environment::IndicationZones
