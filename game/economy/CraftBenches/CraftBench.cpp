/*
 * Runs a craft order on top of a looping job. ProduceItems notes the count and completes the
 * request state; the job's completion comes back to OnItemFinished, which credits the output and
 * either requests the next item or ends the order. The remaining count and a timestamp are saved
 * along the way, and LoadDataAndStartWork works out from them what was made while the scene was
 * away. Construct must come first, then Initialize, then LoadDataAndStartWork, which can resume an
 * order only on an initialised bench.
 */
#include "game/economy/CraftBenches/CraftBench.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TimeUtilities.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldJobs/JobStates/WaitForCustomRequestState.h"
#include "game/economy/WorldJobs/JobStates/WaitTimeState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvane::WorldJobs::CraftBenches
{

// The checks run before a member is written, so a refused call leaves the bench as it was. A bench
// with the key craft_bench keeps its time under craft_bench_saved_time; the items-left key also
// contains the item's own key.
void CraftBench::Construct(engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> floatingWindows,
                           engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                           engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    if (!_benchData)
        Helpers::ThrowMisconfigured(*this, "CraftBench", "has no _benchData");
    if (!_benchData->GetCraftingItemData())
        Helpers::ThrowMisconfigured(*this, "CraftBench", "has bench data without a crafting item");
    if (!metaStorage || !saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "CraftBench", "was constructed without its inventory or save system");
    _floatingWindows = std::move(floatingWindows);
    _mainMetaStorage = std::move(metaStorage);
    _saveLoadSystem = std::move(saveLoadSystem);
    const std::string& benchKey = _benchData->UniqueNameKey();
    _lastSavedTimeKey = benchKey + LAST_SAVED_TIME_KEY;
    _producingItemsLeftKeys = Helpers::CompositeKeyDictionary<const CraftingItemData*>(
        benchKey + "_", [](const CraftingItemData* item) { return item->UniqueKey(); }, ITEMS_LEFT_END_KEY);
}

void CraftBench::Initialize()
{
    if (_initialized)
        return;
    if (!_productionJob || !_requestToStartState || !_produceItemState || !_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "CraftBench",
                                    "needs its _productionJob, _requestToStartState, _produceItemState and "
                                    "_playerTrigger");
    if (!_mainMetaStorage)
        Helpers::ThrowMisconfigured(*this, "CraftBench", "was initialised before it was constructed");
    _initialized = true;
    // A job already started opens the bench without raising BecameOpened, so the caller has to
    // look at IsOpened. Otherwise the trigger stays off until the job starts, and a closed bench
    // offers no order window.
    if (_productionJob->JobStarted())
    {
        _isOpened = true;
    }
    else
    {
        _playerTrigger->DisableLogic();
        _productionJob->StartedWorking.Subscribe(this, &CraftBench::OnJobStartedWorking);
    }
    _produceItemState->SetWaitTime(static_cast<float>(ItemToCraftData()->TimeToProduce()));
    _productionJob->Completed.Subscribe(this, &CraftBench::OnItemFinished);
    _playerTrigger->FirstItemEntered().Subscribe(this, &CraftBench::OnPlayerArrived);
    _playerTrigger->LastItemExited().Subscribe(this, &CraftBench::OnPlayerLeft);
    // Update only refreshes the window's timing, so it stays off until an order starts or a hero
    // arrives during one.
    SetEnabled(false);
}

void CraftBench::OnJobStartedWorking(WorldJobs::WorldJob& job)
{
    // Only the first start opens the bench: the job restarts when its opener re-opens it, and the registry and
    // the catch-up must see the bench open once.
    job.StartedWorking.Unsubscribe(this, &CraftBench::OnJobStartedWorking);
    if (_isOpened)
        return;
    _isOpened = true;
    _playerTrigger->EnableLogic();
    _becameOpened.Raise(*this);
}

// Construct refuses a bench without data or item, so the methods that run after it mostly use the
// result unchecked.
CraftingItemData* CraftBench::ItemToCraftData() const
{
    return _benchData ? _benchData->GetCraftingItemData() : nullptr;
}

const std::string& CraftBench::ItemsLeftKey()
{
    return _producingItemsLeftKeys.GetFullKey(ItemToCraftData());
}

void CraftBench::LoadDataAndStartWork()
{
    Core::SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    int savedCount = global.GetInt(ItemsLeftKey(), 0);
    if (savedCount < 0)
    {
        engine::Log::WarningF("CraftBench '{}' read {} items left under '{}'; it has no order", GetGameObject().Name(),
                              savedCount, ItemsLeftKey());
        savedCount = 0;
    }
    const std::int64_t savedTime = global.GetLong(_lastSavedTimeKey, Helpers::TimeUtilities::CurrentTimeLong());
    // Also with no order left: an order started later under a clock set back would otherwise be stamped with
    // the earlier time and paid in full once the clock is right again.
    if (Helpers::TimeUtilities::IsValidTicks(savedTime))
        _latestSavedTime = std::max(_latestSavedTime, savedTime);
    int finishedMeanwhile = 0;
    if (savedCount > 0)
    {
        // With 10 items saved at 30 s each and 100 s gone, 100 / 30 gives 3 finished and 7 left;
        // the odd 10 s are not carried into the next item.
        const int secondsPassed = Helpers::TimeUtilities::PassedTimeSince(savedTime);
        // A clock set back gives a negative count; one far ahead is worth at most the order.
        finishedMeanwhile = std::clamp(secondsPassed / ItemToCraftData()->TimeToProduce(), 0, savedCount);
    }
    AddProducedItems(finishedMeanwhile);
    const int itemsLeft = savedCount - finishedMeanwhile;
    if (itemsLeft > 0)
        ProduceItems(itemsLeft);
    // Lowers the stored count and renews the time together, so the items just credited are not
    // counted again at the next load. It also keeps the rest of an order that ProduceItems
    // refused.
    SaveItemsLeft(itemsLeft);
    engine::Log::MessageF("AFK Produced {}", finishedMeanwhile);
}

// Takes no inputs from the inventory itself, which lets LoadDataAndStartWork resume an order
// through it without a second payment here.
bool CraftBench::ProduceItems(int produceCount)
{
    if (!_initialized || !_requestToStartState->StateIsActive() || produceCount <= 0 || _isProducing)
        return false;
    _isProducing = true;
    _itemsToProduceLeft = produceCount;
    SaveItemsLeft(_itemsToProduceLeft);
    if (UI::FloatingWindows::CraftBenchOrderDisplay* display = _craftDisplay.Get())
    {
        display->ShowCraftingWindow(ItemToCraftData()->ProducedResources().ResourceType.Get(), _itemsToProduceLeft);
        display->SetCraftingTiming(TotalTimeLeft(), CurrentItemProgress());
    }
    _requestToStartState->CompleteRequestState();
    SetEnabled(true);
    _startedProducing.Raise(*this);
    return true;
}

void CraftBench::OnItemFinished(WorldJobs::WorldJob&)
{
    if (!_isProducing)
        return;
    AddProducedItems(1);
    // The count still includes the item just finished: an order of 3 passes here with 3, 2 and 1,
    // and the last one ends it.
    const bool orderOver = _itemsToProduceLeft <= 1;
    --_itemsToProduceLeft;
    WorldResources::WorldResourceType* output = ItemToCraftData()->ProducedResources().ResourceType.Get();
    if (orderOver)
    {
        _isProducing = false;
        _itemsToProduceLeft = 0;
        _saveLoadSystem->GlobalScope().RemoveInt(ItemsLeftKey());
        if (UI::FloatingWindows::CraftBenchOrderDisplay* display = _craftDisplay.Get())
            display->ShowOpenCraftMenu(*this);
        // Comes before the event, so that a listener starting a new order does not have its
        // SetEnabled(true) undone here.
        SetEnabled(false);
        _finishedProducing.Raise(*this);
        return;
    }
    SaveItemsLeft(_itemsToProduceLeft);
    // The job waits for a request before each item, so without this the order would stop after its
    // first one.
    _requestToStartState->CompleteRequestState();
    if (UI::FloatingWindows::CraftBenchOrderDisplay* display = _craftDisplay.Get())
        display->ShowCraftingWindow(output, _itemsToProduceLeft);
}

void CraftBench::AddProducedItems(int itemsCount)
{
    const WorldResources::ResourcesAmountData& output = ItemToCraftData()->ProducedResources();
    WorldResources::WorldResourceType* type = output.ResourceType.Get();
    if (!type)
        return;
    // Units a full inventory refuses are lost.
    MetaStorages::IMetaStorage* storage = nullptr;
    // Units are offered singly, so a refusal costs one unit and not the whole batch: 3 items of 2
    // units make 6 calls.
    for (int item = 0; item < itemsCount; ++item)
        for (int unit = 0; unit < output.Amount; ++unit)
            _mainMetaStorage->TryAddResource(*type, storage);
}

void CraftBench::SaveItemsLeft(int itemsLeft)
{
    Core::SaveLoad::IScopeData& global = _saveLoadSystem->GlobalScope();
    global.SaveInt(ItemsLeftKey(), itemsLeft);
    // With 1000 as the latest time and a clock now reading 900, 1000 is written again.
    _latestSavedTime = std::max(_latestSavedTime, Helpers::TimeUtilities::CurrentTimeLong());
    global.SaveLong(_lastSavedTimeKey, _latestSavedTime);
}

int CraftBench::TotalTimeLeft() const
{
    const WorldJobs::JobStates::WaitTimeState* state = _produceItemState.Get();
    const CraftingItemData* item = ItemToCraftData();
    if (!state || !item)
        return 0;
    // The count includes the item in work, hence the minus one: 3 items left at 30 s with 12 s
    // passed give 18 + 60 = 78. The result has a meaning only while an order runs.
    const float seconds = (state->WaitTime() - state->PassedTime()) +
                          static_cast<float>(item->TimeToProduce()) * static_cast<float>(_itemsToProduceLeft - 1);
    return static_cast<int>(std::nearbyint(seconds));
}

float CraftBench::CurrentItemProgress() const
{
    const WorldJobs::JobStates::WaitTimeState* state = _produceItemState.Get();
    // Guards the division below; 12 s of a 30 s wait give 0.4, and the clamp holds a state that
    // ran past its wait at 1.
    if (!state || state->WaitTime() <= 0.0f)
        return 0.0f;
    return std::clamp(state->PassedTime() / state->WaitTime(), 0.0f, 1.0f);
}

// Within this class it gates only the order window: ProduceItems and the catch-up after a load do
// not ask it, so a running order goes on without the worker.
bool CraftBench::CanWorkByWorker() const
{
    if (!_needWorkerToWork)
        return true;
    const AI::CraftBenchWorker::CraftBenchWorkerAI* worker = _workerAi.Get();
    return worker && worker->Enabled();
}

void CraftBench::SetWorker(AI::CraftBenchWorker::CraftBenchWorkerAI* workerAi)
{
    _workerAi = engine::Ref<AI::CraftBenchWorker::CraftBenchWorkerAI>(workerAi);
}

void CraftBench::OnPlayerArrived(Characters::Player&)
{
    ShowWindowToPlayer();
}

void CraftBench::ShowWindowToPlayer()
{
    if (!CanWorkByWorker())
        return;
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    if (!windows)
    {
        if (!_warnedNoWindows)
        {
            _warnedNoWindows = true;
            engine::Log::Error("CraftBench '" + GetGameObject().Name() +
                                   "' has no floating windows canvas (the scene's main canvas has none): it shows "
                                   "no order window",
                               this);
        }
        return;
    }
    UI::FloatingWindows::CraftBenchOrderDisplay& display = windows->ShowCraftBenchDisplay(GetTransform());
    _craftDisplay = engine::Ref<UI::FloatingWindows::CraftBenchOrderDisplay>(display);
    if (!_isProducing)
    {
        display.ShowOpenCraftMenu(*this);
        return;
    }
    display.ShowCraftingWindow(ItemToCraftData()->ProducedResources().ResourceType.Get(), _itemsToProduceLeft);
    display.SetCraftingTiming(TotalTimeLeft(), CurrentItemProgress());
    // OnPlayerLeft switched Update off, so a window shown again during an order needs it back on
    // to keep its time moving.
    SetEnabled(true);
}

// Stops only the window's refresh. Items are still counted and saved, because OnItemFinished hangs
// on the job's event and not on Update.
void CraftBench::OnPlayerLeft(Characters::Player&)
{
    SetEnabled(false);
    if (UI::FloatingWindows::CraftBenchOrderDisplay* display = _craftDisplay.Get())
        display->Hide();
}

// A hero who entered before the worker was enabled got no window, and the trigger's first-entry
// event has already passed; this shows it without the hero having to leave and return.
void CraftBench::RestartPlayerTrigger()
{
    if (_playerTrigger && _playerTrigger->HasEnteredItemsInside())
        ShowWindowToPlayer();
}

void CraftBench::UpdateTiming()
{
    UI::FloatingWindows::CraftBenchOrderDisplay* display = _craftDisplay.Get();
    if (display && display->InCraftingMode())
        display->SetCraftingTiming(TotalTimeLeft(), CurrentItemProgress());
}

void CraftBench::Update()
{
    UpdateTiming();
}

// Visits the authored fields only. What Construct hands in and the state of the order are left
// out, since the order is kept in the global scope.
void CraftBench::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_benchData", _benchData);
    visitor("_productionJob", _productionJob);
    visitor("_requestToStartState", _requestToStartState);
    visitor("_produceItemState", _produceItemState);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_needWorkerToWork", _needWorkerToWork);
    visitor("_jobAnimation", _jobAnimation);
    visitor("_workerStandPoint", _workerStandPoint);
}

} // namespace Quorvane::WorldJobs::CraftBenches
