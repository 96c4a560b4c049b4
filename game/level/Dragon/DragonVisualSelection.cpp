#include "game/level/Dragon/DragonVisualSelection.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

namespace Quorvane
{

void DragonVisualSelection::Construct(CameraStuff::ICameraTargetHighlighter& cameraTargetHighlighter,
                                      Characters::Player& player, UI::MainCanvas& mainCanvas,
                                      Dragon::GlobalPlayerDragon& globalPlayerDragon)
{
    _targetHighlighter.Reset(&cameraTargetHighlighter);
    _player.Reset(&player);
    _mainCanvas.Reset(&mainCanvas);
    _globalPlayerDragon.Reset(&globalPlayerDragon);
}

} // namespace Quorvane
