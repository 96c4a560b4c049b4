#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/core/Helpers/CompositeKeyDictionary.h"
#include "game/economy/CraftBenches/Contracts/ICraftBench.h"

#include <cstdint>
#include <string>

namespace engine
{
class Transform;
}

namespace Quorvane::AI::CraftBenchWorker
{
class CraftBenchWorkerAI;
}

namespace Quorvane::Characters
{
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::FloatingWindows
{
class CraftBenchOrderDisplay;
class FloatingWindowsCanvas;
} // namespace Quorvane::UI::FloatingWindows

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::JobStates
{
class WaitForCustomRequestState;
class WaitTimeState;
} // namespace Quorvane::WorldJobs::JobStates

namespace Quorvane::WorldJobs::CraftBenches
{

class CraftBenchData;
class CraftingItemData;

// A bench that turns stored resources into a crafted one over real time. Its job loops a request state and a
// production state: an order completes the request state, the production state waits one item's time and the
// job's completion is one finished item, whose output goes to the inventory. The order (items left and the time
// of its last save) is kept in the global scope, so that at the next start of the scene the items finished
// meanwhile are added at once and the rest goes on.
//
// The job registry calls Construct, Initialize and, for a bench opened by then, LoadDataAndStartWork.
class CraftBench : public engine::Component, public ICraftBench
{
public:
    static constexpr const char* LAST_SAVED_TIME_KEY = "_saved_time";
    static constexpr const char* ITEMS_LEFT_END_KEY = "_left";

    // The floating windows may be null (a scene without a main canvas): the bench then shows no window.
    void Construct(engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> floatingWindows,
                   engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem);
    // Once; later calls do nothing.
    void Initialize();
    // Credits the items finished while the scene was away and resumes the rest of the order.
    void LoadDataAndStartWork();
    // An order of that many items; refused (false, nothing saved) unless the bench waits for an order, the count
    // is above 0 and no order runs.
    bool ProduceItems(int produceCount);

    void SetWorker(AI::CraftBenchWorker::CraftBenchWorkerAI* workerAi) override;
    // Shows the window again to a hero already inside (the bench worker calls it once it is active).
    void RestartPlayerTrigger() override;

    bool IsInitialized() const { return _initialized; }
    bool IsOpened() const { return _isOpened; }
    bool IsProducing() const override { return _isProducing; }
    int ItemsToProduceLeft() const { return _itemsToProduceLeft; }
    bool CanWorkByWorker() const;
    CraftBenchData* BenchData() const { return _benchData.Get(); }
    CraftingItemData* ItemToCraftData() const;
    const Characters::CharacterCustomAnimation& JobAnimation() const override { return _jobAnimation; }
    engine::Transform* WorkerStandPoint() const override { return _workerStandPoint.Get(); }
    WorldJobs::WorldJob* ProductionJob() const { return _productionJob.Get(); }
    UI::FloatingWindows::FloatingWindowsCanvas* FloatingWindows() const { return _floatingWindows.Get(); }
    // Whole seconds left of the order, ties to even. [Units: s]
    int TotalTimeLeft() const;
    // The current item's progress. [Limit: 0..1]
    float CurrentItemProgress() const;

    // The production job started after the bench's initialisation: its opener opened it. Raised once.
    engine::Event<CraftBench&>& BecameOpened() { return _becameOpened; }
    // An order began.
    BenchEvent& StartedProducing() override { return _startedProducing; }
    // The order's last item is done.
    BenchEvent& FinishedProducing() override { return _finishedProducing; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnJobStartedWorking(WorldJobs::WorldJob& job);
    void OnItemFinished(WorldJobs::WorldJob& job);
    void OnPlayerArrived(Characters::Player& player);
    void OnPlayerLeft(Characters::Player& player);
    void ShowWindowToPlayer();
    void AddProducedItems(int itemsCount);
    void SaveItemsLeft(int itemsLeft);
    const std::string& ItemsLeftKey();
    void UpdateTiming();

    engine::Ref<CraftBenchData> _benchData;
    engine::Ref<WorldJobs::WorldJob> _productionJob;
    engine::Ref<WorldJobs::JobStates::WaitForCustomRequestState> _requestToStartState;
    engine::Ref<WorldJobs::JobStates::WaitTimeState> _produceItemState;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    bool _needWorkerToWork = false;
    Characters::CharacterCustomAnimation _jobAnimation;
    engine::Ref<engine::Transform> _workerStandPoint;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<MetaStorages::IMetaStorage> _mainMetaStorage;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<UI::FloatingWindows::CraftBenchOrderDisplay> _craftDisplay;
    int _itemsToProduceLeft = 0;
    engine::Ref<AI::CraftBenchWorker::CraftBenchWorkerAI> _workerAi;
    bool _isProducing = false;
    bool _isOpened = false;
    Helpers::CompositeKeyDictionary<const CraftingItemData*> _producingItemsLeftKeys{
        "", [](const CraftingItemData*) { return std::string(); }, ""};
    std::string _lastSavedTimeKey;
    // The latest time the bench read or wrote: a device clock set back never makes it store an earlier one, so
    // that setting the clock right again credits no hours twice. [Units: ticks]
    std::int64_t _latestSavedTime = 0;
    bool _initialized = false;
    bool _warnedNoWindows = false;
    engine::Event<CraftBench&> _becameOpened;
    BenchEvent _startedProducing;
    BenchEvent _finishedProducing;
};

} // namespace Quorvane::WorldJobs::CraftBenches
