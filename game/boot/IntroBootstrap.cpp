/*
 * Wires the intro scene and then drives it through two events. Bootstrap checks its references,
 * fetches the services, constructs the damage guard and the cut-scenes, initializes them and shows
 * the joystick hint. After that the step only reacts: the destroyed bridge starts the hero's
 * flight, and his hitting the water starts the end cut-scene. The default bootstrap must have run
 * before, because the hero and the hint come from it. The subscriptions made at the end of
 * Bootstrap are taken back in OnDestroy.
 */
#include "game/boot/IntroBootstrap.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "game/level/Tutorial/JoystickTutorial.h"

#include <string>

namespace Quorvane::Boot
{

void IntroBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_tutorialJoystickActivationsCount", _tutorialJoystickActivationsCount);
    // The damage guard is held by value, so its settings are visited in place and it needs no
    // check for a missing reference.
    visitor("_disablePlayerDamage", _disablePlayerDamage);
    visitor("_defaultBootstrap", _defaultBootstrap);
    visitor("_combatSceneBootstrap", _combatSceneBootstrap);
    visitor("_dragonHitBridgeCutscene", _dragonHitBridgeCutscene);
    visitor("_playerFlyingCutscene", _playerFlyingCutscene);
    visitor("_capturedCityCutscene", _capturedCityCutscene);
    visitor("_introEnd", _introEnd);
}

// The field text completes the sentence "has no ...", so it can also carry a condition: a count of
// -1 gives "has no _tutorialJoystickActivationsCount of 0 or more". The view is turned into a
// string first because a literal and a string_view cannot be joined with +.
void IntroBootstrap::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "IntroBootstrap", "has no " + std::string(field));
}

void IntroBootstrap::LogStep(std::string_view step, std::string_view object) const
{
    engine::Log::Message("IntroBootstrap " + std::string(step) + ": " + std::string(object), this);
}

void IntroBootstrap::Bootstrap()
{
    // Zero is accepted and goes on to the joystick hint unchanged; only a negative count stops the
    // step.
    RequireField(_tutorialJoystickActivationsCount >= 0, "_tutorialJoystickActivationsCount of 0 or more");
    RequireField(static_cast<bool>(_defaultBootstrap), "_defaultBootstrap");
    RequireField(static_cast<bool>(_combatSceneBootstrap), "_combatSceneBootstrap");
    RequireField(static_cast<bool>(_dragonHitBridgeCutscene), "_dragonHitBridgeCutscene");
    RequireField(static_cast<bool>(_playerFlyingCutscene), "_playerFlyingCutscene");
    RequireField(static_cast<bool>(_capturedCityCutscene), "_capturedCityCutscene");
    RequireField(static_cast<bool>(_introEnd), "_introEnd");

    using Core::ProjectServices;
    _sceneChanger.Reset(ProjectServices::GetService<Core::ISceneChanger>());
    _transitionUI.Reset(ProjectServices::GetService<Core::TransitionUI>());
    _ambientSFXPlayer.Reset(ProjectServices::GetService<Audio::IAmbientSFXPlayer>());
    _audioPlayer.Reset(ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    // Only the scene changer is required, because IntroEnd takes it as a reference. The transition
    // UI and the two audio players are passed on as pointers with no check here.
    RequireField(static_cast<bool>(_sceneChanger), "ISceneChanger among the project services");

    // The default bootstrap can be assigned and still have nothing to give, so the objects it
    // provides are tested apart from the reference itself.
    Characters::Player* player = _defaultBootstrap->Player();
    Tutorial::JoystickTutorial* joystickTutorial = _defaultBootstrap->JoystickTutorial();
    RequireField(player && joystickTutorial, "scene objects: its _defaultBootstrap has not run");
    auto* camera = _defaultBootstrap->MainCameraController();

    LogStep("Construct", "DisableCharacterHealthDamage");
    _disablePlayerDamage.Construct(*player);
    LogStep("Construct", "DragonHitBridgeCutscene");
    _dragonHitBridgeCutscene->Construct(camera, _defaultBootstrap->ParticlesPlayer(), _ambientSFXPlayer.Get(),
                                        _audioPlayer.Get());
    LogStep("Construct", "PlayerFlyingCutscene");
    _playerFlyingCutscene->Construct(camera, _audioPlayer.Get());
    LogStep("Construct", "CapturedCityCutscene");
    _capturedCityCutscene->Construct(camera, _combatSceneBootstrap->CombatStuffCreator(),
                                     _defaultBootstrap->SpeechBubblesCreator(), _audioPlayer.Get());
    LogStep("Construct", "IntroEnd");
    // IntroEnd receives both cut-scenes by reference, and they have their own services by this
    // point.
    _introEnd->Construct(*_sceneChanger, *_playerFlyingCutscene, *_capturedCityCutscene, *player, _transitionUI.Get());

    // Initializing starts only after the last Construct, so no object is initialized while another
    // still waits for its services. The guard on the hero's health goes first, ahead of the
    // cut-scenes.
    LogStep("Initialize", "DisableCharacterHealthDamage");
    _disablePlayerDamage.Initialize();
    LogStep("Initialize", "CapturedCityCutscene");
    _capturedCityCutscene->Initialize();
    LogStep("Initialize", "DragonHitBridgeCutscene");
    _dragonHitBridgeCutscene->Initialize();
    LogStep("Initialize", "PlayerFlyingCutscene");
    _playerFlyingCutscene->Initialize();
    joystickTutorial->Show(_tutorialJoystickActivationsCount);
    joystickTutorial->SetCanShowDragTutorial(true);

    // Subscribing comes last, so the handlers find everything they use already constructed and
    // initialized.
    _dragonHitBridgeCutscene->BridgeDestroyed.Subscribe(this, &IntroBootstrap::OnBridgeDestroyed);
    _playerFlyingCutscene->PlayerHitWater.Subscribe(this, &IntroBootstrap::OnPlayerHitWater);
    _subscribed = true;
}

// The hero is asked for again when the bridge breaks instead of being kept from Bootstrap. Without
// a default bootstrap or a hero the flight is not started, and the water event that would follow
// from it does not come.
void IntroBootstrap::OnBridgeDestroyed()
{
    if (Characters::Player* player = _defaultBootstrap ? _defaultBootstrap->Player() : nullptr)
        _playerFlyingCutscene->StartPlayerFlying(*player);
}

void IntroBootstrap::OnPlayerHitWater()
{
    _introEnd->StartEndCutscene();
}

void IntroBootstrap::OnDestroy()
{
    // The flag is still false when Bootstrap stopped at a failed check or never ran, and then
    // there is nothing to take back.
    if (!_subscribed)
        return;
    // An empty reference is skipped, so one missing cut-scene does not keep the other from being
    // unsubscribed. The object and method must be the same pair that was subscribed.
    if (_dragonHitBridgeCutscene)
        _dragonHitBridgeCutscene->BridgeDestroyed.Unsubscribe(this, &IntroBootstrap::OnBridgeDestroyed);
    if (_playerFlyingCutscene)
        _playerFlyingCutscene->PlayerHitWater.Unsubscribe(this, &IntroBootstrap::OnPlayerHitWater);
    _subscribed = false;
}

} // namespace Quorvane::Boot
