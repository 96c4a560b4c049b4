/*
 * Runs the breath as a chain of phases moved on by two different means. The drink and the burning
 * are timed in UpdateState, while the opening and closing clips last until OnAnimationEnded
 * reports them. Only the burning phase advances the damage timer, whose handler rearms it and
 * strikes through the fighter's close attack performer. The target point is set from outside; the
 * state just keeps turning toward it. Leaving the state in any phase turns the sound, particles
 * and ground zone off.
 */
#include "game/combat/Combat/States/MouthFireState.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/core/Audio/DynamicAudioSources/FadingAudioSource.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Combat::States
{

using Characters::CharacterAnimationLayer;
using Helpers::AnimationsCharacter;

namespace
{
int DrinkStart()
{
    static const int hash = AnimationsCharacter::GetHash("DrinkStart");
    return hash;
}
int MouthFireStart()
{
    static const int hash = AnimationsCharacter::GetHash("MouthFireStart");
    return hash;
}
int MouthFireEnd()
{
    static const int hash = AnimationsCharacter::GetHash("MouthFireEnd");
    return hash;
}

void PlayUpperBody(CharacterCombat& combat, int hash, float transitionTimeMultiplier = 1.0f)
{
    if (Characters::Animations::CharacterAnimator* animator = combat.GetCharacterAnimator())
        animator->PlayCustomAnimation(hash, CharacterAnimationLayer::UpperBody, transitionTimeMultiplier);
}
} // namespace

void MouthFireState::OnInitialized(CharacterCombat& combat)
{
    // The zone is used without a null check further down, so this has to come first; the sound
    // source and the particles are optional.
    if (!_indicationZone)
        Helpers::ThrowMisconfigured(combat, "CharacterCombatAlchemist", "has no _mouthFireState._indicationZone");
    _damageTimer.Timer().SetTimeLeft(_delayBetweenDamage);
    // The timer is a member, so the captured pointer does not outlive the state; a repeated
    // Initialize keeps the first handler and does not double the hits.
    _damageTimer.SetFinishedHandler([this] { OnDamageTimerFinished(); });
    if (Audio::DynamicAudioSources::FadingAudioSource* source = _fireAudioSource.Get())
    {
        source->Initialize();
        source->ChangeSoundImmediately(_fireSound.Get());
        source->JumpToZeroVolume();
    }
    _indicationZone->Initialize();
    if (engine::ParticleSystem* particles = _fireParticles.Get())
    {
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Clear();
    }
}

// Restarts the phase clock. Phases that end with a clip are given length 0, which is not read, as
// UpdateState returns before comparing it.
void MouthFireState::EnterPhase(MouthAttackState phase, float length)
{
    _currentState = phase;
    _targetTime = length;
    _passedTime = 0.0f;
}

void MouthFireState::OnStateEntered(CharacterCombat& combat)
{
    EnterPhase(MouthAttackState::Prepare, _delayBeforeFire);
    _rotatePassedTime = 0.0f;
    PlayUpperBody(combat, DrinkStart());
    if (Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get())
    {
        // By default 1 + 2 = 3 s, so the zone's charge time runs 1 s past the end of the drink
        // phase.
        zone->SetChargeTime(_additionalIndicationZoneDelay + _delayBeforeFire);
        zone->Show();
    }
}

void MouthFireState::UpdateState(CharacterCombat& combat, float deltaTime)
{
    _rotatePassedTime += deltaTime;
    // The turn has its own clock, which runs on across phases; with the defaults it ends along
    // with the 2 s drink. The point is passed again each frame, so a target changed meanwhile is
    // followed.
    if (_rotatePassedTime < _rotateToTargetTime)
        if (Characters::Character* character = combat.Character())
            if (Characters::CharacterMovementBase* movement = character->Movement())
                movement->SetTargetLookAt(_targetToFireAt);
    if (_currentState == MouthAttackState::DelayBeforeAttack || _currentState == MouthAttackState::Idle)
        return;
    _passedTime += deltaTime;
    // Damage ticks before the end of the phase is checked, so a hit due in the last frame can
    // still land.
    if (_currentState == MouthAttackState::Attacking)
        _damageTimer.Timer().Update(deltaTime);
    // The damage may have ended the fight (and so the state) meanwhile.
    if (!StateIsActive() || _passedTime < _targetTime)
        return;
    if (_currentState == MouthAttackState::Attacking)
    {
        SwitchEffectsOff();
        PlayUpperBody(combat, MouthFireEnd());
        // This is the breath's own Idle phase, waiting for the closing clip; the fighter's idle
        // state comes after it.
        EnterPhase(MouthAttackState::Idle, 0.0f);
    }
    else if (_currentState == MouthAttackState::Prepare)
    {
        PlayUpperBody(combat, MouthFireStart());
        EnterPhase(MouthAttackState::DelayBeforeAttack, 0.0f);
    }
}

void MouthFireState::OnAnimationEnded(CharacterCombat& combat, int animationHash)
{
    if (animationHash == MouthFireStart())
    {
        if (Audio::DynamicAudioSources::FadingAudioSource* source = _fireAudioSource.Get())
            source->ChangeSoundImmediately(_fireSound.Get());
        if (engine::ParticleSystem* particles = _fireParticles.Get())
            particles->Play();
        EnterPhase(MouthAttackState::Attacking, _fireAttackTime);
    }
    else if (animationHash == MouthFireEnd())
    {
        combat.SetState(combat.IdleState());
    }
}

void MouthFireState::OnDamageTimerFinished()
{
    // Rearmed before the hit is dealt, since the hit may end the fight and with it the state. At
    // 0.1 s over 2 s of fire that makes about twenty hits when frames are short.
    _damageTimer.Timer().SetTimeLeft(_delayBetweenDamage);
    CharacterCombat* combat = GetCharacterCombat();
    if (CloseAttackPerformer* performer = combat ? combat->GetCloseAttackPerformer() : nullptr)
        performer->PerformSingleAttack(_attackRange, _attackData);
}

void MouthFireState::SwitchEffectsOff()
{
    if (Audio::DynamicAudioSources::FadingAudioSource* source = _fireAudioSource.Get())
        source->FadeVolumeToZero();
    if (engine::ParticleSystem* particles = _fireParticles.Get())
        particles->Stop();
    if (Environment::IndicationZones::IIndicationZone* zone = _indicationZone.Get())
        zone->Hide();
}

void MouthFireState::OnStateExited(CharacterCombat&)
{
    // Needed when the state is cut short; after a full breath UpdateState has already switched the
    // effects off.
    SwitchEffectsOff();
}

void MouthFireState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_delayBeforeFire", _delayBeforeFire);
    visitor("_fireAttackTime", _fireAttackTime);
    visitor("_additionalIndicationZoneDelay", _additionalIndicationZoneDelay);
    visitor("_rotateToTargetTime", _rotateToTargetTime);
    visitor("_delayBetweenDamage", _delayBetweenDamage);
    visitor("_attackRange", _attackRange);
    visitor("_attackData", _attackData);
    visitor("_indicationZone", _indicationZone);
    visitor("_fireParticles", _fireParticles);
    visitor("_fireAudioSource", _fireAudioSource);
    visitor("_fireSound", _fireSound);
}

} // namespace Quorvane::Combat::States
