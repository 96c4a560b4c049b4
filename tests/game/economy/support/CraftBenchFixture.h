/*
 * Builds a complete craft bench inside the small economy of the base fixture, for tests that order
 * and produce an item. The constructor fills in the recipe and the bench data, which last for the
 * whole test; MakeBench then creates the scene objects, wires them field by field and brings the
 * job up before the bench. A test has to call Start first, because MakeBench uses the scene, save
 * system, creator and inventory made there. EnterHero and ExitHero then report the hero at the
 * bench's trigger.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/WorldJobs/JobStates/WaitForCustomRequestState.h"
#include "game/economy/WorldJobs/JobStates/WaitTimeState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <string>
#include <vector>

namespace QuorvaneTests
{

// A bench as the content builds it: its job (request, then production), the hero's trigger and the scene's
// floating windows with their one bench window.
struct BenchParts
{
    using CraftBench = Quorvane::WorldJobs::CraftBenches::CraftBench;
    using CraftBenchOrderDisplay = Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay;
    using WorldJob = Quorvane::WorldJobs::WorldJob;

    // These pointers own nothing. The components belong to the scene, so parts kept across Stop or
    // Restart point at destroyed objects and the bench has to be made again.
    CraftBench* bench = nullptr;
    WorldJob* job = nullptr;
    Quorvane::WorldJobs::JobStates::WaitForCustomRequestState* request = nullptr;
    Quorvane::WorldJobs::JobStates::WaitTimeState* production = nullptr;
    Quorvane::Triggers::PlayerTrigger* trigger = nullptr;
    CraftBenchOrderDisplay* display = nullptr;
};

// The economy's small world with one item (3 wood and 2 stone make 1 stone, 60 s) and its bench's data.
class CraftBenchFixture : public EconomyWorldTest
{
protected:
    using CraftBench = Quorvane::WorldJobs::CraftBenches::CraftBench;
    using CraftBenchData = Quorvane::WorldJobs::CraftBenches::CraftBenchData;
    using CraftingItemData = Quorvane::WorldJobs::CraftBenches::CraftingItemData;
    using CraftBenchOrderDisplay = Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay;
    using ResourcesAmountData = Quorvane::WorldResources::ResourcesAmountData;
    using WorldJob = Quorvane::WorldJobs::WorldJob;

    CraftBenchFixture()
    {
        SetField(item, "_uniqueKey", std::string("sword"));
        SetField(item, "_timeToProduce", 60);
        // Stone is both an ingredient and the product, so a count of it mixes two effects: one
        // whole craft takes 2 and gives 1, a net loss of one stone.
        SetField(item, "_originalResources",
                 std::vector<ResourcesAmountData>{ResourcesAmountData(3, &wood), ResourcesAmountData(2, &stone)});
        SetField(item, "_producedResources", ResourcesAmountData(1, &stone));
        SetField(benchData, "_uniqueNameKey", std::string("bench"));
        SetField(benchData, "_craftingItemData", engine::Ref<CraftingItemData>(item));
    }

    // `opened`: the job is visible and started with the scene, so the bench loads its order at once.
    BenchParts MakeBench(bool opened = true, bool needWorker = false)
    {
        BenchParts parts;
        engine::GameObject& root = Scene().CreateGameObject("Bench");
        // Ten units out on x keeps the bench clear of the characters and spend zones, which the
        // base fixture places at x 0.
        root.GetTransform().SetPosition(engine::Vector3{10.0f, 0.0f, 0.0f});
        engine::GameObject& jobObject = Scene().CreateGameObject("BenchJob", &root.GetTransform());
        parts.request = &Scene()
                             .CreateGameObject("Request", &jobObject.GetTransform())
                             .AddComponent<Quorvane::WorldJobs::JobStates::WaitForCustomRequestState>();
        parts.production = &Scene()
                                .CreateGameObject("Produce", &jobObject.GetTransform())
                                .AddComponent<Quorvane::WorldJobs::JobStates::WaitTimeState>();
        parts.job = &jobObject.AddComponent<WorldJob>();
        SetField(*parts.job, "_jobStates",
                 std::vector<engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>>{
                     engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>(*parts.request),
                     engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>(*parts.production)});
        engine::GameObject& triggerObject = Scene().CreateGameObject("HeroTrigger", &root.GetTransform());
        auto& box = triggerObject.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3{2.0f});
        box.SetIsTrigger(true);
        parts.trigger = &triggerObject.AddComponent<Quorvane::Triggers::PlayerTrigger>();

        engine::GameObject& canvasObject = Scene().CreateGameObject("FloatingWindows");
        auto& canvas = canvasObject.AddComponent<Quorvane::UI::FloatingWindows::FloatingWindowsCanvas>();
        parts.display = &Scene()
                             .CreateGameObject("BenchWindow", &canvasObject.GetTransform())
                             .AddComponent<CraftBenchOrderDisplay>();
        SetField(canvas, "_craftBenchOrderDisplay", engine::Ref<CraftBenchOrderDisplay>(*parts.display));

        parts.bench = &root.AddComponent<CraftBench>();
        SetField(*parts.bench, "_benchData", engine::Ref<CraftBenchData>(benchData));
        SetField(*parts.bench, "_productionJob", engine::Ref<WorldJob>(*parts.job));
        // The bench must get the same two state objects that the job lists in _jobStates. With
        // separate instances the bench would hold states its job never runs.
        SetField(*parts.bench, "_requestToStartState",
                 engine::Ref<Quorvane::WorldJobs::JobStates::WaitForCustomRequestState>(*parts.request));
        SetField(*parts.bench, "_produceItemState",
                 engine::Ref<Quorvane::WorldJobs::JobStates::WaitTimeState>(*parts.production));
        SetField(*parts.bench, "_playerTrigger", engine::Ref<Quorvane::Triggers::PlayerTrigger>(*parts.trigger));
        SetField(*parts.bench, "_needWorkerToWork", needWorker);

        // The job is initialised, and started if `opened`, before the bench is constructed, so the
        // bench meets a job that is already in its final starting condition.
        parts.job->Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                             engine::Ref<IMetaStorage>(*main));
        parts.job->Initialize();
        if (opened)
            parts.job->StartWorking();
        parts.bench->Construct(engine::Ref<Quorvane::UI::FloatingWindows::FloatingWindowsCanvas>(canvas),
                               engine::Ref<IMetaStorage>(*main),
                               engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad));
        parts.bench->Initialize();
        // Both checks of `opened` belong together. With false the job is initialised but not
        // started and the bench has loaded nothing, so the test makes the two calls itself,
        // StartWorking before LoadDataAndStartWork if it wants the order used here.
        if (opened)
            parts.bench->LoadDataAndStartWork();
        return parts;
    }

    int Stored(WorldResourceType& kind) const { return main->StoredResourcesCountOfType(kind); }

    void EnterHero(const BenchParts& parts, Player& hero)
    {
        // Calls the trigger's handler directly; the hero is not moved and no physics step is
        // needed. The hero's root object must carry a collider, as those from MakeCharacter do,
        // because the lookup result is dereferenced at once.
        parts.trigger->OnTriggerEnter(*hero.GetGameObject().GetComponent<engine::Collider>());
    }
    void ExitHero(const BenchParts& parts, Player& hero)
    {
        parts.trigger->OnTriggerExit(*hero.GetGameObject().GetComponent<engine::Collider>());
    }

    // Held by value in the fixture, so they survive Restart and a bench made afterwards gets the
    // same recipe and name key.
    CraftingItemData item;
    CraftBenchData benchData;
};

} // namespace QuorvaneTests
