/*
 * Stages what follows the boss's death. SetNewCharacter has to come before Initialize, which
 * fetches the services, hides the blocker and subscribes to the death. The death handler pushes
 * characters away at once and starts three separate waits: two impacts and the placing of the
 * blocker, which pushes a second time.
 */
#include "game/combat/Raid/BossDeathCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Raid/PushCharactersAwayZone.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::Environment::Raid
{

// Visited as a nested record, once for each of the two impacts.
void BossDeathCutscene::DeathImpact::Reflect(engine::FieldVisitor& visitor)
{
    visitor("DelayBeforePlay", DelayBeforePlay);
    visitor("Sound", Sound);
    visitor("ShakePower", ShakePower);
    visitor("ShakeDuration", ShakeDuration);
    visitor("Particles", Particles);
    visitor("LocalPositionOffset", LocalPositionOffset);
}

void BossDeathCutscene::SetNewCharacter(Characters::Character& character)
{
    // Initialize throws without a boss, and ties both the death handler and the push exclusion to
    // the one held at that moment.
    _boss.Reset(&character);
}

void BossDeathCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                  Audio::IGlobalAudioPlayer* globalAudioPlayer)
{
    _cameraController.Reset(cameraController);
    _audioPlayer.Reset(globalAudioPlayer);
}

void BossDeathCutscene::Initialize()
{
    if (_initialized)
        return;
    if (!_boss)
        Helpers::ThrowMisconfigured(*this, "BossDeathCutscene", "was initialised before its boss was set");
    if (!_deadPushZone)
        Helpers::ThrowMisconfigured(*this, "BossDeathCutscene", "has no _deadPushZone");
    // Set only after both checks, so a failed start leaves OnDestroy nothing to unsubscribe.
    _initialized = true;
    Construct(Core::LevelServices::GetServiceOrDefault<CameraStuff::ICameraController>(),
              Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    // Kept off while the boss lives, so it blocks nobody during the fight.
    if (_deadCollider)
        _deadCollider->SetActive(false);
    // Excluding the boss on the zone itself covers both later pushes, which therefore don't name
    // him.
    Characters::Character* const excluded[] = {_boss.Get()};
    _deadPushZone->SetExcludedCharacters(excluded);
    _boss->Health().Died().Subscribe(this, &BossDeathCutscene::OnBossDied);
}

void BossDeathCutscene::OnBossDied(Combat::Health::IDamageable&)
{
    // All waits start together and count from the death, not from each other. Delays of 0.5 s and
    // 2 s play at 0.5 s and 2 s, not at 0.5 s and 2.5 s. The order of the impacts thus follows
    // from their delays, not from their names.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _firstDeathImpact.DelayBeforePlay,
                                          [this] { PlayImpact(_firstDeathImpact); });
    CoroutineTemplate::WaitAndDoCoroutine(*this, _lastDeathImpact.DelayBeforePlay,
                                          [this] { PlayImpact(_lastDeathImpact); });
    // The first push doesn't wait for the impacts or the blocker.
    _deadPushZone->PushAllCharacters(_boss->Transform().Position());
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeActivateCollider, [this] { PlaceCollider(); });
}

void BossDeathCutscene::PlayImpact(const DeathImpact& impact)
{
    if (_cameraController)
        _cameraController->Shake().StartShake(impact.ShakePower, impact.ShakeDuration);
    if (_audioPlayer && impact.Sound)
        _audioPlayer->PlaySound(impact.Sound.Get());
    // Only the particles need the boss, for their position; shake and sound play without him. The
    // point is worked out when the impact plays, so it follows a body that has moved or turned
    // since the death.
    if (impact.Particles && _boss)
    {
        impact.Particles->GetTransform().SetPosition(_boss->TransformPoint(impact.LocalPositionOffset));
        impact.Particles->Play();
    }
}

void BossDeathCutscene::PlaceCollider()
{
    if (!_boss)
        return;
    const engine::Vector3 point = _boss->TransformPoint(_colliderOffset);
    if (_deadCollider)
    {
        // Moved while still inactive, so it never blocks at its old place.
        _deadCollider->GetTransform().SetPosition(point);
        _deadCollider->SetActive(true);
    }
    // Clears the blocker's spot of characters who came back during the wait, 0.4 s by default. It
    // runs even when there is no blocker to place.
    _deadPushZone->PushAllCharacters(point);
}

void BossDeathCutscene::OnDestroy()
{
    // The death is the only subscription, and it is made only by Initialize.
    if (_initialized && _boss)
        _boss->Health().Died().UnsubscribeAll(this);
}

void BossDeathCutscene::Reflect(engine::FieldVisitor& visitor)
{
    // The boss and the services are not visited; SetNewCharacter and Initialize supply them.
    engine::Component::Reflect(visitor);
    visitor("_deadPushZone", _deadPushZone);
    visitor("_deadCollider", _deadCollider);
    visitor("_colliderOffset", _colliderOffset);
    visitor("_delayBeforeActivateCollider", _delayBeforeActivateCollider);
    visitor("_firstDeathImpact", _firstDeathImpact);
    visitor("_lastDeathImpact", _lastDeathImpact);
}

} // namespace Quorvane::Environment::Raid
