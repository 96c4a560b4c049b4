/*
 * Shows the boat's building progress on a bar fed by events. Initialize rebuilds the fill from the
 * steps already opened and subscribes to the rest, to the finishing opener and to the player
 * trigger. Each completed step then adds its share, and the finishing opener's variant fills the
 * remainder and switches the listed objects off. The player's coming and going only shows or hides
 * the bar.
 */
#include "game/level/FisherHouse/BuildingBoat.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"

namespace Quorvane::Environment::FisherHouse
{

void BuildingBoat::Initialize()
{
    if (_initialized)
        return;
    if (!_finishTarget)
        Helpers::ThrowMisconfigured(*this, "BuildingBoat", "has no _finishTarget");
    if (!_progressBar)
        Helpers::ThrowMisconfigured(*this, "BuildingBoat", "has no _progressBar");
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "BuildingBoat", "has no _playerTrigger");
    // Set after the three checks, so a call that threw does not count as initialized, and the
    // handlers may use these references.
    _initialized = true;
    UI::World::AnimatedProgressBar& bar = *_progressBar;
    WorldJobs::Openers::WorldOpener& finish = *_finishTarget;
    // With the boat already finished there is nothing left to wait for, so this path sets the end
    // state and returns without a single subscription.
    if (finish.IsOpened())
    {
        bar.Initialize(FULL_COMPLETED_PERCENTAGE);
        FinishBoat();
        bar.HideImmediate();
        return;
    }
    int opened = 0;
    for (const engine::Ref<SpendZone::OpenTileBySpendZone>& target : _buildTargets)
    {
        SpendZone::OpenTileBySpendZone* step = target.Get();
        if (!step)
            continue;
        // A step is either counted now or listened to, so its share enters the fill once.
        if (step->IsOpened())
            ++opened;
        else
            step->Completed.Subscribe(this, &BuildingBoat::OnBuildTargetCompleted);
    }
    // With three steps a share is 1 / 4, so two opened ones give 0.5; all three give 0.75, and the
    // last quarter is left for the finishing opener.
    _completedPercentage = static_cast<float>(opened) * AddPerBuildTarget();
    bar.Initialize(_completedPercentage);
    Triggers::PlayerTrigger& trigger = *_playerTrigger;
    trigger.FirstItemEntered().Subscribe(this, &BuildingBoat::OnPlayerEntered);
    trigger.LastItemExited().Subscribe(this, &BuildingBoat::OnPlayerExited);
    finish.VisualizedVariant.Subscribe(this, &BuildingBoat::OnFinishVisualizedVariant);
    finish.Completed.Subscribe(this, &BuildingBoat::OnFinishCompleted);
    bar.HideImmediate();
}

bool BuildingBoat::ShouldShowUI() const
{
    const WorldJobs::Openers::WorldOpener* finish = _finishTarget.Get();
    // The bar stays hidden before the first step is opened and again once the finishing opener is
    // opened.
    return _completedPercentage > 0.0f && !(finish && finish->IsOpened());
}

void BuildingBoat::FinishBoat()
{
    _completedPercentage = FULL_COMPLETED_PERCENTAGE;
    for (const engine::Ref<engine::GameObject>& object : _objectsToDisable)
        if (engine::GameObject* found = object.Get())
            found->SetActive(false);
}

void BuildingBoat::OnBuildTargetCompleted(Level::Progression::ProgressTarget& target)
{
    // One step adds one share, even if it should report its completion again.
    target.Completed.Unsubscribe(this, &BuildingBoat::OnBuildTargetCompleted);
    _completedPercentage += AddPerBuildTarget();
    UI::World::AnimatedProgressBar& bar = *_progressBar;
    bar.AnimateToFill(_completedPercentage);
    bar.Show();
}

void BuildingBoat::OnFinishVisualizedVariant(WorldJobs::Openers::WorldOpener& opener, int)
{
    UI::World::AnimatedProgressBar& bar = *_progressBar;
    bar.Show();
    bar.AnimateToFill(FULL_COMPLETED_PERCENTAGE);
    // Only the variant event is dropped here; the Completed subscription stays, as
    // OnFinishCompleted still has to hide the bar.
    opener.VisualizedVariant.Unsubscribe(this, &BuildingBoat::OnFinishVisualizedVariant);
    FinishBoat();
}

void BuildingBoat::OnFinishCompleted(Level::Progression::ProgressTarget&)
{
    _progressBar->Hide();
}

void BuildingBoat::OnPlayerEntered(Characters::Player&)
{
    if (ShouldShowUI())
        _progressBar->Show();
}

void BuildingBoat::OnPlayerExited(Characters::Player&)
{
    // Once the finishing opener is opened, leaving no longer hides the bar, and OnFinishCompleted
    // does it instead.
    if (ShouldShowUI())
        _progressBar->Hide();
}

void BuildingBoat::OnDestroy()
{
    // Also runs over targets that were never subscribed to, such as steps found opened at the
    // start.
    for (const engine::Ref<SpendZone::OpenTileBySpendZone>& target : _buildTargets)
        if (SpendZone::OpenTileBySpendZone* step = target.Get())
            step->Completed.UnsubscribeAll(this);
    if (WorldJobs::Openers::WorldOpener* finish = _finishTarget.Get())
    {
        finish->VisualizedVariant.UnsubscribeAll(this);
        finish->Completed.UnsubscribeAll(this);
    }
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void BuildingBoat::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_finishTarget", _finishTarget);
    visitor("_buildTargets", _buildTargets);
    visitor("_objectsToDisable", _objectsToDisable);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_progressBar", _progressBar);
}

} // namespace Quorvane::Environment::FisherHouse
