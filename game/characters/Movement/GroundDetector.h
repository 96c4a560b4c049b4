#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <cstdint>

namespace engine
{
class Collider;
}

namespace Quorvane::Characters
{

// The ray under a character that tells whether it stands on ground. Its owner asks once a frame; the result of
// the last cast is kept. While the character stands on ground that stays put, the last cast still holds and
// none is made: a cast is made again when he or the ray moves, or when the ground he stood on moved, changed
// layer or left the world.
class GroundDetector final : public engine::Component
{
public:
    // Casts from this object's position along the ray direction, against the ground layers (triggers are not
    // ground), unless the last cast still holds; returns and keeps the result.
    bool DetectGround();
    // The result of the last cast; false before the first.
    bool GroundDetected() const { return _groundDetected; }

    // [Units: wu] [Limit: > 0]
    float RayLength() const { return _rayLenght; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // The ray, the ground it hit and that ground's place are as at the last cast (which found ground).
    bool SameAsLastCast(const engine::Vector3& from) const;
    void Cast(const engine::Vector3& from);

    float _rayLenght = 0.5f;
    engine::LayerMask _groundLayer{engine::Physics::DefaultRaycastLayers};
    engine::Vector3 _worldRayDirection{0.0f, -1.0f, 0.0f};
    bool _groundDetected = false;

    // The last cast: the ray as cast, the collider it hit and where that collider stood.
    engine::Vector3 _castFrom{0.0f};
    engine::Vector3 _castDirection{0.0f};
    float _castLength = 0.0f;
    int _castLayers = 0;
    engine::Ref<engine::Collider> _ground;
    engine::Vector3 _groundPosition{0.0f};
    engine::Quaternion _groundRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _groundScale{1.0f};
    int _groundObjectLayer = 0;
    // The physics step at the cast. A ground's move reaches the physics world at its next step, so a cast
    // holds past a step only once one made after a step found the same (`_castConfirmed`).
    std::uint64_t _castStep = 0;
    bool _castConfirmed = false;
};

} // namespace Quorvane::Characters
