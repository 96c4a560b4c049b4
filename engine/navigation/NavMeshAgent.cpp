/*
 * Ties a component to its agent in a Detour crowd. Enabling asks the NavigationWorld module to
 * take the agent in, and disabling asks it to remove it; in between, calls go through `_world`,
 * which this code reads but never sets. The crowd agent is looked up again whenever it is needed,
 * and without one the state queries answer false or zero. The path queries combine the crowd's
 * target state with `_hasDestination` and `_arrived`.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavigationWorld.h"

#include <DetourCrowd.h>
#include <initializer_list>

namespace engine
{

void NavMeshAgent::OnEnable()
{
    NavigationWorld* world = GetEngine().FindModule<NavigationWorld>();
    if (!world)
    {
        Log::Warning("NavMeshAgent on '" + GetGameObject().Name() +
                         "' has no navigation to join: the engine has no NavigationWorld module",
                     this);
        return;
    }
    world->AddAgent(*this);
}

void NavMeshAgent::OnDisable()
{
    // An agent that never joined a world has nothing to leave.
    if (_world)
        _world->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    if (!IsOnNavMesh())
    {
        Log::Error("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.", this);
        return false;
    }
    // `_world` needs no check of its own here, because IsOnNavMesh is false without one.
    return _world->RequestDestination(*this, target);
}

void NavMeshAgent::ResetPath()
{
    _hasDestination = false;
    _arrived = false;
    // The flags above clear in any case, but `_crowdIndex` is used only once the crowd agent has
    // been found.
    if (_world && _world->CrowdAgent(*this))
        _world->Crowd()->resetMoveTarget(_crowdIndex);
}

void NavMeshAgent::SetSpeed(float speed)
{
    _speed = speed;
    ParametersChanged();
}

void NavMeshAgent::SetAcceleration(float acceleration)
{
    _acceleration = acceleration;
    ParametersChanged();
}

void NavMeshAgent::SetRadius(float radius)
{
    _radius = radius;
    ParametersChanged();
}

void NavMeshAgent::SetHeight(float height)
{
    _height = height;
    ParametersChanged();
}

void NavMeshAgent::ParametersChanged()
{
    // The setters store their value before calling this, so without a world it simply stays in the
    // field.
    if (_world)
        _world->ApplyAgentParameters(*this);
}

bool NavMeshAgent::IsOnNavMesh() const
{
    const dtCrowdAgent* agent = _world ? _world->CrowdAgent(*this) : nullptr;
    // Being in the crowd is not enough: Detour marks an agent that has no valid place on the mesh
    // as invalid.
    return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

Vector3 NavMeshAgent::Velocity() const
{
    const dtCrowdAgent* agent = _world ? _world->CrowdAgent(*this) : nullptr;
    return agent ? Vector3{agent->vel[0], agent->vel[1], agent->vel[2]} : Vector3{0.0f};
}

void NavMeshAgent::SetVelocity(const Vector3& velocity)
{
    dtCrowdAgent* agent = _world ? _world->CrowdAgent(*this) : nullptr;
    // Without a crowd agent the velocity is dropped, not kept for later.
    if (!agent)
        return;
    // The crowd integrates the velocity toward the new one it works out from these: all three start over.
    for (float* v : {agent->vel, agent->nvel, agent->dvel})
    {
        v[0] = velocity.x;
        v[1] = velocity.y;
        v[2] = velocity.z;
    }
}

bool NavMeshAgent::PathPending() const
{
    const dtCrowdAgent* agent = _world ? _world->CrowdAgent(*this) : nullptr;
    // Arrival ends the pending state whatever the crowd's target state says.
    if (!agent || !_hasDestination || _arrived)
        return false;
    return agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const
{
    const dtCrowdAgent* agent = _world ? _world->CrowdAgent(*this) : nullptr;
    // An arrived agent still counts as having a path, even when the crowd no longer holds a valid
    // target; ResetPath ends that by clearing both flags.
    return agent && _hasDestination && (_arrived || agent->targetState == DT_CROWDAGENT_TARGET_VALID);
}

float NavMeshAgent::RemainingDistance() const
{
    // Zero is also the answer without a world, so it does not prove arrival by itself.
    return _world ? _world->RemainingDistance(*this) : 0.0f;
}

void NavMeshAgent::Move(const Vector3& offset)
{
    if (_world)
        _world->MoveAgent(*this, offset);
}

bool NavMeshAgent::Warp(const Vector3& position)
{
    return _world && _world->WarpAgent(*this, position);
}

void NavMeshAgent::Reflect(FieldVisitor& visitor)
{
    // Only settings are visited after the base fields, not `_hasDestination` or `_arrived`. The
    // visitor gets the fields directly, bypassing the setters, so nothing here calls
    // ParametersChanged.
    Component::Reflect(visitor);
    visitor("_speed", _speed);
    visitor("_angularSpeed", _angularSpeed);
    visitor("_acceleration", _acceleration);
    visitor("_stoppingDistance", _stoppingDistance);
    visitor("_radius", _radius);
    visitor("_height", _height);
    visitor("_baseOffset", _baseOffset);
    visitor("_updateRotation", _updateRotation);
    visitor("_obstacleAvoidance", _obstacleAvoidance);
}

} // namespace engine
