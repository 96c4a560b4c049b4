/*
 * Keeps two lists that grow during play: the jobs being worked and the craft benches that are
 * open. Construct hands out dependencies and has to come before Initialize, because it stores the
 * progression whose event brings in later jobs. Initialize subscribes, initialises the jobs,
 * registers and starts those switched on, and splits the benches into open ones and ones waiting
 * for their opening event. From then on OnNewJobOpened and OnBenchOpened extend the lists and pass
 * the news on. No entry is removed here.
 */
#include "game/economy/WorldJobs/LevelWorldJobs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <algorithm>
#include <utility>

namespace Quorvane::WorldJobs
{

namespace
{

// Switched on, with every parent: a scene being built wakes its roots in turn, so while an earlier root (the
// scene's starter) runs this, later jobs are not yet active in the hierarchy though nothing hides them.
bool IsSwitchedOn(const engine::GameObject& object)
{
    for (const engine::Transform* node = &object.GetTransform(); node; node = node->Parent())
        if (!node->GetGameObject().ActiveSelf())
            return false;
    return true;
}

} // namespace

void LevelWorldJobs::Construct(engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                               engine::Ref<MetaStorages::IMetaStorage> mainMetaStorage,
                               engine::Ref<Progression::LevelProgression> levelProgression,
                               engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    // Kept for Initialize, which subscribes to it; the other three references are only passed on.
    _levelProgression = std::move(levelProgression);
    for (const auto& job : _allJobs)
        if (job)
            job->Construct(worldResourceCreator, mainMetaStorage);
    if (_allCraftBenches.empty())
        return;
    auto* mainCanvas = Core::LevelServices::GetService<UI::MainCanvas>();
    // Without a main canvas the benches are still constructed, with a null reference for the
    // floating windows.
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> floatingWindows(mainCanvas ? mainCanvas->FloatingWindows()
                                                                                       : nullptr);
    for (const auto& bench : _allCraftBenches)
        if (bench)
            bench->Construct(floatingWindows, mainMetaStorage, saveLoadSystem);
}

void LevelWorldJobs::Initialize()
{
    if (_initialized)
        return;
    // Set before the work below, so a nested call made while jobs start returns at once instead of
    // subscribing twice.
    _initialized = true;
    // Subscribed before any job starts, so a job opened while the loops below run is still
    // registered.
    if (Progression::LevelProgression* progression = _levelProgression.Get())
        progression->NewJobOpened().Subscribe(this, &LevelWorldJobs::OnNewJobOpened);
    // A pass of its own: a job that starts in the next loop finds the other listed jobs
    // initialised, hidden ones included.
    for (const auto& job : _allJobs)
        if (job)
            job->Initialize();
    for (const auto& job : _allJobs)
    {
        if (!job || !IsSwitchedOn(job->GetGameObject()))
            continue;
        // Listed before it starts, so code reached from StartWorking already finds the job among
        // the active ones.
        AddActiveJob(*job);
        job->StartWorking();
    }
    for (const auto& bench : _allCraftBenches)
    {
        if (!bench)
            continue;
        bench->Initialize();
        // A bench that is already open is listed without raising OpenedNewCraftBench; only a later
        // opening is announced.
        if (bench->IsOpened())
            _activeCraftBenches.push_back(bench);
        else
            bench->BecameOpened().Subscribe(this, &LevelWorldJobs::OnBenchOpened);
    }
}

bool LevelWorldJobs::IsActive(const WorldJob& job) const
{
    // Converted to the type the list holds, so the search compares like pointers: identity, not
    // content.
    const IWorldJob* listed = &job;
    return std::any_of(_activeJobs.begin(), _activeJobs.end(),
                       [listed](const engine::Ref<IWorldJob>& active) { return active.Get() == listed; });
}

void LevelWorldJobs::AddActiveJob(WorldJob& job)
{
    // An opener that re-opens a job already listed (started at the scene's start) lists it once.
    if (IsActive(job))
        return;
    AddWithSubJobs(job);
}

void LevelWorldJobs::AddWithSubJobs(WorldJob& job)
{
    // A job A with sub-jobs B and C, where B has a sub-job D, is listed as A, B, D, C. The
    // recursion ends only if the sub-jobs form no cycle.
    _activeJobs.emplace_back(job);
    for (const auto& subJob : job.SubJobs())
        if (WorldJob* sub = subJob.Get())
            AddWithSubJobs(*sub);
}

void LevelWorldJobs::OnNewJobOpened(WorldJob& job)
{
    // Listed before the event is raised, so listeners can already find the job in ActiveJobs. The
    // event is raised even for a job that was listed before.
    AddActiveJob(job);
    _openedNewJob.Raise(job);
}

void LevelWorldJobs::OnBenchOpened(CraftBenches::CraftBench& bench)
{
    // Dropping the subscription first means the bench is appended and announced once, even if it
    // reports its opening again.
    bench.BecameOpened().Unsubscribe(this, &LevelWorldJobs::OnBenchOpened);
    _activeCraftBenches.emplace_back(bench);
    _openedNewCraftBench.Raise(bench, bench.BenchData());
}

bool LevelWorldJobs::HasActiveCraftBench(const CraftBenches::CraftBenchData* craftBenchData,
                                         CraftBenches::CraftBench*& craftBench) const
{
    // Benches are appended as they open, so walking from the back lets the one opened last win
    // when two share the same data.
    for (auto it = _activeCraftBenches.rbegin(); it != _activeCraftBenches.rend(); ++it)
    {
        CraftBenches::CraftBench* bench = it->Get();
        if (bench && bench->BenchData() == craftBenchData)
        {
            craftBench = bench;
            return true;
        }
    }
    // Cleared on a miss, so the caller is not left with a pointer from an earlier search.
    craftBench = nullptr;
    return false;
}

bool LevelWorldJobs::HasActiveCraftBench(const CraftBenches::CraftBenchData* craftBenchData,
                                         CraftBenches::ICraftBench*& craftBench) const
{
    // A reference to an interface pointer cannot bind to a CraftBench pointer, so a local takes
    // the result and is then converted; null stays null.
    CraftBenches::CraftBench* bench = nullptr;
    const bool found = HasActiveCraftBench(craftBenchData, bench);
    craftBench = bench;
    return found;
}

void LevelWorldJobs::LoadAndTryStartCraftBenches()
{
    // The iterators are held across the calls, so no bench may be appended to the list while this
    // runs.
    for (auto it = _activeCraftBenches.rbegin(); it != _activeCraftBenches.rend(); ++it)
        if (CraftBenches::CraftBench* bench = it->Get())
            bench->LoadDataAndStartWork();
}

void LevelWorldJobs::Reflect(engine::FieldVisitor& visitor)
{
    // Only the two authored lists are visited; the active lists are built anew by Initialize and
    // the opening events.
    engine::Component::Reflect(visitor);
    visitor("_allJobs", _allJobs);
    visitor("_allCraftBenches", _allCraftBenches);
}

} // namespace Quorvane::WorldJobs
