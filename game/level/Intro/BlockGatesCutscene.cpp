#include "game/level/Intro/BlockGatesCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "BlockGatesCutscene";
} // namespace

void BlockGatesCutscene::Start()
{
    if (!_startTrigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _startTrigger");
    if (!_blockCollider)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _blockCollider");
    if (!_startProjectilePoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _startProjectilePoint");
    if (!_targetProjectilePoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _targetProjectilePoint");
    _globalAudioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _combatStuffCreator.Reset(Core::LevelServices::GetService<Environment::Projectiles::ICombatStuffCreator>());
    _cameraController.Reset(Core::LevelServices::GetService<CameraStuff::ICameraController>());
    if (!_globalAudioPlayer || !_combatStuffCreator || !_cameraController)
        Helpers::ThrowMisconfigured(*this, ComponentName,
                                    "found no IGlobalAudioPlayer, ICombatStuffCreator or ICameraController among "
                                    "the services");

    _blockCollider->SetActive(false);
    for (const engine::Ref<engine::ParticleSystem>& particles : _particlesToPlay)
        if (engine::ParticleSystem* system = particles.Get())
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    _startTrigger->ItemEntered().Subscribe(this, &BlockGatesCutscene::OnEntered);
}

void BlockGatesCutscene::OnEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &BlockGatesCutscene::OnEntered);
    if (Audio::IGlobalAudioPlayer* audio = _globalAudioPlayer.Get())
        audio->PlaySound(_startFlySound.Get());
    Environment::Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get();
    if (!creator || !_startProjectilePoint || !_targetProjectilePoint)
        return;
    // The flight may outlast this component: the landing asks for it again.
    engine::Ref<BlockGatesCutscene> self(*this);
    creator->LaunchProjectile(Environment::Projectiles::ProjectileType::Fireball, _startProjectilePoint->Position(),
                              engine::Quat::Identity, _targetProjectilePoint->Position(), engine::Quat::Identity,
                              engine::Vec3::One,
                              [self](const engine::Vector3&)
                              {
                                  if (BlockGatesCutscene* cutscene = self.Get())
                                      cutscene->OnFireballLanded();
                              });
}

void BlockGatesCutscene::OnFireballLanded()
{
    for (const engine::Ref<engine::ParticleSystem>& particles : _particlesToPlay)
        if (engine::ParticleSystem* system = particles.Get())
            system->Play(true);
    if (Audio::IGlobalAudioPlayer* audio = _globalAudioPlayer.Get())
        audio->PlaySound(_hitSound.Get());
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(_cameraShakePower, _shakeTime);
    if (engine::GameObject* blocker = _blockCollider.Get())
        blocker->SetActive(true);
}

void BlockGatesCutscene::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void BlockGatesCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_startTrigger", _startTrigger);
    visitor("_blockCollider", _blockCollider);
    visitor("_particlesToPlay", _particlesToPlay);
    visitor("_startProjectilePoint", _startProjectilePoint);
    visitor("_targetProjectilePoint", _targetProjectilePoint);
    visitor("_startFlySound", _startFlySound);
    visitor("_hitSound", _hitSound);
    visitor("_cameraShakePower", _cameraShakePower);
    visitor("_shakeTime", _shakeTime);
}

} // namespace Quorvane::Level::Intro
