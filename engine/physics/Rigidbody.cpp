/*
 * Keeps a body's settings in plain fields and mirrors them into a Bullet body for as long as the
 * physics world simulates it. Enabling joins the world and disabling leaves it; `_rigidBody` may
 * be null at any time, so setters store the value first and push it to Bullet only if there is a
 * body. Drag, constraints and gravity all go through ApplyParameters. Velocities set without a
 * Bullet body wait in the pending fields, while pose changes go to the transform first and then to
 * the world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine
{

using bullet::FromBt;
using bullet::ToBt;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody()
{
    // The world lists its bodies by raw pointer, so one that is still registered has to leave
    // before its memory goes.
    if (_world)
        _world->DetachBody(*this);
}

void Rigidbody::OnEnable()
{
    PhysicsWorld* world = GetEngine().FindModule<PhysicsWorld>();
    if (!world)
    {
        Log::Warning("Rigidbody on '" + GetGameObject().Name() +
                         "' has no physics world to join: the engine has no PhysicsWorld module",
                     this);
        return;
    }
    world->AttachBody(*this);
}

void Rigidbody::OnDisable()
{
    if (_world)
        _world->DetachBody(*this);
}

void Rigidbody::SetMass(float mass)
{
    _mass = mass;
    if (!_rigidBody)
        return;
    // Bullet treats zero mass as a static body, so the value handed over has a small floor while
    // `_mass` keeps what the caller set.
    const float used = std::max(_mass, 1e-4f);
    // Stand-alone inertia for a body with no primary collider to derive it from: mass 2 gives 0.2
    // about each axis.
    btVector3 inertia(used * 0.1f, used * 0.1f, used * 0.1f);
    if (_primary)
        _rigidBody->getCollisionShape()->calculateLocalInertia(used, inertia);
    _rigidBody->setMassProps(used, inertia);
    // Refreshes the world-space inverse inertia, which AddTorque reads in Acceleration mode.
    _rigidBody->updateInertiaTensor();
    ApplyParameters(); // setMassProps resets the gravity force
}

void Rigidbody::SetDrag(float drag)
{
    _drag = drag;
    ApplyParameters();
}

void Rigidbody::SetAngularDrag(float drag)
{
    _angularDrag = drag;
    ApplyParameters();
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    _useGravity = useGravity;
    ApplyParameters();
}

void Rigidbody::SetIsKinematic(bool isKinematic)
{
    if (_isKinematic == isKinematic)
        return;
    _isKinematic = isKinematic;
    if (_isKinematic)
    {
        _pendingVelocity = Vector3{0.0f};
        _pendingAngularVelocity = Vector3{0.0f};
    }
    if (_world)
        _world->RefreshBody(*this);
    if (_isKinematic)
    {
        // Zeroed again after the refresh, so no velocity stored during it survives to the day the
        // body turns dynamic.
        _pendingVelocity = Vector3{0.0f};
        _pendingAngularVelocity = Vector3{0.0f};
    }
}

void Rigidbody::SetConstraints(int constraints)
{
    _constraints = constraints;
    ApplyParameters();
}

void Rigidbody::ApplyParameters()
{
    if (!_rigidBody)
        return;
    // Drag as a per-second fraction kept: the same slowing over any step length.
    const float linear = 1.0f - std::exp(-std::max(_drag, 0.0f));
    // Bullet keeps (1 - damping)^t of the speed over t seconds, which makes this exp(-drag * t).
    // Drag 1 gives damping of about 0.63, leaving 0.37 after one second; negative drag counts as
    // zero.
    const float angular = 1.0f - std::exp(-std::max(_angularDrag, 0.0f));
    _rigidBody->setDamping(linear, angular);
    // Bullet scales motion on each axis by these factors, so a set bit becomes 0. Constraints 10
    // (X and Z position) give a linear factor of (0, 1, 0).
    auto free = [this](int flag) { return (_constraints & flag) ? 0.0f : 1.0f; };
    _rigidBody->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                          free(RigidbodyConstraints::FreezePositionY),
                                          free(RigidbodyConstraints::FreezePositionZ)));
    _rigidBody->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                           free(RigidbodyConstraints::FreezeRotationY),
                                           free(RigidbodyConstraints::FreezeRotationZ)));
    // The flag stops Bullet from overwriting this body's gravity with the world's, so it must
    // change together with the gravity value.
    if (_useGravity)
    {
        _rigidBody->setFlags(_rigidBody->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        _rigidBody->setGravity(ToBt(_world->Gravity()));
    }
    else
    {
        _rigidBody->setFlags(_rigidBody->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        _rigidBody->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    // A sleeping body is not integrated, so it has to wake for the new settings to show.
    _rigidBody->activate(true);
}

Vector3 Rigidbody::Velocity() const
{
    if (_rigidBody)
        return FromBt(_rigidBody->getLinearVelocity());
    return _isKinematic ? Vector3{0.0f} : _pendingVelocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity)
{
    if (_isKinematic)
        return;
    _pendingVelocity = velocity;
    if (_rigidBody)
    {
        _rigidBody->setLinearVelocity(ToBt(velocity));
        _rigidBody->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const
{
    if (_rigidBody)
        return FromBt(_rigidBody->getAngularVelocity());
    return _isKinematic ? Vector3{0.0f} : _pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity)
{
    if (_isKinematic)
        return;
    _pendingAngularVelocity = angularVelocity;
    if (_rigidBody)
    {
        _rigidBody->setAngularVelocity(ToBt(angularVelocity));
        _rigidBody->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (_isKinematic)
        return;
    // Same floor as in SetMass, which also keeps the division below finite: an impulse of 6 on
    // mass 2 adds a velocity of 3.
    const float mass = std::max(_mass, 1e-4f);
    if (!_rigidBody)
    {
        // Before the body joins a world only the instant kinds can be kept.
        if (mode == ForceMode::Impulse)
            _pendingVelocity += force / mass;
        else if (mode == ForceMode::VelocityChange)
            _pendingVelocity += force;
        return;
    }
    switch (mode)
    {
    case ForceMode::Force: _rigidBody->applyCentralForce(ToBt(force)); break;
    // Bullet divides forces by mass, so multiplying by it first cancels out.
    case ForceMode::Acceleration: _rigidBody->applyCentralForce(ToBt(force * mass)); break;
    case ForceMode::Impulse: _rigidBody->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange:
        // Writing the velocity directly skips the axis factor that Bullet applies to forces and
        // impulses, so it is applied here to keep frozen axes still.
        _rigidBody->setLinearVelocity(_rigidBody->getLinearVelocity() + ToBt(force) * _rigidBody->getLinearFactor());
        break;
    }
    _rigidBody->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    // Unlike AddForce, nothing is kept for later: without a Bullet body the torque is dropped in
    // every mode.
    if (_isKinematic || !_rigidBody)
        return;
    const btVector3 t = ToBt(torque);
    switch (mode)
    {
    case ForceMode::Force: _rigidBody->applyTorque(t); break;
    // Inverting the inverse inertia gives the world-space inertia, which turns the wanted angular
    // acceleration into a torque.
    case ForceMode::Acceleration: _rigidBody->applyTorque(_rigidBody->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: _rigidBody->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
        _rigidBody->setAngularVelocity(_rigidBody->getAngularVelocity() + t * _rigidBody->getAngularFactor());
        break;
    }
    _rigidBody->activate(true);
}

Vector3 Rigidbody::Position() const
{
    return GetTransform().Position();
}
Quaternion Rigidbody::Rotation() const
{
    return GetTransform().Rotation();
}

void Rigidbody::SetPosition(const Vector3& position)
{
    // The transform must change first, since TeleportBody reads the target pose from it.
    GetTransform().SetPosition(position);
    if (_world)
        _world->TeleportBody(*this);
}

void Rigidbody::SetRotation(const Quaternion& rotation)
{
    GetTransform().SetRotation(rotation);
    if (_world)
        _world->TeleportBody(*this);
}

void Rigidbody::MovePosition(const Vector3& position)
{
    SetPosition(position);
}
void Rigidbody::MoveRotation(const Quaternion& rotation)
{
    SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const
{
    // False for a body that is not simulated, kinematic or not.
    return _rigidBody && !_rigidBody->isActive();
}

void Rigidbody::WakeUp()
{
    if (_rigidBody)
        _rigidBody->activate(true);
}

void Rigidbody::Reflect(FieldVisitor& visitor)
{
    // The visitor gets the fields themselves, so a value written through it bypasses the setters
    // and does not reach a live Bullet body by itself.
    Component::Reflect(visitor);
    visitor("_mass", _mass);
    visitor("_drag", _drag);
    visitor("_angularDrag", _angularDrag);
    visitor("_useGravity", _useGravity);
    visitor("_isKinematic", _isKinematic);
    visitor("_interpolation", _interpolation);
    visitor("_constraints", _constraints);
}

} // namespace engine
