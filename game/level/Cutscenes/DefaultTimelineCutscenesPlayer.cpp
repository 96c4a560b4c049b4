#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"

#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

namespace Quorvane::Level::TimelineCutscenes
{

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

} // namespace Quorvane::Level::TimelineCutscenes
