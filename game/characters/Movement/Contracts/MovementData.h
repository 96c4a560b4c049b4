#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Characters
{

// A character's movement tuning; speeds in units per second.
class MovementData : public engine::Asset
{
public:
    // Speed when moving the way the character faces. [Units: wu/s]
    float ForwardMoveSpeed() const { return _forwardMoveSpeed; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _forwardMoveSpeed = 6.0f;
};

} // namespace Quorvane::Characters
