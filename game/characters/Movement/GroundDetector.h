#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Quorvane::Characters
{

// The ray under a character that tells whether it stands on ground. Its owner casts it once a frame; the
// result of the last cast is kept.
class GroundDetector final : public engine::Component
{
public:
    // Casts from this object's position along the ray direction, against the ground layers (triggers are not
    // ground); returns and keeps the result.
    bool DetectGround();
    // The result of the last cast; false before the first.
    bool GroundDetected() const { return _groundDetected; }

    // [Units: wu] [Limit: > 0]
    float RayLength() const { return _rayLenght; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _rayLenght = 0.5f;
    engine::LayerMask _groundLayer{engine::Physics::DefaultRaycastLayers};
    engine::Vector3 _worldRayDirection{0.0f, -1.0f, 0.0f};
    bool _groundDetected = false;
};

} // namespace Quorvane::Characters
