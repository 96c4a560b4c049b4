/*
 * Walks from the scene's main canvas to its world-map screen and on to one of two raid windows.
 * Both public lookups share MapScreen for the first part and hand back references, so callers need
 * no null checks. Nothing is cached: each call repeats the walk.
 */
#include "game/sdk/Analytics/Triggers/RaidWindows.h"

#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

namespace
{
// The trigger and its type name are passed along only to be named in the error.
UI::Map::GlobalMapUI& MapScreen(const engine::Component& trigger, std::string_view triggerType)
{
    UI::MainCanvas* canvas = LevelServices::GetService<UI::MainCanvas>();
    // A missing canvas becomes a null screen, so that case and a canvas without a map screen end
    // in the same error below.
    UI::Map::GlobalMapUI* mapScreen = canvas ? canvas->GlobalMapUI() : nullptr;
    if (!mapScreen)
        Helpers::ThrowMisconfigured(trigger, triggerType, "finds no world-map screen on the scene's main canvas");
    return *mapScreen;
}
} // namespace

UI::Map::RaidSetupDisplay& RaidWindows::SetupDisplay(const engine::Component& trigger, std::string_view triggerType)
{
    // A missing canvas or screen has already been reported inside MapScreen, so a null here means
    // that the window itself is absent.
    UI::Map::RaidSetupDisplay* display = MapScreen(trigger, triggerType).RaidSetupDisplay();
    if (!display)
        Helpers::ThrowMisconfigured(trigger, triggerType, "finds no raid setup window on the world-map screen");
    return *display;
}

UI::Map::RaidSelection::RaidSelectionDisplay& RaidWindows::SelectionDisplay(const engine::Component& trigger,
                                                                            std::string_view triggerType)
{
    UI::Map::RaidSelection::RaidSelectionDisplay* display = MapScreen(trigger, triggerType).RaidSelectionDisplay();
    if (!display)
        Helpers::ThrowMisconfigured(trigger, triggerType, "finds no raid selection window on the world-map screen");
    return *display;
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
