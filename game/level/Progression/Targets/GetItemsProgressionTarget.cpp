/*
 * Lays out items at marked places and hands them one by one to the player standing in a trigger,
 * completing the step when none is left. OnInitialized creates the items and subscribes to the
 * trigger; entering and leaving switch the component on and off, so Update runs the pick-up timer
 * just while the player is inside. Update gives out at most one item a frame through TakeNextItem.
 * The list of remaining items decides completion, and both completing and loading as opened stop
 * the picking first.
 */
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <utility>

namespace Quorvane::Level::Progression
{

void GetItemsProgressionTarget::OpenFromLoadedData()
{
    // An unopened step of a group loaded as complete keeps its items.
    if (!IsOpened())
        return;
    StopPicking();
    // The step was done in an earlier session, so the items OnInitialized laid out again are
    // released instead of given. References that are already empty are skipped.
    for (auto it = _resources.rbegin(); it != _resources.rend(); ++it)
        if (WorldResources::WorldResource* item = it->Get())
            item->Release();
    _resources.clear();
}

void GetItemsProgressionTarget::CompleteTarget()
{
    // Items not yet taken stay where they are when the step is completed from outside Update; this
    // method does not release them.
    StopPicking();
    MarkOpenedAndComplete();
}

void GetItemsProgressionTarget::SetTriggerActive(bool active)
{
    if (active)
        _playerTrigger->EnableLogic();
    else
        _playerTrigger->DisableLogic();
}

void GetItemsProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_delayBetweenResourcePickUp", _delayBetweenResourcePickUp);
    visitor("_resourceType", _resourceType);
    visitor("_resourcePositions", _resourcePositions);
}

void GetItemsProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                                              Quorvane::Progression::LevelProgression&,
                                              engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _resourceCreator = std::move(resourceCreator);
}

void GetItemsProgressionTarget::OnInitialized()
{
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "GetItemsProgressionTarget", "has no _playerTrigger");
    if (!_resourceType)
        Helpers::ThrowMisconfigured(*this, "GetItemsProgressionTarget", "has no _resourceType");
    if (!_resourceCreator)
        Helpers::ThrowMisconfigured(*this, "GetItemsProgressionTarget", "was given no resource creator");
    _resources.reserve(_resourcePositions.size());
    for (const engine::Ref<engine::Transform>& mark : _resourcePositions)
    {
        engine::Transform* place = mark.Get();
        if (!place)
            Helpers::ThrowMisconfigured(*this, "GetItemsProgressionTarget", "has an empty entry in _resourcePositions");
        WorldResources::WorldResource& item =
            _resourceCreator->CreateResource(*_resourceType, place->Position(), place->Rotation());
        // The item is for show until it is handed over, so its own logic is switched off at once.
        item.DisableLogic();
        item.GetTransform().SetParent(place, true);
        _resources.emplace_back(item);
    }
    Triggers::PlayerTrigger& trigger = *_playerTrigger;
    // Both handlers are in place before the trigger is initialized, so an entry reported during
    // Initialize is not missed.
    trigger.ItemEntered().Subscribe(this, &GetItemsProgressionTarget::OnPlayerEntered);
    trigger.ItemExited().Subscribe(this, &GetItemsProgressionTarget::OnPlayerExited);
    trigger.Initialize();
    // Also covers a player who is inside from the start; with nobody there, Update stays off until
    // an entry.
    SetEnabled(trigger.HasEnteredItemsInside());
}

void GetItemsProgressionTarget::Update()
{
    const Triggers::PlayerTrigger& trigger = *_playerTrigger;
    // TakeNextItem asks the trigger for its first entered item, so an empty trigger has to end the
    // frame here.
    if (!trigger.HasEnteredItemsInside())
    {
        SetEnabled(false);
        return;
    }
    _passedTime += engine::Time::DeltaTime();
    // With a delay of 0.5 and frames of 0.2, the time reaches 0.6 on the third frame: an item is
    // due and about 0.1 is carried over. The list is tested first because TakeNextItem reads its
    // last entry.
    if (_passedTime > _delayBetweenResourcePickUp && !_resources.empty())
    {
        _passedTime -= _delayBetweenResourcePickUp;
        TakeNextItem();
        // Tested after the attempt: a full player leaves the list as it was, and the step goes on
        // waiting.
        if (_resources.empty())
            CompleteTarget();
    }
}

void GetItemsProgressionTarget::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->ItemEntered().Unsubscribe(this, &GetItemsProgressionTarget::OnPlayerEntered);
        trigger->ItemExited().Unsubscribe(this, &GetItemsProgressionTarget::OnPlayerExited);
    }
}

void GetItemsProgressionTarget::OnPlayerEntered(Characters::Player&)
{
    // Time from an earlier visit is dropped, so a returning player waits a full interval for the
    // next item.
    _passedTime = 0.0f;
    SetEnabled(true);
}

void GetItemsProgressionTarget::OnPlayerExited(Characters::Player&)
{
    SetEnabled(false);
}

void GetItemsProgressionTarget::TakeNextItem()
{
    MetaStorages::MetaResourcesSpendPoint* spendPoint = _playerTrigger->FirstEnteredItem().MetaResourcesSpendPoint();
    // Without room the interval is used up and the item waits.
    if (!spendPoint || !spendPoint->HasSpaceForNewItems())
        return;
    // Items go from the last marked place to the first. The entry leaves the list before the
    // handover, and an empty reference is dropped the same way, so it cannot hold up completion.
    WorldResources::WorldResource* item = _resources.back().Get();
    _resources.pop_back();
    if (item)
        spendPoint->AddResource(*item);
}

void GetItemsProgressionTarget::StopPicking()
{
    SetEnabled(false);
    // Disabled along with Update, because a later entry would otherwise switch the component on
    // again.
    _playerTrigger->DisableLogic();
}

} // namespace Quorvane::Level::Progression
