/*
 * Runs the bridge strike as a two-step sequence guarded by one-way flags. Initialize checks the
 * scene references, puts the bridge in its whole state and listens to the trigger; the hero's
 * entry then starts the dragon, view and sound and schedules DestroyBridge. DestroyBridge does the
 * impact in a fixed order, with DisableCharactersOnBridge clearing the bridge and raising
 * BridgeDestroyed before the bridge parts are swapped. The hero remembered at entry is what the
 * impact uses to tell him from the other characters. Construct has to come before the strike,
 * since it supplies the camera and audio services.
 */
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/characters/Visuals/PlayerVisualData.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Cutscenes/BridgeFlyingPartsAnimation.h"

#include <span>

namespace Quorvane::Level::Cutscenes
{

namespace
{
constexpr const char* ComponentName = "DragonHitBridgeCutscene";
// Passed by name to SetTrigger, so they have to match the trigger parameters set up in the two
// animators.
constexpr const char* DragonFlyHitTrigger = "Hit";
constexpr const char* DragonBodyFlyIdleTrigger = "FlyIdle";
} // namespace

void DragonHitBridgeCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                        VFX::IInstancedParticlesPlayer* particlesPlayer,
                                        Audio::IAmbientSFXPlayer* ambientSFXPlayer,
                                        Audio::IGlobalAudioPlayer* audioPlayer)
{
    // Later uses of these three references test them first, so a missing service drops its own
    // effect and the rest of the strike still runs. The particle player is not kept here, only
    // passed on.
    _cameraController.Reset(cameraController);
    _ambientSFXPlayer.Reset(ambientSFXPlayer);
    _audioPlayer.Reset(audioPlayer);
    if (BridgeFlyingPartsAnimation* pieces = _flyingPartsAnimation.Get())
        pieces->Construct(particlesPlayer);
}

void DragonHitBridgeCutscene::Initialize()
{
    // These checks come before any state is changed and cover the references that the lines below
    // dereference without a test. The animators, views, sounds and particles are not checked:
    // their absence is tolerated where they are used.
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _trigger");
    if (!_disableCharactersZone)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _disableCharactersZone");
    if (!_bridgePartToDisable)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _bridgePartToDisable");
    if (!_bridgePartToEnable)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _bridgePartToEnable");
    if (!_flyingPartsAnimation)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _flyingPartsAnimation");

    _disableCharactersZone->GetGameObject().SetActive(false);
    _bridgePartToDisable->SetActive(true);
    _bridgePartToEnable->SetActive(false);
    _flyingPartsAnimation->Initialize();
    // A repeated Initialize must not add a second subscription, or one entry would call the
    // handler twice.
    if (!_subscribed)
    {
        _trigger->ItemEntered().Subscribe(this, &DragonHitBridgeCutscene::OnPlayerEntered);
        _subscribed = true;
    }
    _initialized = true;
}

// Starts the strike. The subscription is dropped first, so a later entry no longer reaches this
// method.
void DragonHitBridgeCutscene::OnPlayerEntered(Characters::Player& player)
{
    if (_subscribed)
        if (Triggers::PlayerTrigger* trigger = _trigger.Get())
            trigger->ItemEntered().Unsubscribe(this, &DragonHitBridgeCutscene::OnPlayerEntered);
    _subscribed = false;
    // DestroyBridge also sets this flag, so if the impact was called directly beforehand, the
    // hero's entry starts no dragon and no second delay.
    if (_struck)
        return;
    _struck = true;
    // Kept for the impact, which happens after the delay and has no player argument of its own.
    _player.Reset(&player);

    if (engine::Animator* flight = _dragonFlyAnimator.Get())
        flight->SetTrigger(DragonFlyHitTrigger);
    if (engine::Animator* body = _dragonAnimator.Get())
    {
        body->SetTrigger(DragonBodyFlyIdleTrigger);
        body->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
    }
    // Needs both the camera and the view data; without either, the field of view stays as it is.
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        if (CameraStuff::LocalFOVData* fov = _hitFovData.Get())
            camera->FovChanger().AnimateToFov(*fov);
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlaySound(_dragonSound.Get());
    // With the default of 0.4 the impact follows 0.4 s after the entry. If something else calls
    // DestroyBridge during the wait, this later call returns at its first test.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforePlayShake, [this] { DestroyBridge(); });
}

void DragonHitBridgeCutscene::DestroyBridge()
{
    if (_destroyed)
        return;
    // Set before any effect, so a BridgeDestroyed listener that calls back into this method
    // returns at once instead of repeating the impact.
    _destroyed = true;
    _struck = true;

    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(_shakePower, _shakeDuration);
    // Raises BridgeDestroyed: the hero starts his flight before the bridge changes under him.
    DisableCharactersOnBridge();
    // Switched on only after the overlap query has run; the query takes its box from the zone's
    // size and transform, not from an active collider.
    if (engine::BoxCollider* zone = _disableCharactersZone.Get())
        zone->GetGameObject().SetActive(true);
    if (engine::GameObject* whole = _bridgePartToDisable.Get())
        whole->SetActive(false);
    if (engine::GameObject* broken = _bridgePartToEnable.Get())
        broken->SetActive(true);
    if (BridgeFlyingPartsAnimation* pieces = _flyingPartsAnimation.Get())
        pieces->StartFlyAnimation();
    if (Audio::IAmbientSFXPlayer* ambience = _ambientSFXPlayer.Get())
        ambience->ChangeMainAmbianceTheme(Audio::AmbientSoundType::Rain);
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlaySound(_explosionSound.Get());
    // Empty entries in the list are skipped, so one missing system does not stop the others.
    for (const engine::Ref<engine::ParticleSystem>& particles : _particles)
        if (engine::ParticleSystem* system = particles.Get())
            system->Play();
}

// Switches off the other characters found in the zone, gives the hero his new look and view, then
// raises BridgeDestroyed. Without a zone the first part is skipped and the rest still happens.
void DragonHitBridgeCutscene::DisableCharactersOnBridge()
{
    Characters::Player* hero = _player.Get();
    if (engine::BoxCollider* zone = _disableCharactersZone.Get())
    {
        const engine::Transform& volume = zone->GetTransform();
        // The query takes half extents, hence the factor: a zone of size 4 x 2 x 10 is passed as 2
        // x 1 x 5. The return value says how many slots at the front of the array were filled.
        const int found = engine::Physics::OverlapBox(volume.Position(), zone->Size() * 0.5f,
                                                      std::span<engine::Collider*>(_hitedColliders), volume.Rotation(),
                                                      Helpers::Layers::Character());
        for (int i = 0; i < found; ++i)
        {
            engine::Collider* collider = _hitedColliders[static_cast<std::size_t>(i)];
            // Each slot is emptied as it is read, so no collider pointer from this impact stays in
            // the member array.
            _hitedColliders[static_cast<std::size_t>(i)] = nullptr;
            if (!collider)
                continue;
            engine::GameObject& owner = collider->GetGameObject();
            // The character is looked up on the collider's own object, so a collider without that
            // component beside it is ignored. Two colliders on one object merely switch it off
            // twice.
            auto* character = owner.GetComponent<Characters::Character>();
            if (character && character != hero)
                owner.SetActive(false);
        }
    }
    if (hero)
    {
        // The look changes only if the hero, his visual and the new look are all present.
        if (Characters::Visual::CharacterPlayerVisual* visual = hero->PlayerVisual())
            if (Characters::Visual::PlayerVisualData* look = _newPlayerVisual.Get())
                visual->SetVisualMeshData(*look);
    }
    // Takes over from the view started at the hero's entry.
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        if (CameraStuff::LocalFOVData* fov = _playerFlyFov.Get())
            camera->FovChanger().AnimateToFov(*fov);
    // Raised last here, when the characters are already off and the hero's look is set, but while
    // DestroyBridge still has the bridge swap, pieces and explosion ahead of it.
    BridgeDestroyed();
}

void DragonHitBridgeCutscene::OnDestroy()
{
    // After the hero's entry the subscription is already gone, so there is nothing to undo.
    // Otherwise it must be removed, as the trigger would keep calling a destroyed object.
    if (!_subscribed)
        return;
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &DragonHitBridgeCutscene::OnPlayerEntered);
    _subscribed = false;
}

void DragonHitBridgeCutscene::Reflect(engine::FieldVisitor& visitor)
{
    // The base class's fields are visited first. The references given by Construct, the remembered
    // hero and the state flags are run-time state and are left out.
    engine::Component::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_disableCharactersZone", _disableCharactersZone);
    visitor("_bridgePartToDisable", _bridgePartToDisable);
    visitor("_bridgePartToEnable", _bridgePartToEnable);
    visitor("_hitFovData", _hitFovData);
    visitor("_playerFlyFov", _playerFlyFov);
    visitor("_newPlayerVisual", _newPlayerVisual);
    visitor("_flyingPartsAnimation", _flyingPartsAnimation);
    visitor("_dragonFlyAnimator", _dragonFlyAnimator);
    visitor("_dragonAnimator", _dragonAnimator);
    visitor("_delayBeforePlayShake", _delayBeforePlayShake);
    visitor("_dragonSound", _dragonSound);
    visitor("_explosionSound", _explosionSound);
    visitor("_shakePower", _shakePower);
    visitor("_shakeDuration", _shakeDuration);
    visitor("_particles", _particles);
}

} // namespace Quorvane::Level::Cutscenes
