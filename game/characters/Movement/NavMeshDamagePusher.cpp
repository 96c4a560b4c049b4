/*
 * Knocks a nav-mesh character back when it is hit or pushed, then sends it on its way. Initialize
 * finds the movement and subscribes to its destination changes and to the health's hits and death.
 * A hit becomes a flat direction away from its origin and goes to Push, which stores the start
 * velocity and enables the component; Update then moves the agent by a falling velocity until it
 * is slow enough. Destination changes are stored all the while, so the last one received is where
 * the character walks afterwards.
 */
#include "game/characters/Movement/NavMeshDamagePusher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterNavMeshMovement.h"
#include "game/combat/Combat/Contracts/AttackData.h"

#include <algorithm>

namespace Quorvane::Characters
{

namespace
{
// Drops the height and returns a unit vector, or zero when the flat length is under 0.00001, which
// avoids dividing by almost nothing.
engine::Vector3 FlatNormalized(const engine::Vector3& direction)
{
    const engine::Vector3 flat{direction.x, 0.0f, direction.z};
    const float length = engine::Vec::Magnitude(flat);
    return length < 0.00001f ? engine::Vector3{0.0f} : flat / length;
}

void MoveAgent(CharacterNavMeshMovement& movement, const engine::Vector3& offset)
{
    if (engine::NavMeshAgent* agent = movement.NavMeshAgent())
        agent->Move(offset);
}
} // namespace

// Must come before Initialize, which reads the character to find the movement and the health.
void NavMeshDamagePusher::SetNewCharacter(Character& character)
{
    _character.Reset(&character);
}

void NavMeshDamagePusher::OnLogicEnabled()
{
    // OnLogicDisabled leaves _isPushing and _passedTime alone, so the push resumes at the point of
    // the curve it had reached.
    if (_isPushing)
        SetEnabled(true);
}

void NavMeshDamagePusher::OnLogicDisabled()
{
    SetEnabled(false);
}

void NavMeshDamagePusher::Initialize()
{
    if (_initialized)
        return;
    // Set before the movement is checked, so a character with the wrong movement logs its error
    // once and is not tried again.
    _initialized = true;
    SetEnabled(false);
    Character* character = _character.Get();
    auto* movement = character ? dynamic_cast<CharacterNavMeshMovement*>(character->Movement()) : nullptr;
    if (!movement)
    {
        engine::Log::Error("NavMeshDamagePusher placed on character without CharacterNavMeshMovement!", this);
        return;
    }
    _movement.Reset(movement);
    movement->DestinationChanged.Subscribe(this, &NavMeshDamagePusher::OnDestinationChanged);
    character->Health().DamagedDirectional().Subscribe(this, &NavMeshDamagePusher::OnDamagedDirectional);
    character->Health().Died().Subscribe(this, &NavMeshDamagePusher::OnDied);
    _subscribed = true;
    engine::Transform* mesh = movement->RotationMesh();
    // Until a destination change arrives, a push ends by walking back to the place and facing held
    // here.
    _navMeshDestination = character->Position();
    _navMeshLookRotation = FlatNormalized((mesh ? *mesh : movement->GetTransform()).Forward());
}

void NavMeshDamagePusher::Push(const engine::Vector3& direction, float power)
{
    CharacterNavMeshMovement* movement = _movement.Get();
    if (!movement)
        return;
    // A new push replaces the running one; the velocities are not added together.
    const engine::Vector3 velocity = direction * (_pushVelocityMultiplier * power);
    MoveAgent(*movement, velocity * engine::Time::DeltaTime());
    _startVelocity = velocity;
    _targetVelocity = engine::Vector3{0.0f};
    _passedTime = 0.0f;
    // With the default damp speed of 5, a push of 10 wu/s lasts up to 2 s.
    _animationTime = engine::Vec::Magnitude(velocity) / _velocityDampSpeed;
    _isPushing = true;
    SetEnabled(true);
}

engine::Vector3 NavMeshDamagePusher::Position() const
{
    const Character* character = _character.Get();
    return character ? character->Position() : GetTransform().Position();
}

void NavMeshDamagePusher::SetDestinationAndRotation(const engine::Vector3& destination,
                                                    const engine::Vector3& lookRotation)
{
    _navMeshDestination = destination;
    _navMeshLookRotation = lookRotation;
}

void NavMeshDamagePusher::Update()
{
    CharacterNavMeshMovement* movement = _movement.Get();
    if (!_isPushing || !movement)
    {
        SetEnabled(false);
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    _passedTime += deltaTime;
    // A push with no speed has no time to take: on a paused frame 0 / 0 would make the velocity NaN.
    const float progress = _animationTime > 0.0f ? std::clamp(_passedTime / _animationTime, 0.0f, 1.0f) : 1.0f;
    const float fall = std::clamp(_fallCurve.Evaluate(progress), 0.0f, 1.0f);
    // Fall 0 keeps the start velocity and fall 1 gives zero. A 10 wu/s push at fall 0.5 moves at 5
    // wu/s, and at fall 0.9 it is down to the default stop speed of 1.
    const engine::Vector3 velocity = _startVelocity + (_targetVelocity - _startVelocity) * fall;
    MoveAgent(*movement, velocity * deltaTime);
    if (engine::Vec::Magnitude(velocity) > _minMagnitudeToCountAsStop)
        return;
    StopPushing();
    movement->MoveTo(_navMeshDestination, _navMeshLookRotation);
}

void NavMeshDamagePusher::OnDestinationChanged(CharacterNavMeshMovement&, const engine::Vector3& destination,
                                               const engine::Vector3& targetForward)
{
    SetDestinationAndRotation(destination, targetForward);
}

void NavMeshDamagePusher::OnDamagedDirectional(Combat::Health::IDamageable&, int, const engine::Vector3& origin,
                                               const Combat::Weapons::AttackData& attackData)
{
    // A hit from exactly above or below, or from the character's own position, has no flat
    // direction and so gives a zero push.
    Push(FlatNormalized(Position() - origin), attackData.PushPower());
}

void NavMeshDamagePusher::OnDied(Combat::Health::IDamageable&)
{
    // Unlike the end in Update, this sends no MoveTo, so death does not set the character walking
    // again.
    StopPushing();
}

void NavMeshDamagePusher::StopPushing()
{
    _isPushing = false;
    SetEnabled(false);
}

void NavMeshDamagePusher::Unsubscribe()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    if (CharacterNavMeshMovement* movement = _movement.Get())
        movement->DestinationChanged.UnsubscribeAll(this);
    if (Character* character = _character.Get())
    {
        character->Health().DamagedDirectional().UnsubscribeAll(this);
        character->Health().Died().UnsubscribeAll(this);
    }
    // Released last because the unsubscribing above needs it; from here on Push returns early and
    // Update only disables itself.
    _movement.Reset();
}

void NavMeshDamagePusher::OnDestroy()
{
    Unsubscribe();
}

void NavMeshDamagePusher::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_velocityDampSpeed", _velocityDampSpeed);
    visitor("_pushVelocityMultiplier", _pushVelocityMultiplier);
    visitor("_fallCurve", _fallCurve);
    visitor("_minMagnitudeToCountAsStop", _minMagnitudeToCountAsStop);
}

} // namespace Quorvane::Characters
