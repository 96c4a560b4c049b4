/*
 * Runs a cut-scene as a matched pair of steps: Play takes the screen, camera and input over, and
 * OnCutsceneEnded hands them back. The two are joined by a timer set to the cut-scene's duration,
 * not by the timeline's own end. In between, the timeline playback reports markers to
 * OnTimelineSignal, which forwards them with the current cut-scene attached. _isPlaying guards the
 * span from start to end, and collaborators that are absent or destroyed are skipped one by one.
 */
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/timeline/Timeline.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/WorldWidgets/Contracts/HealthDisplay.h"

namespace Quorvane::Level::TimelineCutscenes
{

DefaultTimelineCutscenesPlayer::DefaultTimelineCutscenesPlayer()
{
    // Subscribed once for the component's life, as the same playback object serves every
    // cut-scene.
    _playback.SignalReached.Subscribe(this, &DefaultTimelineCutscenesPlayer::OnTimelineSignal);
}

DefaultTimelineCutscenesPlayer::~DefaultTimelineCutscenesPlayer() = default;

void DefaultTimelineCutscenesPlayer::Construct(
    Characters::IPlayerInput& playerInput, CameraStuff::ICameraController& cameraController,
    Characters::LevelCharacters& levelCharacters, UI::MainCanvas& mainCanvas,
    Environment::PointingArrows::ArrowPathVisualization& arrowPathVisualization)
{
    _playerInput = engine::Ref<Characters::IPlayerInput>(playerInput);
    _cameraController = engine::Ref<CameraStuff::ICameraController>(cameraController);
    _levelCharacters = engine::Ref<Characters::LevelCharacters>(levelCharacters);
    _mainCanvas = engine::Ref<UI::MainCanvas>(mainCanvas);
    _arrowPathVisualization = engine::Ref<Environment::PointingArrows::ArrowPathVisualization>(arrowPathVisualization);
}

void DefaultTimelineCutscenesPlayer::Play(const Cutscenes::TimelineCutscene& cutscene,
                                          CutsceneEndedCallback onCutsceneEnded)
{
    if (_isPlaying)
        return;
    // Set before any collaborator is called, so a Play made from within one of these calls or from
    // a CutsceneStarted handler is ignored.
    _isPlaying = true;
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->ActivateCutsceneCamera();
    if (UI::MainCanvas* canvas = _mainCanvas.Get())
    {
        if (UI::Cutscnes::CutsceneCanvasUI* bars = canvas->CutsceneCanvasUI())
            bars->ShowBorders();
        canvas->SetGamePlayCanvasesEnabled(false);
    }
    if (Characters::IPlayerInput* input = _playerInput.Get())
    {
        // This component is the blocker's identity; the end must remove the same one to free the
        // input.
        input->AddInputBlocker(*this);
        input->SetJoystickVisible(false);
    }
    _cutsceneEndedAction = std::move(onCutsceneEnded);
    // Set before the timeline starts, because OnTimelineSignal drops a signal when there is no
    // current cut-scene to report it with.
    _currentCutscene.Reset(&cutscene);
    if (const engine::Timeline* timeline = cutscene.Timeline().Get())
        _playback.Play(*timeline, *GetGameObject().GetScene());
    HideHealthBars();
    if (Environment::PointingArrows::ArrowPathVisualization* arrows = _arrowPathVisualization.Get())
        arrows->HideAllArrows();
    _cutsceneStarted(*this, cutscene);
    // The end is this timer's alone, whatever the sequence does; it dies with this component.
    CoroutineTemplate::WaitAndDoCoroutine(*this, static_cast<float>(cutscene.Duration()),
                                          [this] { OnCutsceneEnded(); });
}

void DefaultTimelineCutscenesPlayer::HideHealthBars()
{
    Characters::LevelCharacters* characters = _levelCharacters.Get();
    if (!characters)
        return;
    const auto all = characters->AllCharacters();
    // Counts down from the last index: with 3 characters it visits 2, 1, 0, and with none the body
    // never runs.
    for (std::size_t i = all.size(); i-- > 0;)
    {
        Characters::Character* character = all[i].Get();
        if (!character || !character->Health().IsAlive())
            continue;
        if (UI::HealthDisplay* bar = character->Health().RegisteredHealthDisplay())
            bar->Hide();
    }
}

void DefaultTimelineCutscenesPlayer::OnTimelineSignal(const std::string& signalName)
{
    if (const Cutscenes::TimelineCutscene* cutscene = _currentCutscene.Get())
        _signalReached(*cutscene, signalName);
}

void DefaultTimelineCutscenesPlayer::OnCutsceneEnded()
{
    // Cleared before the events go out, so a CutsceneEnded handler or the callback can start the
    // next cut-scene and have it accepted.
    _isPlaying = false;
    // A holding or looping timeline would outlive its cut-scene.
    if (_playback.IsPlaying())
        _playback.Stop();
    if (UI::MainCanvas* canvas = _mainCanvas.Get())
    {
        if (UI::Cutscnes::CutsceneCanvasUI* bars = canvas->CutsceneCanvasUI())
            bars->HideBorders();
        canvas->SetGamePlayCanvasesEnabled(true);
    }
    // Fetched ahead of the camera step because the hero to follow comes from the input service;
    // without input or a hero the camera gets no follow target here.
    Characters::IPlayerInput* input = _playerInput.Get();
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        camera->MoveCutsceneCameraToCurrentActive();
        if (Characters::Player* hero = input ? input->MainPlayer() : nullptr)
            if (Characters::CharacterMovementBase* movement = hero->Movement())
                camera->FollowCharacterTarget(*movement, false);
    }
    if (input)
    {
        input->RemoveInputBlocker(*this);
        input->SetJoystickVisible(true);
    }
    if (Environment::PointingArrows::ArrowPathVisualization* arrows = _arrowPathVisualization.Get())
        arrows->EnablePathShowing();
    // Looked up only after everything is handed back, so a cut-scene destroyed during its playing
    // still frees the input and canvases. In that case neither CutsceneEnded nor the callback
    // runs, since both need a live cut-scene to pass.
    const Cutscenes::TimelineCutscene* cutscene = _currentCutscene.Get();
    if (!cutscene)
    {
        engine::Log::Warning("DefaultTimelineCutscenesPlayer '" + GetGameObject().Name() +
                                 "': the cut-scene was destroyed while it played; its end is not reported",
                             this);
        return;
    }
    _cutsceneEnded(*this, *cutscene);
    // A copy: the callback may start the next cut-scene, which replaces the kept one while it runs.
    if (CutsceneEndedCallback callback = _cutsceneEndedAction)
        callback(*cutscene);
}

} // namespace Quorvane::Level::TimelineCutscenes
