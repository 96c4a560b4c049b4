/*
 * Runs a throw in three upper-body clips: prepare, throw and end. Entering the state shows a
 * ground marker, and UpdateState moves it and turns the body until the prepare time has passed.
 * From then on OnAnimationEnded leads: the end of the throw clip releases the flask, the end of
 * the last clip returns to idle. The landing comes back through a stored callback, possibly after
 * the state has been left. OnInitialized has to run before that, since it fills the services, the
 * owner and the callback.
 */
#include "game/combat/Combat/States/ThrowProjectileState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/combat/CombatStuff/Contracts/IProjectile.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::Combat::States
{

using Characters::CharacterAnimationLayer;
using Environment::IndicationZones::IIndicationZone;
using Environment::IndicationZones::IndicationZoneType;
using Helpers::AnimationsCharacter;

namespace
{
// The hash is worked out on the first call and kept in a function static; the same value starts
// the clip and, for Throw and ThrowEnd, recognises its end.
int ThrowPrepare()
{
    static const int hash = AnimationsCharacter::GetHash("ThrowPrepare");
    return hash;
}
int Throw()
{
    static const int hash = AnimationsCharacter::GetHash("Throw");
    return hash;
}
int ThrowEnd()
{
    static const int hash = AnimationsCharacter::GetHash("ThrowEnd");
    return hash;
}

// A character without an animator skips the clip silently.
void PlayUpperBody(CharacterCombat& combat, int hash, float transitionTimeMultiplier)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCustomAnimation(hash, CharacterAnimationLayer::UpperBody, transitionTimeMultiplier);
}
} // namespace

// The offset is added here, once, so callers pass the raw target: with the default offset (3, 0,
// 5) is stored as (3, 0.1, 5).
void ThrowProjectileState::SetTargetThrowPosition(const engine::Vector3& position)
{
    _targetThrowPosition = position + _targetThrowPositionOffset;
}

void ThrowProjectileState::OnInitialized(CharacterCombat& combat)
{
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _combatStuffCreator.Reset(Core::LevelServices::GetService<Environment::Projectiles::ICombatStuffCreator>());
    // The cast gives null when the combat does not implement the list.
    _ignoreOwnerTargets.Reset(dynamic_cast<ICombatTargetsList*>(&combat));
    _owner.Reset(&combat);
    // Captures the raw this pointer, which is why the destructor has to make a flask in flight
    // forget the callback.
    _projectileLandedAction = [this](const engine::Vector3& position) { OnProjectilesLanded(position); };
}

void ThrowProjectileState::OnStateEntered(CharacterCombat& combat)
{
    // The same state object is entered again for later throws, so the flag, the clock and the old
    // marker are cleared first.
    _projectileThrew = false;
    _passedTime = 0.0f;
    _indicationZone.Reset();
    // The marker is asked to last longer than the preparation: 1 + 3 = 4 seconds with the
    // defaults. It has the radius of the later damage zone, so it shows the area that will be
    // hurt.
    if (Environment::Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get())
        _indicationZone.Reset(creator->ShowIndicationZone(IndicationZoneType::Circle, _targetThrowPosition,
                                                          engine::Quat::Identity, _additionalTime + _prepareTime,
                                                          _damageZoneRadius));
    PlayUpperBody(combat, ThrowPrepare(), 1.0f);
}

void ThrowProjectileState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    // Once the throw clip has started, the marker and the facing are no longer updated.
    if (_projectileThrew)
        return;
    // The step is scaled by the frame time: at 7 wu/s a frame of 0.02 s moves the marker at most
    // 0.14 wu.
    if (IIndicationZone* zone = _indicationZone.Get())
        zone->SetPosition(
            engine::Vec::MoveTowards(zone->Position(), _targetThrowPosition, _indicationZoneMoveSpeed * deltaTime));
    if (Characters::Character* character = combat.Character())
        if (Characters::CharacterMovementBase* movement = character->Movement())
            movement->SetTargetLookAt(_targetThrowPosition);
    _passedTime += deltaTime;
    // The comparison is strict, so a clock standing at exactly the prepare time waits one more
    // frame.
    if (_passedTime > _prepareTime)
    {
        // Set along with the clip, or every following frame would restart it.
        _projectileThrew = true;
        PlayUpperBody(combat, Throw(), 1.0f);
    }
}

void ThrowProjectileState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    // The end of the prepare clip matches neither branch, as the timer and not the clip length
    // decides when to throw.
    if (animationHash == Throw())
        PerformThrow(combat);
    else if (animationHash == ThrowEnd())
        combat.SetState(combat.IdleState());
}

void ThrowProjectileState::PerformThrow(CharacterCombat& combat)
{
    // Started before the hand is checked, because the end of this clip is what leads back to idle,
    // even when there is no flask to throw.
    PlayUpperBody(combat, ThrowEnd(), 0.0f);
    Weapons::WeaponInstrument* flask = combat.HandWeapon();
    if (!flask)
        return;
    engine::Transform& transform = flask->GetTransform();
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->TryPlaySoundIfVisible(_throwProjectileSound.Get(), transform.Position());
    // A kind without a pool was logged by the creator; the boss only swings.
    if (Environment::Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get())
        _flaskInFlight.Reset(creator->LaunchProjectile(_projectileType, transform.Position(), transform.Rotation(),
                                                       _targetThrowPosition, engine::Random::RotationUniform(),
                                                       transform.LossyScale(), _projectileLandedAction));
    // Shrinks the flask in the hand after the launch, which reads the full scale from this same
    // transform; the other order would send off a tiny projectile.
    transform.SetLocalScale(_startFlaskScale);
    // With the defaults growth begins 0.5 s after the release and is complete at 1.5 s.
    engine::Tweens::Scale(transform, _targetFlaskScale, _scaleTime)
        .SetDelay(_delayBeforeScale)
        .SetEase(engine::Ease::InOutCubic)
        .SetTarget(flask->GetGameObject());
}

// The members that assignment leaves out keep their in-class defaults, so a copy needs its own
// OnInitialized before use.
ThrowProjectileState::ThrowProjectileState(const ThrowProjectileState& other) : CombatBaseState(other)
{
    *this = other;
}

// Copies the designer's tuning only: the callback, the owner and a flight belong to the state they were made for.
ThrowProjectileState& ThrowProjectileState::operator=(const ThrowProjectileState& other)
{
    if (this == &other)
        return *this;
    CombatBaseState::operator=(other);
    // A new tuning field has to be added both here and in Reflect; the two lists hold the same
    // fields.
    _throwProjectileSound = other._throwProjectileSound;
    _projectileHitSound = other._projectileHitSound;
    _prepareTime = other._prepareTime;
    _additionalTime = other._additionalTime;
    _projectileType = other._projectileType;
    _damageZoneType = other._damageZoneType;
    _damageZoneRadius = other._damageZoneRadius;
    _damageZoneWorkTime = other._damageZoneWorkTime;
    _startFlaskScale = other._startFlaskScale;
    _targetFlaskScale = other._targetFlaskScale;
    _delayBeforeScale = other._delayBeforeScale;
    _scaleTime = other._scaleTime;
    _targetThrowPositionOffset = other._targetThrowPositionOffset;
    _indicationZoneMoveSpeed = other._indicationZoneMoveSpeed;
    return *this;
}

ThrowProjectileState::~ThrowProjectileState()
{
    if (Environment::Projectiles::IProjectile* flask = _flaskInFlight.Get())
        flask->ForgetLandedCallback();
}

// The flight is over, so its reference goes first. Sound and damage zone follow only while the
// owner still exists.
void ThrowProjectileState::OnProjectilesLanded(const engine::Vector3& position)
{
    _flaskInFlight.Reset();
    if (!_owner)
        return;
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->TryPlaySoundIfVisible(_projectileHitSound.Get(), position);
    // The owner's ignore list goes along, which is how the thrower is spared by its own zone.
    if (Environment::Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get())
        creator->CreateDamageZone(_damageZoneType, position, _damageZoneRadius, _damageZoneWorkTime,
                                  _ignoreOwnerTargets);
}

// Only the marker ends with the state. A flask in flight keeps its callback and can still leave a
// damage zone after the boss has gone idle.
void ThrowProjectileState::OnStateExited(CharacterCombat&)
{
    if (IIndicationZone* zone = _indicationZone.Get())
        zone->Hide();
    _indicationZone.Reset();
}

void ThrowProjectileState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_throwProjectileSound", _throwProjectileSound);
    visitor("_projectileHitSound", _projectileHitSound);
    visitor("_prepareTime", _prepareTime);
    visitor("_additionalTime", _additionalTime);
    visitor("_projectileType", _projectileType);
    visitor("_damageZoneType", _damageZoneType);
    visitor("_damageZoneRadius", _damageZoneRadius);
    visitor("_damageZoneWorkTime", _damageZoneWorkTime);
    visitor("_startFlaskScale", _startFlaskScale);
    visitor("_targetFlaskScale", _targetFlaskScale);
    visitor("_delayBeforeScale", _delayBeforeScale);
    visitor("_scaleTime", _scaleTime);
    visitor("_targetThrowPositionOffset", _targetThrowPositionOffset);
    visitor("_indicationZoneMoveSpeed", _indicationZoneMoveSpeed);
}

} // namespace Quorvane::Combat::States
