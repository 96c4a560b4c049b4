/*
 * Turns directional hits and direct pushes into a velocity that fades out over time. A hit that
 * still counts goes through Push, which sets up the fade; Update then advances it and hands the
 * current velocity to the direction movement until the time is up. Construct has to come before
 * Initialize, which needs the character to subscribe to its health events. Death closes the way
 * for hits but not for direct pushes.
 */
#include "game/characters/Movement/DirectionMovementDamagePusher.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/combat/Combat/Contracts/AttackData.h"

namespace Quorvane::Characters
{

DirectionMovementDamagePusher::DirectionMovementDamagePusher()
    : _fallCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f))
{
}

DirectionMovementDamagePusher::~DirectionMovementDamagePusher()
{
    // The events were subscribed with a pointer to this pusher, so they must let go of it before
    // it is gone.
    if (Character* character = _character.Get(); character && _subscribed)
    {
        character->Health().DamagedDirectional().Unsubscribe(this,
                                                             &DirectionMovementDamagePusher::OnDamagedDirectional);
        character->Health().Died().Unsubscribe(this, &DirectionMovementDamagePusher::OnDied);
    }
}

DirectionMovementDamagePusher& DirectionMovementDamagePusher::operator=(const DirectionMovementDamagePusher& other)
{
    _canBePushed = other._canBePushed;
    _velocityDampSpeed = other._velocityDampSpeed;
    _pushVelocityMultiplier = other._pushVelocityMultiplier;
    _fallCurve = other._fallCurve;
    return *this;
}

void DirectionMovementDamagePusher::Construct(Character& character, CharacterDirectionMovement* directionMovement)
{
    _character.Reset(&character);
    _movement.Reset(directionMovement);
}

void DirectionMovementDamagePusher::Initialize()
{
    Character* character = _character.Get();
    // Returning without a character leaves the flag unset, so a later call can still subscribe; a
    // second call after success adds no duplicate.
    if (!character || _subscribed)
        return;
    _subscribed = true;
    character->Health().DamagedDirectional().Subscribe(this, &DirectionMovementDamagePusher::OnDamagedDirectional);
    character->Health().Died().Subscribe(this, &DirectionMovementDamagePusher::OnDied);
}

void DirectionMovementDamagePusher::Update(float deltaTime)
{
    if (!_isPushing)
        return;
    _passedTime += deltaTime;
    // A push of no duration (no direction or no power) is over at once: 0 / 0 on a paused frame would put NaN
    // into the push force and from there into the hero's position.
    const float progress = _animationTime > 0.0f ? engine::Mathf::Clamp01(_passedTime / _animationTime) : 1.0f;
    // A curve that overshoots to 1.2 would otherwise turn the push round, to -0.2 of its start
    // velocity.
    const float eased = engine::Mathf::Clamp01(_fallCurve.Evaluate(progress));
    const engine::Vector3 velocity = _startVelocity + (_targetVelocity - _startVelocity) * eased;
    // The flag falls before the velocity is handed over, so the movement still receives the
    // closing value, which is zero when the curve ends at 1.
    if (_passedTime >= _animationTime)
        _isPushing = false;
    if (CharacterDirectionMovement* movement = _movement.Get())
        movement->SetConstantPushForce(velocity);
}

void DirectionMovementDamagePusher::Push(const engine::Vector3& direction, float power)
{
    // A new push replaces one still running; the two velocities are not added.
    _startVelocity = direction * _pushVelocityMultiplier * power;
    _targetVelocity = engine::Vector3{0.0f};
    _passedTime = 0.0f;
    // A unit direction with power 10, multiplier 1 and damp speed 5 lasts 10 / 5 = 2 seconds.
    // After 1 second the default curve is at 0.5, leaving a speed of 5.
    _animationTime = engine::Vec::Magnitude(_startVelocity) / _velocityDampSpeed;
    _isPushing = true;
}

engine::Vector3 DirectionMovementDamagePusher::Position() const
{
    const Character* character = _character.Get();
    return character ? character->Position() : engine::Vector3{0.0f};
}

void DirectionMovementDamagePusher::OnDamagedDirectional(Combat::Health::IDamageable&, int,
                                                         const engine::Vector3& origin,
                                                         const Combat::Weapons::AttackData& attackData)
{
    if (!_canBePushed)
        return;
    // Points from the hit's origin to him, flattened so that a hit from above or below adds no
    // vertical speed. With the origin at (0, 1, 0) and him at (3, 0, 4) it becomes (3, 0, 4),
    // normalised to (0.6, 0, 0.8).
    engine::Vector3 direction = Position() - origin;
    direction.y = 0.0f;
    Push(engine::Vec::Normalized(direction), attackData.PushPower());
}

void DirectionMovementDamagePusher::OnDied(Combat::Health::IDamageable&)
{
    // A push already under way runs on to its end, since Update does not look at this flag.
    _canBePushed = false;
}

void DirectionMovementDamagePusher::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_canBePushed", _canBePushed);
    visitor("_velocityDampSpeed", _velocityDampSpeed);
    visitor("_pushVelocityMultiplier", _pushVelocityMultiplier);
    visitor("_fallCurve", _fallCurve);
}

} // namespace Quorvane::Characters
