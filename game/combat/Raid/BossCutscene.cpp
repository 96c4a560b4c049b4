#include "game/combat/Raid/BossCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Raid/FakeBoss.h"
#include "game/combat/Raid/PushCharactersAwayZone.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Environment::Raid
{

void BossCutscene::Construct(Characters::Character& boss, UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                             CameraStuff::ICameraController* cameraController,
                             Audio::IGlobalAudioPlayer* globalAudioPlayer)
{
    if (!_fakeBoss)
        Helpers::ThrowMisconfigured(*this, "BossCutscene", "has no _fakeBoss");
    _boss.Reset(&boss);
    _speechBubbleCreator.Reset(speechBubbleCreator);
    _cameraController.Reset(cameraController);
    _audioPlayer.Reset(globalAudioPlayer);
    _fakeBoss->Construct(boss);
}

void BossCutscene::Initialize()
{
    // A second call returns at once, so the handlers below are subscribed only once.
    if (_initialized)
        return;
    if (!_boss || !_fakeBoss)
        Helpers::ThrowMisconfigured(*this, "BossCutscene", "was not constructed with the boss, or has no _fakeBoss");
    if (!_pushZone)
        Helpers::ThrowMisconfigured(*this, "BossCutscene", "has no _pushZone");
    // Set after the checks: if one of them throws, StartCutScene stays inert and OnDestroy has
    // nothing to undo.
    _initialized = true;
    _fakeBoss->Initialize();
    // OnFakeBossAnimationEnded undoes these two steps in reverse order: object active first, then
    // logic on.
    _boss->DisableLogic();
    _boss->GetGameObject().SetActive(false);
    _boss->Health().Died().Subscribe(this, &BossCutscene::OnBossDied);
    _fakeBoss->AnimationEnded.Subscribe(this, &BossCutscene::OnFakeBossAnimationEnded);
}

void BossCutscene::StartCutScene()
{
    // A call before Initialize is ignored without setting the started flag, so a later call can
    // still start the scene.
    if (!_initialized || _cutSceneStarted)
        return;
    _cutSceneStarted = true;
    if (_cameraController)
        if (const engine::Ref<CameraStuff::LocalFOVData>& sprint =
                _cameraController->GlobalFieldOfViewData().SprintFOV())
            _cameraController->FovChanger().AnimateToFov(*sprint);
    if (_speechBubbleCreator && _bossDialog)
        _speechBubbleCreator->CreateSpeechBubble(*_bossDialog, *_fakeBoss);
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeJump,
                                          [this]
                                          {
                                              if (_fakeBoss)
                                                  _fakeBoss->JumpToRealBoss();
                                          });
}

void BossCutscene::OnFakeBossAnimationEnded(FakeBoss& fakeBoss)
{
    fakeBoss.GetGameObject().SetActive(false);
    AnimateToDefaultFov();
    if (_cameraController)
        _cameraController->Shake().StartShake(_shakeScreenPower, _shakeScreenDuration);
    // Taken from the real boss, who has his place in the arena even while inactive; particles,
    // push zone and shock wave all share this point.
    const engine::Vector3 landing = _boss->Transform().Position();
    if (_groundImpactParticles)
    {
        _groundImpactParticles->GetTransform().SetPosition(landing);
        _groundImpactParticles->Play();
    }
    if (_audioPlayer && _landSound)
        _audioPlayer->PlaySound(_landSound.Get());
    // The boss stands on the spot by now (his stand-in showed him at its landing): the shock wave is his and
    // must not move him.
    _pushZone->GetTransform().SetPosition(landing);
    _pushZone->PushAllCharacters(landing, _boss.Get());
    // Comes after the push, so the boss's logic is switched on only once the shock wave has been
    // sent out.
    _boss->GetGameObject().SetActive(true);
    _boss->EnableLogic();
}

void BossCutscene::OnBossDied(Combat::Health::IDamageable&)
{
    // The landing has already asked for the default view; asking again also covers a death that
    // comes before the landing.
    AnimateToDefaultFov();
}

void BossCutscene::AnimateToDefaultFov()
{
    if (!_cameraController)
        return;
    // Without a camera or a default view the field of view is left as it is.
    if (const engine::Ref<CameraStuff::LocalFOVData>& fov = _cameraController->GlobalFieldOfViewData().DefaultFOV())
        _cameraController->FovChanger().AnimateToFov(*fov);
}

void BossCutscene::OnDestroy()
{
    if (!_initialized)
        return;
    if (_boss)
        _boss->Health().Died().UnsubscribeAll(this);
    if (_fakeBoss)
        _fakeBoss->AnimationEnded.UnsubscribeAll(this);
}

void BossCutscene::Reflect(engine::FieldVisitor& visitor)
{
    // The boss and the three services are not visited: they come from Construct at run time.
    engine::Component::Reflect(visitor);
    visitor("_fakeBoss", _fakeBoss);
    visitor("_pushZone", _pushZone);
    visitor("_groundImpactParticles", _groundImpactParticles);
    visitor("_bossDialog", _bossDialog);
    visitor("_delayBeforeJump", _delayBeforeJump);
    visitor("_shakeScreenPower", _shakeScreenPower);
    visitor("_shakeScreenDuration", _shakeScreenDuration);
    visitor("_landSound", _landSound);
}

} // namespace Quorvane::Environment::Raid
