#include "game/level/Cutscenes/MainCityIntroCutScene.h"

#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Cutscenes
{

void MainCityIntroCutScene::Construct(
    CameraStuff::ICameraController& cameraController, UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator,
    Characters::IPlayerInput& playerInput, Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
    Environment::PointingArrows::ArrowsToLevelProgression& arrowLevelProgressionVisualization,
    Quorvane::Progression::LevelProgression& levelProgression)
{
    _cameraController.Reset(&cameraController);
    _speechBubbleCreator.Reset(&speechBubbleCreator);
    _playerInput.Reset(&playerInput);
    _saveLoadSystem.Reset(&saveLoadSystem);
    _arrowLevelProgressionVisualization.Reset(&arrowLevelProgressionVisualization);
    _levelProgression.Reset(&levelProgression);
}

bool MainCityIntroCutScene::IntroFinished() const
{
    return _saveLoadSystem && _saveLoadSystem->GlobalScope().GetBool("intro_finished", false);
}

} // namespace Quorvane::Level::Cutscenes
