/*
 * Keeps the view state of a craft bench's window and turns presses of its button into an order
 * window. Each view change goes through SetState, which also switches the button's object, so
 * state and button move together. ShowOpenCraftMenu supplies the bench that a later press uses,
 * and Construct supplies the window it opens. Timing and item values are only stored, for the
 * getters.
 */
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"

namespace Quorvane::UI::FloatingWindows
{

CraftBenchOrderDisplay::~CraftBenchOrderDisplay()
{
    // The click handler captures this, so it must leave the button before the display is gone.
    if (engine::Button* open = _openCraftDisplay.Get(); open && _openToken)
        open->onClick.Unsubscribe(_openToken);
}

void CraftBenchOrderDisplay::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_openCraftDisplay", _openCraftDisplay);
}

void CraftBenchOrderDisplay::Construct(CraftBenches::CraftBenchOrderUI* craftBenchOrderUI)
{
    _craftBenchOrderUI.Reset(craftBenchOrderUI);
}

void CraftBenchOrderDisplay::Initialize()
{
    engine::Button* open = _openCraftDisplay.Get();
    // The token marks a finished subscription: a second call stops here, so one press never opens
    // the window twice.
    if (!open || _openToken)
        return;
    ShowOpenButton();
    _openToken = open->onClick.Subscribe([this] { OpenCraftMenu(); });
}

void CraftBenchOrderDisplay::OpenCraftMenu()
{
    CraftBenches::CraftBenchOrderUI* window = _craftBenchOrderUI.Get();
    WorldJobs::CraftBenches::CraftBench* bench = _bench.Get();
    // The bench is kept after the view changes, so the state check is what stops a press during
    // Crafting or Hidden.
    if (!window || !bench || _state != State::WaitingToOpenMenu)
        return;
    WorldJobs::CraftBenches::CraftingItemData* item = bench->ItemToCraftData();
    if (!item)
    {
        engine::Log::Warning("CraftBenchOrderDisplay '" + GetGameObject().Name() + "': bench '" +
                                 bench->GetGameObject().Name() + "' makes no item; no order window",
                             this);
        return;
    }
    window->Show(*item, *bench);
}

void CraftBenchOrderDisplay::SetCraftingTiming(int totalCraftTimeLeft, float currentItemPassedTimeNormalized)
{
    // Stored as given, without clamping or a change of view: 12 and 0.25 read back as 12 seconds
    // left and a quarter done.
    _secondsLeft = totalCraftTimeLeft;
    _progress = currentItemPassedTimeNormalized;
    ++_timingUpdates;
}

void CraftBenchOrderDisplay::ShowCraftingWindow(WorldResources::WorldResourceType* resourceType, int itemsToCraftLeft)
{
    _resourceType = engine::Ref<WorldResources::WorldResourceType>(resourceType);
    _itemsLeft = itemsToCraftLeft;
    SetState(State::Crafting);
}

void CraftBenchOrderDisplay::ShowOpenCraftMenu(WorldJobs::CraftBenches::CraftBench& craftBench)
{
    // The bench is set before the state, so it is already in place when the button appears.
    _bench = engine::Ref<WorldJobs::CraftBenches::CraftBench>(craftBench);
    SetState(State::WaitingToOpenMenu);
}

void CraftBenchOrderDisplay::Hide()
{
    SetState(State::Hidden);
}

void CraftBenchOrderDisplay::ShowOpenButton()
{
    // A button on this window's own object stays: switching it off would switch the window off.
    engine::Button* open = _openCraftDisplay.Get();
    if (open && &open->GetGameObject() != &GetGameObject())
        open->GetGameObject().SetActive(_state == State::WaitingToOpenMenu);
}

void CraftBenchOrderDisplay::SetState(State state)
{
    _state = state;
    ShowOpenButton();
}

} // namespace Quorvane::UI::FloatingWindows
