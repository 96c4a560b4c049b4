#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/ILevelWorldJobs.h"

#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBench;
class CraftBenchData;
} // namespace Quorvane::WorldJobs::CraftBenches

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::WorldJobs
{

class WorldJob;

// The scene's registry of world jobs and craft benches that workers take. The scene bootstrap calls Construct,
// Initialize and, once the level progression has re-opened its saved steps, LoadAndTryStartCraftBenches.
// Jobs visible at the start are started by Initialize; jobs behind an opener join when the progression reports
// them opened.
class LevelWorldJobs : public engine::Component, public ILevelWorldJobs
{
public:
    // The main canvas is looked up (a level service) only when the scene has benches.
    void Construct(engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                   engine::Ref<MetaStorages::IMetaStorage> mainMetaStorage,
                   engine::Ref<Progression::LevelProgression> levelProgression,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem);
    // Once; later calls do nothing.
    void Initialize();
    // Newest bench first.
    void LoadAndTryStartCraftBenches();

    // Started jobs with their sub-jobs, in the order they started.
    const std::vector<engine::Ref<IWorldJob>>& ActiveJobs() const override { return _activeJobs; }
    const std::vector<engine::Ref<WorldJob>>& AllLevelJobs() const { return _allJobs; }
    const std::vector<engine::Ref<CraftBenches::CraftBench>>& ActiveCraftBenches() const { return _activeCraftBenches; }
    // The newest opened bench of that data.
    bool HasActiveCraftBench(const CraftBenches::CraftBenchData* craftBenchData,
                             CraftBenches::CraftBench*& craftBench) const;
    bool HasActiveCraftBench(const CraftBenches::CraftBenchData* craftBenchData,
                             CraftBenches::ICraftBench*& craftBench) const override;

    // A job was opened by its opener after the registry's initialisation.
    JobEvent& OpenedNewJob() override { return _openedNewJob; }
    BenchEvent& OpenedNewCraftBench() override { return _openedNewCraftBench; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OnNewJobOpened(WorldJob& job);
    void OnBenchOpened(CraftBenches::CraftBench& bench);
    bool IsActive(const WorldJob& job) const;
    void AddActiveJob(WorldJob& job);
    // The job, then its sub-jobs depth first, parent before children.
    void AddWithSubJobs(WorldJob& job);

    std::vector<engine::Ref<WorldJob>> _allJobs;
    std::vector<engine::Ref<CraftBenches::CraftBench>> _allCraftBenches;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    std::vector<engine::Ref<IWorldJob>> _activeJobs;
    std::vector<engine::Ref<CraftBenches::CraftBench>> _activeCraftBenches;
    bool _initialized = false;
    JobEvent _openedNewJob;
    BenchEvent _openedNewCraftBench;
};

} // namespace Quorvane::WorldJobs
