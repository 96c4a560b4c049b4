/*
 * Runs the older opening as a short state machine. Construct must hand over the services before
 * Initialize, which either switches the object off or creates the cart, wires the states and the
 * logs step, blocks input and enters the first state. Update drives the current state; its
 * completion event leads through OnStateCompleted to the next state or to CompleteCutScene. That
 * gives control back and makes the logs takeable, while finishing the intro is left to
 * OnLogsPickedUp.
 */
#include "game/level/Intro/IntroCutSceneOld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Intro/OpeningLogs.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <string>

namespace Quorvane::Level::Intro
{

void IntroCutSceneOld::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_takeLogsTarget", _takeLogsTarget);
    visitor("_cartPrefab", _cartPrefab);
    visitor("_guyCutScene", _guyCutScene);
    visitor("_carryCartState", _carryCartState);
    visitor("_waitBeforeDropCartState", _waitBeforeDropCartState);
}

void IntroCutSceneOld::Construct(Characters::Player& player, Characters::IPlayerInput& playerInput,
                                 CameraStuff::ICameraController& cameraController,
                                 UI::Missions::MissionDisplayUI& missionDisplay,
                                 Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                 UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator,
                                 Characters::ICharactersCreator& charactersCreator,
                                 Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression)
{
    _player.Reset(&player);
    _playerInput.Reset(&playerInput);
    _cameraController.Reset(&cameraController);
    _missionDisplay.Reset(&missionDisplay);
    _saveLoadSystem.Reset(&saveLoadSystem);
    _speechBubbleCreator.Reset(&speechBubbleCreator);
    _arrowLevelProgressionVisualization.Reset(&arrowsToLevelProgression);
    _guyCutScene.Construct(speechBubbleCreator, charactersCreator);
}

bool IntroCutSceneOld::IntroFinished() const
{
    return OpeningLogs::IntroFinished(_saveLoadSystem.Get());
}

void IntroCutSceneOld::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "IntroCutSceneOld", std::string("has no ") + field);
}

void IntroCutSceneOld::Initialize()
{
    if (_initialized)
        return;
    // Set before the checks, so a second call does nothing even when the first one ended early.
    _initialized = true;
    if (IntroFinished())
    {
        // This exit comes before any subscription or input block, so OnDestroy has nothing to
        // undo.
        GetGameObject().SetActive(false);
        return;
    }
    RequireField(static_cast<bool>(_takeLogsTarget), "_takeLogsTarget");
    RequireField(static_cast<bool>(_cartPrefab), "_cartPrefab");
    RequireField(_guyCutScene.IsFilled(), "villager in _guyCutScene (template, start and target points)");
    RequireField(static_cast<bool>(_player), "hero: it was not constructed");

    Environment::CarryableCart& cart = engine::Instantiate(*_cartPrefab);
    cart.Initialize();
    _cart.Reset(&cart);

    // The order here is the order of play. The pointers lead to this object's own members, so the
    // list is valid only as long as the component itself.
    _allStates = {&_carryCartState, &_waitBeforeDropCartState};
    for (CutSceneStateBase* state : _allStates)
        state->StateCompleted.Subscribe(this, &IntroCutSceneOld::OnStateCompleted);
    // The first state needs the hero and the cart instance before it is entered below.
    _carryCartState.Setup(*_player, cart);

    if (_missionDisplay)
        _missionDisplay->HideCurrentMissions();
    Level::Progression::GetItemsProgressionTarget& logs = *_takeLogsTarget;
    logs.Completed.Subscribe(this, &IntroCutSceneOld::OnLogsPickedUp);
    _listeningToLogs = true;
    OpeningLogs::LoadOntoCart(logs, cart);

    // The flag pairs the block with one release, as ReleaseInput is called from both
    // CompleteCutScene and OnDestroy.
    if (_playerInput && !_inputBlocked)
    {
        _playerInput->AddInputBlocker(*this);
        _inputBlocked = true;
    }
    _guyCutScene.StartCutScene();

    EnterState(0);
    if (_cameraController)
        _cameraController->TeleportToTargetPosition();
    if (_arrowLevelProgressionVisualization)
        _arrowLevelProgressionVisualization->SetAutoUpdateArrowsWithLevelProgression(false);
}

void IntroCutSceneOld::EnterState(int index)
{
    // Both fields are set before StateEntered, so a state that completes inside that call is
    // already recognised as current by OnStateCompleted.
    _currentStateIndex = index;
    _currentState = _allStates[static_cast<std::size_t>(index)];
    _currentState->StateEntered();
}

void IntroCutSceneOld::Update()
{
    if (_currentState)
        _currentState->StateUpdated(engine::Time::DeltaTime());
}

void IntroCutSceneOld::OnStateCompleted(CutSceneStateBase& state)
{
    // A report from a state that is no longer current is ignored; otherwise a repeated one would
    // skip a step.
    if (&state != _currentState)
        return;
    state.StateExited();
    // With two states, completing index 0 gives 1, which is entered; completing index 1 gives 2,
    // which equals the size, so the scene ends.
    const int next = _currentStateIndex + 1;
    if (next < static_cast<int>(_allStates.size()))
    {
        EnterState(next);
        return;
    }
    // Cleared first, so Update has nothing left to drive and late reports are ignored.
    _currentState = nullptr;
    CompleteCutScene();
}

void IntroCutSceneOld::CompleteCutScene()
{
    if (_arrowLevelProgressionVisualization)
        _arrowLevelProgressionVisualization->SetAutoUpdateArrowsWithLevelProgression(true);
    if (_cart)
        _cart->RemoveOwner();
    ReleaseInput();
    if (_takeLogsTarget)
        _takeLogsTarget->SetTriggerActive(true);
    _guyCutScene.ShowDialog();
    // The logs subscription is not dropped here: the pickup comes after the scene, and OnDestroy
    // is what ends the listening.
    GetGameObject().SetActive(false);
}

void IntroCutSceneOld::OnLogsPickedUp(Level::Progression::ProgressTarget&)
{
    // Listeners of LogsPickedUp are told only after FinishIntro has run.
    OpeningLogs::FinishIntro(_saveLoadSystem.Get(), _missionDisplay.Get());
    LogsPickedUp.Raise();
}

void IntroCutSceneOld::ReleaseInput()
{
    // A second call removes nothing, because the flag is off by then.
    if (_playerInput && _inputBlocked)
        _playerInput->RemoveInputBlocker(*this);
    _inputBlocked = false;
}

void IntroCutSceneOld::OnDestroy()
{
    // The list is still empty when Initialize never ran or stopped before filling it, so the loop
    // then does nothing.
    for (CutSceneStateBase* state : _allStates)
        state->StateCompleted.Unsubscribe(this, &IntroCutSceneOld::OnStateCompleted);
    if (_listeningToLogs && _takeLogsTarget)
        _takeLogsTarget->Completed.Unsubscribe(this, &IntroCutSceneOld::OnLogsPickedUp);
    _listeningToLogs = false;
    ReleaseInput();
}

} // namespace Quorvane::Level::Intro
