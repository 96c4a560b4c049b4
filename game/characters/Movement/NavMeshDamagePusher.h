#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"
#include "game/characters/Movement/Contracts/IPushable.h"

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

class CharacterNavMeshMovement;

// The knock-back of an agent-moved character: a hit (or a push-away zone) moves its agent away from the origin,
// fast at first and easing down along _fallCurve; once slow enough the character walks on to the destination it
// was last sent to. It runs per frame only during a knock-back.
//
// It needs the character's movement to be a CharacterNavMeshMovement; on any other it logs an error and stays
// inert.
class NavMeshDamagePusher : public engine::Component,
                            public ICharacterDataUser,
                            public IPushable,
                            public IPushableProvider
{
public:
    void SetNewCharacter(Character& character) override;
    // A knock-back cut short by the logic switch goes on.
    void OnLogicEnabled() override;
    void OnLogicDisabled() override;
    // Once: finds the movement and listens to its destinations and to the health's hits and death.
    void Initialize() override;
    // Moves the agent one frame's worth at once, then eases the velocity down to zero over |velocity| /
    // _velocityDampSpeed seconds. A zero direction or power pushes nothing and ends at the next frame.
    // [Units: power is wu/s before _pushVelocityMultiplier]
    void Push(const engine::Vector3& direction, float power) override;
    // The character's position.
    engine::Vector3 Position() const override;
    IPushable* Pushable() override { return this; }

    // The path to resume after a knock-back.
    void SetDestinationAndRotation(const engine::Vector3& destination, const engine::Vector3& lookRotation);
    bool IsPushing() const { return _isPushing; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnDestinationChanged(CharacterNavMeshMovement& movement, const engine::Vector3& destination,
                              const engine::Vector3& targetForward);
    void OnDamagedDirectional(Combat::Health::IDamageable& health, int damage, const engine::Vector3& origin,
                              const Combat::Weapons::AttackData& attackData);
    void OnDied(Combat::Health::IDamageable& health);
    void StopPushing();
    void Unsubscribe();

    // How fast the push velocity falls. [Units: wu/s per second] [Limit: > 0]
    float _velocityDampSpeed = 5.0f;
    float _pushVelocityMultiplier = 1.0f;
    // The fraction of the fall at a fraction of the push's time; read clamped to 0..1.
    engine::AnimationCurve _fallCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // At or below this speed the push ends. [Units: wu/s]
    float _minMagnitudeToCountAsStop = 1.0f;
    engine::Ref<Character> _character;
    engine::Ref<CharacterNavMeshMovement> _movement;
    engine::Vector3 _navMeshDestination{0.0f};
    engine::Vector3 _navMeshLookRotation{0.0f, 0.0f, 1.0f};
    engine::Vector3 _startVelocity{0.0f};  // [Units: wu/s]
    engine::Vector3 _targetVelocity{0.0f}; // [Units: wu/s]
    float _animationTime = 0.0f;           // [Units: s]
    float _passedTime = 0.0f;              // [Units: s]
    bool _isPushing = false;
    bool _initialized = false;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters
