#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"

#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::UI::FloatingWindows
{

void CraftBenchOrderDisplay::SetCraftingTiming(int totalCraftTimeLeft, float currentItemPassedTimeNormalized)
{
    _secondsLeft = totalCraftTimeLeft;
    _progress = currentItemPassedTimeNormalized;
    ++_timingUpdates;
}

void CraftBenchOrderDisplay::ShowCraftingWindow(WorldResources::WorldResourceType* resourceType, int itemsToCraftLeft)
{
    _resourceType = engine::Ref<WorldResources::WorldResourceType>(resourceType);
    _itemsLeft = itemsToCraftLeft;
    _state = State::Crafting;
}

void CraftBenchOrderDisplay::ShowOpenCraftMenu(WorldJobs::CraftBenches::CraftBench& craftBench)
{
    _bench = engine::Ref<WorldJobs::CraftBenches::CraftBench>(craftBench);
    _state = State::WaitingToOpenMenu;
}

} // namespace Quorvane::UI::FloatingWindows
