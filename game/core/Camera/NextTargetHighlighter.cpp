#include "game/core/Camera/NextTargetHighlighter.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/CameraController.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace Quorvane::CameraStuff
{

void NextTargetHighlighter::Construct(CameraStuff::CameraController& cameraController,
                                      Progression::LevelProgression& levelProgression, Characters::Player& mainPlayer)
{
    _cameraController = cameraController;
    _levelProgression = levelProgression;
    _mainPlayer = mainPlayer;
}

void NextTargetHighlighter::Initialize() {}

ICameraController& NextTargetHighlighter::CameraController() const
{
    return *_cameraController;
}

void NextTargetHighlighter::RegisterOpener(WorldJobs::Openers::WorldOpener&) {}

void NextTargetHighlighter::ShowTarget(const engine::Vector3&, float, float, engine::Ref<LocalFOVData>) {}

void NextTargetHighlighter::SkipCameraShowing() {}

} // namespace Quorvane::CameraStuff
