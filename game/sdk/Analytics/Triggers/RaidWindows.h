#pragma once

#include <string_view>

namespace engine
{
class Component;
}

namespace Quorvane::UI::Map
{
class RaidSetupDisplay;
namespace RaidSelection
{
class RaidSelectionDisplay;
}
} // namespace Quorvane::UI::Map

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The world-map windows of the current scene that the raid triggers watch, found through its main canvas. A
// scene without them stops the run, naming the trigger that needs them.
class RaidWindows
{
public:
    static UI::Map::RaidSetupDisplay& SetupDisplay(const engine::Component& trigger, std::string_view triggerType);
    static UI::Map::RaidSelection::RaidSelectionDisplay& SelectionDisplay(const engine::Component& trigger,
                                                                          std::string_view triggerType);
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
