/*
 * Turns a count of finished loops into the fill of a progress bar. Initialize adds up the build
 * steps already opened and the endless loop's completed count, then subscribes to whatever can
 * still raise the total. From then on both completion handlers go through AddLoop, which
 * recomputes the fill and animates the bar, while the player trigger only shows or hides it. The
 * handlers use _progressBar unchecked, relying on Initialize having verified it before
 * subscribing.
 */
#include "game/level/FisherHouse/FakeBuildingBoat.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"

namespace Quorvane::Environment::FisherHouse
{

void FakeBuildingBoat::Construct(Level::FisherHouse::EndlessRaidBringItemsFakeTarget& endlessRaidBringItems)
{
    _endlessRaidBringItems.Reset(&endlessRaidBringItems);
}

void FakeBuildingBoat::Initialize()
{
    // A second call would subscribe every handler again and count later loops twice.
    if (_initialized)
        return;
    if (!_progressBar)
        Helpers::ThrowMisconfigured(*this, "FakeBuildingBoat", "has no _progressBar");
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "FakeBuildingBoat", "has no _playerTrigger");
    if (!_endlessRaidBringItems)
        Helpers::ThrowMisconfigured(*this, "FakeBuildingBoat", "was not constructed with its endless loop");
    _initialized = true;
    int loops = 0;
    for (const engine::Ref<SpendZone::OpenTileBySpendZone>& target : _buildTargets)
    {
        SpendZone::OpenTileBySpendZone* step = target.Get();
        if (!step)
            continue;
        // A step is either counted now or subscribed to, never both, so it adds one loop in total.
        if (step->IsOpened())
            ++loops;
        else
            step->Completed.Subscribe(this, &FakeBuildingBoat::OnBuildTargetCompleted);
    }
    Level::FisherHouse::EndlessRaidBringItemsFakeTarget& endless = *_endlessRaidBringItems;
    loops += endless.CompletedLoopsCount();
    // Comes before bar.Initialize, which takes the resulting percentage as its starting fill. With
    // 3 opened steps and 2 completed loops the count is 5.
    SetCompletedLoopsCount(loops);
    UI::World::AnimatedProgressBar& bar = *_progressBar;
    bar.Initialize(_completedPercentage);
    Triggers::PlayerTrigger& trigger = *_playerTrigger;
    trigger.FirstItemEntered().Subscribe(this, &FakeBuildingBoat::OnPlayerEntered);
    trigger.LastItemExited().Subscribe(this, &FakeBuildingBoat::OnPlayerExited);
    endless.LoopCompleted.Subscribe(this, &FakeBuildingBoat::OnLoopCompleted);
    bar.HideImmediate();
}

// Adds a fixed share of what is still missing on each pass. With 0.33 the sum goes 0.33, 0.5511,
// about 0.699, while remaining shrinks to 0.67, 0.4489, about 0.301. A zero or negative count
// skips the loop and gives 0.
float FakeBuildingBoat::GetProgressFromCompletedLoops(int completedLoops) const
{
    float sum = 0.0f;
    float remaining = 1.0f;
    for (int loop = 0; loop < completedLoops; ++loop)
    {
        const float add = remaining * _addToProgressPerLoop;
        // Once a loop adds nothing the later ones add nothing either: a long-played loop costs no more.
        if (sum + add == sum)
            break;
        sum += add;
        remaining -= add;
    }
    return sum;
}

// The only place that writes the count and the percentage, which keeps the two in step.
void FakeBuildingBoat::SetCompletedLoopsCount(int completedLoops)
{
    _completedLoopsCount = completedLoops;
    _completedPercentage = GetProgressFromCompletedLoops(completedLoops);
}

// Recomputes the fill from the new count instead of adding to the old fill, so the result equals
// what Initialize would rebuild for the same count.
void FakeBuildingBoat::AddLoop()
{
    SetCompletedLoopsCount(_completedLoopsCount + 1);
    UI::World::AnimatedProgressBar& bar = *_progressBar;
    bar.AnimateToFill(_completedPercentage);
    bar.Show();
}

void FakeBuildingBoat::OnBuildTargetCompleted(Level::Progression::ProgressTarget& target)
{
    // Dropped after the first completion so that one step cannot add a second loop.
    target.Completed.Unsubscribe(this, &FakeBuildingBoat::OnBuildTargetCompleted);
    AddLoop();
}

// The event's own number is ignored: _completedLoopsCount also includes build steps, so it cannot
// simply be replaced by the endless loop's count.
void FakeBuildingBoat::OnLoopCompleted(int)
{
    AddLoop();
}

void FakeBuildingBoat::OnPlayerEntered(Characters::Player&)
{
    // At a fill of 0 the bar stays hidden even while the player is inside the trigger; the first
    // AddLoop shows it.
    if (ShouldShowUI())
        _progressBar->Show();
}

void FakeBuildingBoat::OnPlayerExited(Characters::Player&)
{
    if (ShouldShowUI())
        _progressBar->Hide();
}

void FakeBuildingBoat::OnDestroy()
{
    // Steps that were never subscribed to, or have already completed, are included, so no record
    // of the remaining subscriptions is needed.
    for (const engine::Ref<SpendZone::OpenTileBySpendZone>& target : _buildTargets)
        if (SpendZone::OpenTileBySpendZone* step = target.Get())
            step->Completed.UnsubscribeAll(this);
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
    if (Level::FisherHouse::EndlessRaidBringItemsFakeTarget* endless = _endlessRaidBringItems.Get())
        endless->LoopCompleted.UnsubscribeAll(this);
}

void FakeBuildingBoat::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_buildTargets", _buildTargets);
    visitor("_addToProgressPerLoop", _addToProgressPerLoop);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_progressBar", _progressBar);
}

} // namespace Quorvane::Environment::FisherHouse
