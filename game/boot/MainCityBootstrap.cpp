/*
 * Wires the main city after the default and combat bootstraps have produced their scene objects.
 * Bootstrap works in stages: check the designer-set references, fetch the project services,
 * collect and check the scene objects, construct the city's own objects, then initialize them. It
 * ends by deciding whether to show a movement hint. When the hint is shown, the step listens for
 * the first cut-scene to hide it, and the listening ends with that cut-scene or with the step's
 * destruction, whichever comes first.
 */
#include "game/boot/MainCityBootstrap.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Raid/SceneRestartAfterDeath.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Arrows/RedirectArrowsToRaid.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonReadyToOpenAnimation.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <string>

namespace Quorvane::Boot
{

// Only the designer-set references are visited. The services, the joystick hint and the cut-scene
// player are found at run time, so they have no entry here.
void MainCityBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_combatSceneBootstrap", _combatSceneBootstrap);
    visitor("_introCutScene", _introCutScene);
    visitor("_restartSceneAfterDeath", _restartSceneAfterDeath);
    visitor("_squadChillUpgradeZone", _squadChillUpgradeZone);
    visitor("_dragonEgg", _dragonEgg);
    visitor("_eggOpener", _eggOpener);
    visitor("_dragonVisualSelection", _dragonVisualSelection);
    visitor("_readyToOpenAnimation", _readyToOpenAnimation);
    visitor("_redirectArrowsToRaid", _redirectArrowsToRaid);
}

void MainCityBootstrap::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "MainCityBootstrap", "has no " + std::string(field));
}

// The line is written before the call it announces, so when a step throws, the last message in the
// log names the object that was being handled.
void MainCityBootstrap::LogStep(std::string_view step, std::string_view object) const
{
    engine::Log::Message("MainCityBootstrap " + std::string(step) + ": " + std::string(object), this);
}

// Each stage relies on the checks of the one before, which is why the later code dereferences
// without testing again. A failed check ends the step before any object is constructed.
void MainCityBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_combatSceneBootstrap), "_combatSceneBootstrap");
    RequireField(static_cast<bool>(_introCutScene), "_introCutScene");
    RequireField(static_cast<bool>(_restartSceneAfterDeath), "_restartSceneAfterDeath");
    RequireField(static_cast<bool>(_squadChillUpgradeZone), "_squadChillUpgradeZone");
    RequireField(static_cast<bool>(_dragonEgg), "_dragonEgg");
    RequireField(static_cast<bool>(_eggOpener), "_eggOpener");
    RequireField(static_cast<bool>(_dragonVisualSelection), "_dragonVisualSelection");
    RequireField(static_cast<bool>(_readyToOpenAnimation), "_readyToOpenAnimation");
    RequireField(static_cast<bool>(_redirectArrowsToRaid), "_redirectArrowsToRaid");

    using Core::ProjectServices;
    // These four services are fetched directly, while others such as the audio and raids players
    // are taken from the default bootstrap further down.
    _saveLoadSystem.Reset(ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    _sceneChanger.Reset(ProjectServices::GetService<Core::ISceneChanger>());
    _globalPlayerSquadData.Reset(ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>());
    _globalPlayerDragon.Reset(ProjectServices::GetService<Dragon::GlobalPlayerDragon>());
    RequireField(static_cast<bool>(_saveLoadSystem), "ISaveLoadSystem among the project services");
    RequireField(static_cast<bool>(_sceneChanger), "ISceneChanger among the project services");
    RequireField(static_cast<bool>(_globalPlayerSquadData), "GlobalPlayerSquadData among the project services");
    RequireField(static_cast<bool>(_globalPlayerDragon), "GlobalPlayerDragon among the project services");

    DefaultSceneBootstrap& scene = *_defaultSceneBootstrap;
    Characters::Player* player = scene.Player();
    auto* camera = scene.MainCameraController();
    auto* joystickInput = scene.JoystickInput();
    auto* speechBubbles = scene.SpeechBubblesCreator();
    auto* arrowsToProgression = scene.ArrowsToLevelProgression();
    auto* arrowPath = scene.ArrowPathVisualization();
    auto* progression = scene.LevelProgression();
    auto* mainCanvas = scene.MainCanvas();
    auto* highlighter = scene.NextTargetHighlighter();
    auto* playerProvider = scene.PlayerProvider();
    auto* audioPlayer = scene.GlobalAudioPlayer();
    auto* raidsPlayer = scene.GlobalGameRaidsPlayer();
    auto* squadCreator = _combatSceneBootstrap->PlayerSquadCreator();
    auto* handWeapons = _combatSceneBootstrap->GameHandWeapons();
    // One test covers all the objects that are later passed as references. The joystick hint and
    // the cut-scene player are included although Bootstrap does not use them itself, because
    // ShowJoystickHintOnFirstScene relies on them. A single null is enough to fail, and the
    // message names both bootstraps since the test does not tell which one it came from.
    RequireField(player && camera && joystickInput && speechBubbles && arrowsToProgression && arrowPath &&
                     progression && mainCanvas && highlighter && playerProvider && audioPlayer && raidsPlayer &&
                     scene.JoystickTutorial() && scene.TimelineCutscenesPlayer() && squadCreator && handWeapons,
                 "scene objects: its _defaultSceneBootstrap and _combatSceneBootstrap have not run");

    // The panel belongs to the canvas, so it can be asked for only after the canvas has passed the
    // test above. It gets a message of its own because its absence points to the canvas setup and
    // not to the order of the steps.
    UI::Missions::MissionDisplayUI* missionPanel = mainCanvas->MissionsDisplay();
    RequireField(missionPanel != nullptr, "mission panel: its main canvas has no _missionsDisplay");

    LogStep("Construct", "MainCityIntroCutScene");
    _introCutScene->Construct(*camera, *speechBubbles, *joystickInput, *missionPanel, *_saveLoadSystem,
                              *arrowsToProgression, *progression);
    LogStep("Construct", "SquadChillUpgradeZoneCreator");
    _squadChillUpgradeZone->Construct(*_globalPlayerSquadData, *squadCreator, *handWeapons, *mainCanvas);
    LogStep("Construct", "DragonEgg");
    _dragonEgg->Construct(*player, *camera, *joystickInput, *audioPlayer, *_saveLoadSystem);
    LogStep("Construct", "SceneRestartAfterDeath");
    // The revive screen and the particles player are handed over as they are returned, with no
    // check in this step. The camera goes as a pointer here, although it was already tested above.
    _restartSceneAfterDeath->Construct(*player, *_sceneChanger, mainCanvas->ReviveScreen(), scene.ParticlesPlayer(),
                                       camera);
    LogStep("Construct", "RedirectArrowsToRaid");
    // The last argument is the same mission panel that was checked before the first Construct.
    _redirectArrowsToRaid->Construct(*raidsPlayer, *playerProvider, *progression, *arrowPath,
                                     mainCanvas->MissionsDisplay());
    LogStep("Construct", "DragonEggOpener");
    // The visual selection given to the opener is constructed only in the next step. At this
    // moment it is a valid object without its services, so the opener's Construct can keep the
    // reference but cannot count on the selection being ready.
    _eggOpener->Construct(*_dragonEgg, mainCanvas->FloatingWindows(), *_globalPlayerDragon, *_dragonVisualSelection);
    LogStep("Construct", "DragonVisualSelection");
    _dragonVisualSelection->Construct(*highlighter, *player, *mainCanvas, *_globalPlayerDragon);
    LogStep("Construct", "DragonReadyToOpenAnimation");
    _readyToOpenAnimation->Construct(*_globalPlayerDragon, *highlighter, *_dragonEgg);

    // The order here differs from the construct order: the restart after death was constructed
    // fourth but is initialized first, and the arrow redirect moves behind the dragon selection.
    // By now every object has its services, so references between them, such as the opener's to
    // the selection, point to constructed objects.
    LogStep("Initialize", "SceneRestartAfterDeath");
    _restartSceneAfterDeath->Initialize();
    LogStep("Initialize", "MainCityIntroCutScene");
    _introCutScene->Initialize();
    LogStep("Initialize", "SquadChillUpgradeZoneCreator");
    _squadChillUpgradeZone->Initialize();
    LogStep("Initialize", "DragonEgg");
    _dragonEgg->Initialize();
    LogStep("Initialize", "DragonEggOpener");
    _eggOpener->Initialize();
    LogStep("Initialize", "DragonVisualSelection");
    _dragonVisualSelection->Initialize();
    LogStep("Initialize", "RedirectArrowsToRaid");
    _redirectArrowsToRaid->Initialize();
    LogStep("Initialize", "DragonReadyToOpenAnimation");
    _readyToOpenAnimation->Initialize();

    // The hint is decided after the intro cut-scene has been initialized, since the answer depends
    // on that object's IntroFinished.
    ShowJoystickHintOnFirstScene();
}

// A player who finished the opening and starts the game here is reminded how to move, until a cut-scene takes
// over. Arriving from another scene, he has just moved there, so no hint.
void MainCityBootstrap::ShowJoystickHintOnFirstScene()
{
    // Either condition leaves before anything is subscribed, so the cut-scene player stays empty
    // and the later clean-up has nothing to do. For example, with the intro finished but a
    // previous scene present, the method returns here.
    if (!_introCutScene->IntroFinished() || _sceneChanger->PreviousScene())
        return;
    _joystickTutorial.Reset(_defaultSceneBootstrap->JoystickTutorial());
    // One touch of the joystick completes this reminder, against the intro's default of four. The
    // pointer needs no test because Bootstrap has already required it.
    _joystickTutorial->Show(1);
    _cutscenesPlayer.Reset(_defaultSceneBootstrap->TimelineCutscenesPlayer());
    // The player is kept in a member because the same event is needed again to unsubscribe.
    _cutscenesPlayer->CutsceneStarted().Subscribe(this, &MainCityBootstrap::OnCutsceneStarted);
}

// Which cut-scene started makes no difference, so both arguments are left unnamed.
void MainCityBootstrap::OnCutsceneStarted(Level::TimelineCutscenes::ITimelineCutscenesPlayer&,
                                          const Level::Cutscenes::TimelineCutscene&)
{
    if (_joystickTutorial)
        _joystickTutorial->HideCompletely();
    // Hiding is needed once, so the first cut-scene also ends the subscription and later ones no
    // longer reach this handler.
    StopWaitingForCutscene();
}

// Called from both the event handler and OnDestroy, so it has to work when nothing is subscribed.
// The player reference doubles as the mark of a live subscription: it is set just before
// subscribing and emptied here.
void MainCityBootstrap::StopWaitingForCutscene()
{
    if (_cutscenesPlayer)
        _cutscenesPlayer->CutsceneStarted().Unsubscribe(this, &MainCityBootstrap::OnCutsceneStarted);
    // Emptying the reference after unsubscribing makes a second call harmless: when a cut-scene
    // has already ended the wait, OnDestroy finds no player and does not unsubscribe twice.
    _cutscenesPlayer.Reset();
}

void MainCityBootstrap::OnDestroy()
{
    // If no cut-scene started while the hint was waiting, the subscription is still live and must
    // not outlast this object.
    StopWaitingForCutscene();
}

} // namespace Quorvane::Boot
