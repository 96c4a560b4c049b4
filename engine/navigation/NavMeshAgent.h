#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

class NavigationWorld;

enum class ObstacleAvoidanceType
{
    None,
    Low,
    Medium,
    Good,
    High,
};

template <> struct EnumNames<ObstacleAvoidanceType>
{
    static constexpr std::array values{EnumValue{"None", 0}, EnumValue{"Low", 1}, EnumValue{"Medium", 2},
                                       EnumValue{"Good", 3}, EnumValue{"High", 4}};
};

// An agent that walks its object over the navigation mesh to a destination, avoiding the other agents.
// Enabling it places it on the mesh at its object's position; the crowd moves it in the Update phase.
class NavMeshAgent : public Component
{
public:
    // Walks to the mesh point nearest `target`, however far off the mesh the target is (it stays the destination);
    // false, after an error log, when the agent is not on the mesh, and false when the mesh has no polygon at all.
    bool SetDestination(const Vector3& target);
    const Vector3& Destination() const { return _destination; }
    void ResetPath();

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    // Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    float BaseOffset() const { return _baseOffset; }
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    bool IsOnNavMesh() const;
    Vector3 Velocity() const;
    // Replaces the agent's current velocity (zero stops it where it stands); the crowd steers on from it at the
    // next step. Nothing while the agent is off the mesh. [Units: wu/s]
    void SetVelocity(const Vector3& velocity);
    bool PathPending() const;
    bool HasPath() const;
    // Along the path to the destination; infinity while unknown, 0 without a destination.
    float RemainingDistance() const;

    // Moves by `offset` along the mesh surface (never off it), at once.
    void Move(const Vector3& offset);
    // Places the agent at the mesh point nearest `position`, dropping its path; false when none is near.
    bool Warp(const Vector3& position);

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    void ParametersChanged();

    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _baseOffset = 0.0f;
    bool _updateRotation = true;
    ObstacleAvoidanceType _obstacleAvoidance = ObstacleAvoidanceType::Medium;

    NavigationWorld* _world = nullptr; // the world outlives every agent registered with it
    int _crowdIndex = -1;
    bool _hasDestination = false;
    bool _arrived = false;
    Vector3 _destination{0.0f};
    Vector3 _pathEnd{0.0f};
    Vector3 _lastWritten{0.0f};
};

} // namespace engine
