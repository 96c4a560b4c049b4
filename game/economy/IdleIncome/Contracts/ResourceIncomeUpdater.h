#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/economy/IdleIncome/Contracts/IncomeTimingData.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quorvane::Core::GameProgression::IdleIncome
{

// The live state of one produced resource of one finished scene: the steps taken (saved with the time of the
// write, in the global scope), the steps credited by the catch-up at start and not yet paid out, and the time
// gathered toward the next live step.
//
// Movable: its event lives behind a pointer, so that subscriptions survive the owner's list growing.
class ResourceIncomeUpdater
{
public:
    using UpdateFinishedEvent = engine::Event<ResourceIncomeUpdater&, const IncomeTimingData&>;

    // Without a save system it reads and writes nothing (a credit set by hand only).
    explicit ResourceIncomeUpdater(const IncomeTimingData& timingData,
                                   engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem = {},
                                   std::string_view sceneKey = {});

    const IncomeTimingData& TimingData() const { return _timingData; }
    // An entry without a resource or with an interval of 0 or less never steps and credits nothing.
    bool CanProduce() const;
    const std::string& ResourceKey() const { return _resourceKey; }
    const std::string& ResourceLastSaveTimeKey() const { return _resourceLastSaveTimeKey; }
    int StoredItemsCount() const { return _storedItemsCount; }
    // Seconds gathered toward the next step. [Units: s]
    float PassedTime() const { return _passedTime; }

    // Reads the saved step count (default 0).
    void Initialize();
    // The catch-up: whole seconds since the last saved step, in steps of the interval, credited once; the rest of
    // an unfinished step carries over. A clock set back credits a negative count (nothing is paid).
    void LoadResourcesAFK();
    // At most one step a frame; a step saves the count and the time and raises UpdateFinished. [Units: s]
    void Update(float passedTime);
    // The step count, capped at MaxProducedItemsCount, saved with the current time.
    void SetStoredItemsCount(int count);

    // Steps credited by the last catch-up and not yet paid out.
    int ProducedItemsAFK() const { return _producedItemsAFK; }
    // What the catch-up credits. [Limit: >= 0]
    void SetProducedItemsAFK(int count) { _producedItemsAFK = count; }
    void ClearAfkResources() { _producedItemsAFK = 0; }

    UpdateFinishedEvent& UpdateFinished() { return *_updateFinished; }

private:
    IncomeTimingData _timingData;
    std::string _resourceKey;
    std::string _resourceLastSaveTimeKey;
    int _storedItemsCount = 0;
    int _producedItemsAFK = 0;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    float _passedTime = 0.0f;
    std::unique_ptr<UpdateFinishedEvent> _updateFinished = std::make_unique<UpdateFinishedEvent>();
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
