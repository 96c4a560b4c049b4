#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine
{

// Where a character controller touched something during its last Move; combine as bits.
struct CollisionFlags
{
    enum : int
    {
        None = 0,
        Sides = 1,
        Above = 2,
        Below = 4,
    };
};

// An upright capsule moved by code: Move collides and slides against non-trigger colliders, climbs slopes up
// to `_slopeLimit` degrees and steps up ledges up to `_stepOffset` high, and places the object at once.
class CharacterController : public Collider
{
public:
    // Moves by `motion` (world units) and returns where it touched something.
    int Move(const Vector3& motion);

    bool IsGrounded() const { return _isGrounded; }
    int LastCollisionFlags() const { return _collisionFlags; }
    // The displacement of the last Move divided by the frame time.
    const Vector3& Velocity() const { return _velocity; }

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    float SlopeLimit() const { return _slopeLimit; }
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    float StepOffset() const { return _stepOffset; }
    void SetStepOffset(float offset) { _stepOffset = offset; }
    float SkinWidth() const { return _skinWidth; }
    void SetSkinWidth(float width) { _skinWidth = width; }

    void Reflect(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    bool IgnoresRotation() const override { return true; }
    bool CanBeSimulated() const override { return false; }

private:
    Vector3 WorldCenter() const;
    float ScaledRadius() const;
    float ScaledHalfHeight() const;
    bool Walkable(const Vector3& normal) const;
    void RunPasses(Vector3& position, const Vector3& motion, float stepUp, int& flags, RaycastHit& ground);

    float _radius = 0.5f;
    float _height = 2.0f;
    float _slopeLimit = 45.0f;
    float _stepOffset = 0.3f;
    float _skinWidth = 0.08f;
    float _minMoveDistance = 0.001f;

    bool _isGrounded = false;
    int _collisionFlags = CollisionFlags::None;
    Vector3 _velocity{0.0f};
};

} // namespace engine
