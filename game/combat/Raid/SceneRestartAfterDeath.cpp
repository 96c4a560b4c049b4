/*
 * Turns the hero's death into either a revive offer or a delayed reload of the current scene.
 * Construct supplies the services and Initialize then subscribes to the death event. With revives
 * allowed, the path goes through the revive screen, whose two callbacks lead to RevivePlayer or to
 * the same reload used where no revive is offered. The steps are chained by waits started on this
 * component.
 */
#include "game/combat/Raid/SceneRestartAfterDeath.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/ui/Screens/Contracts/ReviveUI.h"

namespace Quorvane::Raid
{

void SceneRestartAfterDeath::Construct(Characters::Player& player, Core::ISceneChanger& sceneChanger,
                                       UI::ReviveUI* reviveUI, VFX::IInstancedParticlesPlayer* particlesPlayer,
                                       CameraStuff::ICameraController* cameraController)
{
    _player.Reset(&player);
    _sceneChanger.Reset(&sceneChanger);
    _reviveUI.Reset(reviveUI);
    _particlesPlayer.Reset(particlesPlayer);
    _cameraController.Reset(cameraController);
}

void SceneRestartAfterDeath::Initialize()
{
    if (_initialized)
        return;
    if (!_player || !_sceneChanger)
        Helpers::ThrowMisconfigured(*this, "SceneRestartAfterDeath", "was not constructed with the hero");
    // ShowReviveUI dereferences the screen without a check and relies on this test. A scene that
    // offers no revive may leave it null.
    if (_canRevive && !_reviveUI)
        Helpers::ThrowMisconfigured(*this, "SceneRestartAfterDeath",
                                    "offers a revive (_canRevive) but the main canvas has no revive screen");
    _initialized = true;
    // The subscription is kept after a death, which is what lets a revived hero go through the
    // same steps again.
    _player->Health().Died().Subscribe(this, &SceneRestartAfterDeath::OnPlayerDied);
}

void SceneRestartAfterDeath::OnPlayerDied(Combat::Health::IDamageable&)
{
    RestartScene();
}

void SceneRestartAfterDeath::RestartScene()
{
    if (!_canRevive)
    {
        RestartSceneDelayed();
        return;
    }
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeShowRevive, [this] { ShowReviveUI(); });
}

void SceneRestartAfterDeath::RestartSceneDelayed()
{
    // The current scene is looked up when the wait ends, not at the death. If there is none,
    // nothing is loaded.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeRestart,
                                          [this]
                                          {
                                              // Dropped by the scene changer while another load is pending.
                                              if (engine::Ref<Core::SceneData> current = _sceneChanger->CurrentScene())
                                                  _sceneChanger->LoadScene(*current);
                                          });
}

// Exactly one of the two callbacks should continue the chain. With the default delays, an answer
// given 2 seconds after the screen appears revives the hero 1.5 + 2 + 2 = 5.5 seconds after death,
// or starts the reload at 1.5 + 2 + 3 = 6.5 seconds.
void SceneRestartAfterDeath::ShowReviveUI()
{
    _reviveUI->Show([this] { AcceptRevive(); }, [this] { DenyRevive(); }, _reviveTimer);
}

void SceneRestartAfterDeath::AcceptRevive()
{
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeRevive, [this] { RevivePlayer(); });
}

void SceneRestartAfterDeath::DenyRevive()
{
    RestartSceneDelayed();
}

void SceneRestartAfterDeath::RevivePlayer()
{
    Characters::Player& player = *_player;
    // Particles and camera shake are optional; the revive below happens without them. Effects are
    // placed from the hero's transform at this moment, not from where it was when he accepted.
    if (VFX::IInstancedParticlesPlayer* particles = _particlesPlayer.Get())
        for (const VFX::ParticlesTypeWithSize& effect : _particlesToPlay)
            particles->PlayParticles(effect.ParticlesType, effect.TransformData.ToWorldData(player.GetTransform()));
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(_shakeData);
    player.Revive();
}

void SceneRestartAfterDeath::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_canRevive", _canRevive);
    visitor("_delayBeforeShowRevive", _delayBeforeShowRevive);
    visitor("_reviveTimer", _reviveTimer);
    visitor("_delayBeforeRevive", _delayBeforeRevive);
    visitor("_delayBeforeRestart", _delayBeforeRestart);
    visitor("_shakeData", _shakeData);
    visitor("_particlesToPlay", _particlesToPlay);
}

void SceneRestartAfterDeath::OnDestroy()
{
    // Without a completed Initialize there is no subscription to remove, and the hero may already
    // be gone.
    if (Characters::Player* player = _player.Get(); player && _initialized)
        player->Health().Died().UnsubscribeAll(this);
}

} // namespace Quorvane::Raid
