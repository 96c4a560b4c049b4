#include "game/level/Dragon/DragonEggOpener.h"

#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

namespace Quorvane::Environment::MainCity
{

void DragonEggOpener::Construct(DragonEgg& egg, UI::FloatingWindows::FloatingWindowsCanvas* floatingWindowsCanvas,
                                Dragon::GlobalPlayerDragon& globalPlayerDragon,
                                DragonVisualSelection& dragonVisualSelection)
{
    _dragonEgg.Reset(&egg);
    _floatingWindows.Reset(floatingWindowsCanvas);
    _globalPlayerDragon.Reset(&globalPlayerDragon);
    _visualSelection.Reset(&dragonVisualSelection);
}

} // namespace Quorvane::Environment::MainCity
