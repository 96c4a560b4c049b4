#include "game/level/Dragon/DragonReadyToOpenAnimation.h"

#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"

namespace Quorvane::Level::Dragon
{

void DragonReadyToOpenAnimation::Construct(GlobalPlayerDragon& globalPlayerDragon,
                                           CameraStuff::ICameraTargetHighlighter& targetHighlighter,
                                           DragonEgg& dragonEgg)
{
    _globalPlayerDragon.Reset(&globalPlayerDragon);
    _targetHighlighter.Reset(&targetHighlighter);
    _dragonEgg.Reset(&dragonEgg);
}

} // namespace Quorvane::Level::Dragon
