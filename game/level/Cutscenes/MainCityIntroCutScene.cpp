/*
 * Drives the opening as a chain of timers and events. Initialize either switches the object off,
 * when the opening is already finished, or prepares the hero, cart, logs and bandit and starts the
 * knocked-out wait. After the hero has got up, progress depends on events: the bandit piece
 * reports the fight and the death, and the logs target reports the pickup, which finishes the
 * intro. Construct must precede Initialize, since the saved state and the hero come from it. Input
 * blocking and subscriptions each have a flag, so that teardown undoes just what was done.
 */
#include "game/level/Cutscenes/MainCityIntroCutScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Intro/BanditCutScene.h"
#include "game/level/Intro/OpeningLogs.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <string>

namespace Quorvane::Level::Cutscenes
{

using Characters::CharacterAnimationLayer;
using Helpers::AnimationsCharacter;

void MainCityIntroCutScene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // The strings are the names the values are visited under, including the spelling of
    // `_getUpAnimationLenght`; changing one would separate the field from data stored under the
    // old name.
    visitor("_playerSpawnPoint", _playerSpawnPoint);
    visitor("_delayBeforeGetUp", _delayBeforeGetUp);
    visitor("_getUpAnimationLenght", _getUpAnimationLenght);
    visitor("_inspectTerritoryMission", _inspectTerritoryMission);
    visitor("_fightBanditMission", _fightBanditMission);
    visitor("_wakeUpPlayerDialog", _wakeUpPlayerDialog);
    visitor("_banditDiedDialog", _banditDiedDialog);
    visitor("_buildCityDialog", _buildCityDialog);
    visitor("_delayBeforeEnableLogs", _delayBeforeEnableLogs);
    visitor("_takeLogsTarget", _takeLogsTarget);
    visitor("_targetWorkerMovePoint", _targetWorkerMovePoint);
    visitor("_cart", _cart);
    visitor("_banditCutscene", _banditCutscene);
}

void MainCityIntroCutScene::Construct(CameraStuff::ICameraController& cameraController,
                                      UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator,
                                      Characters::IPlayerInput& playerInput,
                                      UI::Missions::MissionDisplayUI& missionDisplay,
                                      Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                      Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression,
                                      Quorvane::Progression::LevelProgression& levelProgression)
{
    _cameraController.Reset(&cameraController);
    _speechBubbleCreator.Reset(&speechBubbleCreator);
    _playerInput.Reset(&playerInput);
    // The hero is read once, here, so the player input must already have its main player;
    // Initialize reports an error if it had none and the opening is due.
    _player.Reset(playerInput.MainPlayer());
    _missionDisplay.Reset(&missionDisplay);
    _saveLoadSystem.Reset(&saveLoadSystem);
    _arrowsToLevelProgression.Reset(&arrowsToLevelProgression);
    _levelProgression.Reset(&levelProgression);
    if (Intro::BanditCutScene* bandit = _banditCutscene.Get())
        bandit->Construct(speechBubbleCreator);
}

bool MainCityIntroCutScene::IntroFinished() const
{
    return Intro::OpeningLogs::IntroFinished(_saveLoadSystem.Get());
}

void MainCityIntroCutScene::RequireField(bool present, const char* field) const
{
    // The field text is appended to "has no ", so "_cart" gives "has no _cart". The hero's longer
    // text is worded to fit the same prefix.
    if (!present)
        Helpers::ThrowMisconfigured(*this, "MainCityIntroCutScene", std::string("has no ") + field);
}

void MainCityIntroCutScene::Initialize()
{
    if (_initialized)
        return;
    // Set before the finished test and the checks, so a second call does nothing whichever way the
    // first one went.
    _initialized = true;
    // Tested before the required fields: a city whose opening is over needs none of them and must
    // not fail for their absence.
    if (IntroFinished())
    {
        GetGameObject().SetActive(false);
        return;
    }
    RequireField(static_cast<bool>(_playerSpawnPoint), "_playerSpawnPoint");
    RequireField(static_cast<bool>(_takeLogsTarget), "_takeLogsTarget");
    RequireField(static_cast<bool>(_cart), "_cart");
    RequireField(static_cast<bool>(_banditCutscene), "_banditCutscene");
    RequireField(static_cast<bool>(_player), "hero: its player input has no main player");
    StartOpening();
}

// Sets the whole scene up in one call and leaves only the knocked-out wait running. It
// dereferences the spawn point, hero, logs target, cart and bandit piece without tests, relying on
// the checks in Initialize.
void MainCityIntroCutScene::StartOpening()
{
    Characters::Player& hero = *_player;
    if (Characters::CharacterMovementBase* movement = hero.Movement())
        movement->TeleportTo(_playerSpawnPoint->Position(), _playerSpawnPoint->Forward());
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        // The camera jumps after the hero has been moved, and the view is set without animation,
        // so the opening does not begin with a pan or zoom. GetUp later animates to the default
        // view.
        camera->TeleportToTargetPosition();
        if (CameraStuff::LocalFOVData* fov = camera->GlobalFieldOfViewData().CharacterSelectFOV().Get())
            camera->FovChanger().SetFovImmediate(*fov);
    }
    if (Characters::CharacterAnimator* animator = hero.GetCharacterAnimator())
        animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::KnockedOut, CharacterAnimationLayer::FullBody,
                                                 0.0f);
    if (_playerInput && !_inputBlocked)
    {
        // This object is itself the blocker, and ReleaseInput must pass the same one to lift the
        // block. The flag records that a block is held.
        _playerInput->AddInputBlocker(*this);
        _inputBlocked = true;
    }

    // The logs ride on the cart and stay untakeable until the fight is over.
    Level::Progression::GetItemsProgressionTarget& logs = *_takeLogsTarget;
    logs.Completed.Subscribe(this, &MainCityIntroCutScene::OnLogsPickedUp);
    // Covers the bandit subscriptions made below as well; StopListening removes the three
    // together.
    _listening = true;
    Intro::OpeningLogs::LoadOntoCart(logs, *_cart);

    if (_missionDisplay)
        _missionDisplay->HideCurrentMissions();

    Intro::BanditCutScene& bandit = *_banditCutscene;
    bandit.Initialize();
    bandit.FightStarted.Subscribe(this, &MainCityIntroCutScene::OnFightStarted);
    bandit.BanditDied.Subscribe(this, &MainCityIntroCutScene::OnBanditDied);

    _cart->Initialize();
    _cart->RemoveOwner();

    // Automatic arrows stay off through the fight, while this class chooses the path itself;
    // OnBanditDied turns them on again.
    if (_arrowsToLevelProgression)
        _arrowsToLevelProgression->SetAutoUpdateArrowsWithLevelProgression(false);

    // An object that is not active in the hierarchy only notes the wait, and Start begins it.
    if (GetGameObject().ActiveInHierarchy())
        WaitAndGetUp();
    else
        _getUpPending = true;
}

void MainCityIntroCutScene::Start()
{
    // Not pending means that the wait was already begun by StartOpening or that no opening is due,
    // so a second get-up is never scheduled from here.
    if (!_getUpPending)
        return;
    _getUpPending = false;
    WaitAndGetUp();
}

void MainCityIntroCutScene::WaitAndGetUp()
{
    // With the defaults the hero gets up after 2 s and input returns 1 s later, 3 s after this
    // call.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeGetUp, [this] { GetUp(); });
}

// The hero's line, the get-up animation, the return to the default view and the first mission
// begin together. Each is skipped on its own if its object is missing, while the release of input
// is scheduled regardless.
void MainCityIntroCutScene::GetUp()
{
    Say(_wakeUpPlayerDialog.Get(), true);
    if (Characters::Player* hero = _player.Get())
        if (Characters::CharacterAnimator* animator = hero->GetCharacterAnimator())
            animator->PlayCustomAnimation(AnimationsCharacter::GetUp, CharacterAnimationLayer::FullBody, 0.0f);
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        if (CameraStuff::LocalFOVData* fov = camera->GlobalFieldOfViewData().DefaultFOV().Get())
            camera->FovChanger().AnimateToFov(*fov);
    ShowMission(_inspectTerritoryMission.Get(), true);
    // Input is freed by this timer and not by the end of the animation, so the field has to be
    // kept in step with the animation's length.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _getUpAnimationLenght, [this] { ReleaseInput(); });
}

void MainCityIntroCutScene::OnFightStarted()
{
    ShowMission(_fightBanditMission.Get(), false);
    Characters::Character* bandit = _banditCutscene ? _banditCutscene->Bandit() : nullptr;
    Environment::PointingArrows::ArrowPathVisualization* arrows =
        _arrowsToLevelProgression ? _arrowsToLevelProgression->ArrowsPath() : nullptr;
    // Both ends are given as transforms here, whereas the path to the cart takes a fixed position.
    if (arrows && bandit && _player)
        arrows->ShowPath(_player->GetTransform(), bandit->GetTransform(), false);
}

// Turns the player from the fight to the logs: mission, arrow path, the worker's line and then,
// after a delay, the logs themselves.
void MainCityIntroCutScene::OnBanditDied()
{
    // Returns the display to the mission of the progression's current target. Without a
    // progression or a current target the fight mission is not replaced here.
    if (Level::Progression::ProgressTarget* current = _levelProgression ? _levelProgression->CurrentTarget() : nullptr)
        ShowMission(current->Mission(), false);
    Environment::PointingArrows::ArrowPathVisualization* arrows =
        _arrowsToLevelProgression ? _arrowsToLevelProgression->ArrowsPath() : nullptr;
    // The cart's position is read at this moment and passed as a point.
    if (arrows && _player && _cart)
        arrows->ShowPath(_player->GetTransform(), _cart->GetTransform().Position());
    if (_arrowsToLevelProgression)
        _arrowsToLevelProgression->SetAutoUpdateArrowsWithLevelProgression(true);
    Say(_banditDiedDialog.Get(), false);
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeEnableLogs,
                                          [this]
                                          {
                                              // The target is tested again because the delay has
                                              // passed since the death. Until this runs the logs
                                              // cannot be taken, so OnLogsPickedUp comes after it.
                                              if (_takeLogsTarget)
                                                  _takeLogsTarget->SetTriggerActive(true);
                                          });
}

void MainCityIntroCutScene::OnLogsPickedUp(Level::Progression::ProgressTarget&)
{
    Characters::Character* worker = _banditCutscene ? _banditCutscene->Worker() : nullptr;
    // The worker walks off only if he, his movement and the destination exist; the intro is
    // finished either way.
    if (worker && _targetWorkerMovePoint)
        if (Characters::CharacterMovementBase* movement = worker->Movement())
            movement->MoveTo(_targetWorkerMovePoint->Position(), _targetWorkerMovePoint->Forward());
    Say(_buildCityDialog.Get(), false);
    // Comes before LogsPickedUp, so listeners of that event run after the intro has been finished.
    Intro::OpeningLogs::FinishIntro(_saveLoadSystem.Get(), _missionDisplay.Get());
    LogsPickedUp.Raise();
}

void MainCityIntroCutScene::Say(const Dialogs::DialogData* dialog, bool overTheHero)
{
    // Dialogs are optional: without one, or without a bubble creator, the step passes silently.
    if (!dialog || !_speechBubbleCreator)
        return;
    // The flag picks the hero; otherwise the bandit piece's worker speaks. With no bandit piece or
    // no such character there is no speaker and no bubble.
    Characters::Character* speaker = overTheHero       ? static_cast<Characters::Character*>(_player.Get())
                                     : _banditCutscene ? _banditCutscene->Worker()
                                                       : nullptr;
    if (speaker)
        _speechBubbleCreator->CreateSpeechBubble(*dialog, *speaker);
}

void MainCityIntroCutScene::ShowMission(Quorvane::Progression::MissionData* mission, bool skipPreviousMission)
{
    if (_missionDisplay)
        _missionDisplay->ShowMission(mission, skipPreviousMission);
}

// Called by the get-up timer and again on destruction. The flag makes the second call harmless and
// keeps a blocker that was never added from being removed.
void MainCityIntroCutScene::ReleaseInput()
{
    if (_playerInput && _inputBlocked)
        _playerInput->RemoveInputBlocker(*this);
    _inputBlocked = false;
}

void MainCityIntroCutScene::StopListening()
{
    // Nothing was subscribed if the opening had already been finished, so there is nothing to
    // remove.
    if (!_listening)
        return;
    _listening = false;
    if (_takeLogsTarget)
        _takeLogsTarget->Completed.Unsubscribe(this, &MainCityIntroCutScene::OnLogsPickedUp);
    if (_banditCutscene)
    {
        _banditCutscene->FightStarted.Unsubscribe(this, &MainCityIntroCutScene::OnFightStarted);
        _banditCutscene->BanditDied.Unsubscribe(this, &MainCityIntroCutScene::OnBanditDied);
    }
}

void MainCityIntroCutScene::OnDestroy()
{
    // The events must not call a destroyed object, and a scene left while the hero is still down
    // must not leave his input blocked by it.
    StopListening();
    ReleaseInput();
}

} // namespace Quorvane::Level::Cutscenes
