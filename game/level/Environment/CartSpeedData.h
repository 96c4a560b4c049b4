#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Environment
{

// How a cart moves with its pusher and how much it slows him.
class CartSpeedData final : public engine::Asset
{
public:
    // Times the frame time, the smoothing time of the cart's turning: at 60 frames a second the default
    // gives about a second.
    float RotationSmoothTime() const { return _rotationSmoothTime; }
    // [Units: deg/wu]
    float WheelRotationSpeed() const { return _wheelRotationSpeed; }
    float OwnerSpeedMultiplier() const { return _ownerSpeedMultiplier; }
    float OwnerRotationSpeedMultiplier() const { return _ownerRotationSpeedMultiplier; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // [Limit: > 0]
    float _rotationSmoothTime = 60.0f;
    float _wheelRotationSpeed = 100.0f;
    // Factors on the pusher's movement and turning speeds. [Limit: >= 0]
    float _ownerSpeedMultiplier = 1.0f;
    float _ownerRotationSpeedMultiplier = 1.0f;
};

} // namespace Quorvane::Environment
