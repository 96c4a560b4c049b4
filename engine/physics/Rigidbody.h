#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <memory>

class btRigidBody;
class btCollisionShape;

namespace engine
{

class Collider;
class PhysicsWorld;

enum class ForceMode
{
    Force,          // mass × distance / time², applied over the next step
    Acceleration,   // distance / time², whatever the mass
    Impulse,        // mass × distance / time, at once
    VelocityChange, // distance / time, at once, whatever the mass
};

// Axes a body may not move along or turn around; combine as bits.
struct RigidbodyConstraints
{
    enum : int
    {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = 14,
        FreezeRotation = 112,
        FreezeAll = 126,
    };
};

// Kept for the code that reads it (rope ends); the simulation writes poses at the fixed step either way.
enum class RigidbodyInterpolation
{
    None,
    Interpolate,
    Extrapolate,
};

template <> struct EnumNames<RigidbodyInterpolation>
{
    static constexpr std::array values{EnumValue{"None", 0}, EnumValue{"Interpolate", 1}, EnumValue{"Extrapolate", 2}};
};

// A body moved by the simulation (dynamic) or by code (kinematic). A dynamic body simulates the first
// enabled non-trigger box, sphere or capsule collider of its own object; its other colliders, and those
// of its children, follow the transform.
class Rigidbody : public Component
{
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    int Constraints() const { return _constraints; }
    void SetConstraints(int constraints);
    RigidbodyInterpolation Interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }

    // World-space velocity (units per second) and angular velocity (radians per second). A kinematic body
    // reads zero.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports the body (and its object) at once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    // Moves a kinematic body's object; colliders follow at the next step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    void WakeUp();

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool IsSimulated() const { return _rigidBody != nullptr; }
    void ApplyParameters();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    int _constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;

    // Set while the world simulates the body.
    PhysicsWorld* _world = nullptr; // the world outlives every body registered with it
    std::unique_ptr<btRigidBody> _rigidBody;
    std::unique_ptr<btCollisionShape> _emptyShape;
    Collider* _primary = nullptr;
    int _index = -1;
    Vector3 _pendingVelocity{0.0f};
    Vector3 _pendingAngularVelocity{0.0f};
    Vector3 _writtenPosition{0.0f};
    Quaternion _writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
