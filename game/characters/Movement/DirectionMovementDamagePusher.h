#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/IPushable.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Characters
{

class Character;
class CharacterDirectionMovement;

// The hero's knock-back: a push becomes a velocity that the direction movement adds to every move, eased from
// direction x power x `_pushVelocityMultiplier` down to zero over |velocity| / `_velocityDampSpeed` seconds.
// Hits push him until his first death in the scene; push-away zones (Push) push him whatever happened.
class DirectionMovementDamagePusher final : public IPushable
{
public:
    DirectionMovementDamagePusher();
    DirectionMovementDamagePusher(const DirectionMovementDamagePusher&) = delete;
    // Copies the designer's tuning only (a prefab being cloned); the state and subscriptions stay.
    DirectionMovementDamagePusher& operator=(const DirectionMovementDamagePusher& other);
    ~DirectionMovementDamagePusher() override;

    // The movement may be of another kind (null): then pushes are kept but move nothing.
    void Construct(Character& character, CharacterDirectionMovement* directionMovement);
    // Listens to the character's hits and death.
    void Initialize();
    // Called by the hero's per-frame step. [Units: s]
    void Update(float deltaTime);

    // Nothing moves at once; the next updates carry the push. A zero direction ends the push at once.
    void Push(const engine::Vector3& direction, float power) override;
    engine::Vector3 Position() const override;

    // False from the hero's first death on: hits no longer push him.
    bool CanBePushed() const { return _canBePushed; }
    bool IsPushing() const { return _isPushing; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    void OnDamagedDirectional(Combat::Health::IDamageable& damageable, int damage, const engine::Vector3& origin,
                              const Combat::Weapons::AttackData& attackData);
    void OnDied(Combat::Health::IDamageable& damageable);

    bool _canBePushed = true;
    float _velocityDampSpeed = 5.0f;
    float _pushVelocityMultiplier = 1.0f;
    engine::AnimationCurve _fallCurve;
    engine::Ref<Character> _character;
    engine::Ref<CharacterDirectionMovement> _movement;
    engine::Vector3 _startVelocity{0.0f};
    engine::Vector3 _targetVelocity{0.0f};
    float _animationTime = 0.0f;
    float _passedTime = 0.0f;
    bool _isPushing = false;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters
