#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine
{
class Button;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBench;
}

namespace Quorvane::UI::CraftBenches
{
class CraftBenchOrderUI;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::FloatingWindows
{

// The floating window over a craft bench: the open-order button, or the running order's item, count and
// timing. It stands so far as the bench drives it: it keeps its state and what it was last asked to show, and
// its open button shows the order window for the bench of the open-menu view.
class CraftBenchOrderDisplay : public engine::Component
{
public:
    enum class State
    {
        Hidden = 0,
        WaitingToOpenMenu = 1,
        Crafting = 2,
    };

    ~CraftBenchOrderDisplay() override;

    // The order window the open button shows (may be absent: the button then does nothing).
    void Construct(CraftBenches::CraftBenchOrderUI* craftBenchOrderUI);
    void Initialize();

    // The open button is shown only in the open-menu view.
    void Hide();
    bool InCraftingMode() const { return _state == State::Crafting; }
    // [Units: s] (whole seconds left of the order), 0..1
    void SetCraftingTiming(int totalCraftTimeLeft, float currentItemPassedTimeNormalized);
    void ShowCraftingWindow(WorldResources::WorldResourceType* resourceType, int itemsToCraftLeft);
    void ShowOpenCraftMenu(WorldJobs::CraftBenches::CraftBench& craftBench);

    State CurrentState() const { return _state; }
    // What the window shows now.
    WorldJobs::CraftBenches::CraftBench* Bench() const { return _bench.Get(); }
    WorldResources::WorldResourceType* ShownResourceType() const { return _resourceType.Get(); }
    int ShownItemsLeft() const { return _itemsLeft; }
    int ShownSecondsLeft() const { return _secondsLeft; }
    float ShownProgress() const { return _progress; }
    int TimingUpdatesCount() const { return _timingUpdates; }
    engine::Button* OpenCraftButton() const { return _openCraftDisplay.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OpenCraftMenu();
    void SetState(State state);
    void ShowOpenButton();

    engine::Ref<engine::Button> _openCraftDisplay;
    engine::Ref<CraftBenches::CraftBenchOrderUI> _craftBenchOrderUI;
    engine::EventToken _openToken;
    State _state = State::Hidden;
    engine::Ref<WorldJobs::CraftBenches::CraftBench> _bench;
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
    int _itemsLeft = 0;
    int _secondsLeft = 0;
    float _progress = 0.0f;
    int _timingUpdates = 0;
};

} // namespace Quorvane::UI::FloatingWindows
