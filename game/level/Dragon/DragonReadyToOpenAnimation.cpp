#include "game/level/Dragon/DragonReadyToOpenAnimation.h"

#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"

namespace Quorvane::Environment::MainCity
{

void DragonReadyToOpenAnimation::Construct(Dragon::GlobalPlayerDragon& globalPlayerDragon,
                                           CameraStuff::ICameraTargetHighlighter& targetHighlighter,
                                           DragonEgg& dragonEgg)
{
    _globalPlayerDragon.Reset(&globalPlayerDragon);
    _targetHighlighter.Reset(&targetHighlighter);
    _dragonEgg.Reset(&dragonEgg);
}

} // namespace Quorvane::Environment::MainCity
