#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/WorldJobs/Contracts/JobCondition.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::WorldJobs::WorldJob;
using Quorvane::WorldJobs::JobResults::IJobWorker;
using Quorvane::WorldJobs::JobStates::WorldJobState;
using Journal = std::vector<std::string>;

// A state completed by the test through Complete(worker).
class TestState final : public WorldJobState
{
public:
    bool Complete(IJobWorker* worker) { return MarkAsReadyToComplete(worker); }
    bool NeedHumanWorker(Quorvane::Characters::Character&) const override { return true; }

    // Runs inside the entry, as a kind that completes on entry would.
    bool completeOnEntry = false;
    int initializedCount = 0;

protected:
    void OnInitialized(WorldJob&) override { ++initializedCount; }
    void OnStateEntered() override
    {
        if (completeOnEntry)
            Complete(nullptr);
    }
    void OnStateExited() override {}
};

// A result that accepts or refuses by a flag and finishes at once or when the test says.
class TestResult final : public Quorvane::WorldJobs::JobResults::JobResult
{
public:
    void JobStateCompleted(WorldJobState&, IJobWorker*) override
    {
        ++performed;
        if (finishAtOnce)
            InvokeFinished();
    }
    bool CanBeCompletedBy(IJobWorker*) const override { return accepts; }
    void Finish() { InvokeFinished(); }

    bool accepts = true;
    bool finishAtOnce = true;
    int performed = 0;
    int initializedCount = 0;

protected:
    void OnInitialized(WorldJob&) override { ++initializedCount; }
};

class TestCondition final : public Quorvane::WorldJobs::JobConditions::JobCondition
{
public:
    bool CanBeCompletedBy(IJobWorker*) const override { return accepts; }
    bool accepts = true;
};

// A visual that writes "Play:Name" and "Update:Name" to a journal and completes after `frames` updates (0: at
// once when played).
class TestVisual final : public Quorvane::WorldJobs::VisualResults::VisualResult
{
public:
    void UpdateVisualAnimation(float) override
    {
        if (journal)
            journal->push_back("Update:" + GetGameObject().Name());
        if (++updates >= frames)
            InvokeCompleted();
    }
    void Play() override
    {
        updates = 0;
        if (journal)
            journal->push_back("Play:" + GetGameObject().Name());
        if (frames == 0)
            InvokeCompleted();
    }

    Journal* journal = nullptr;
    int frames = 1;
    int updates = 0;
    int initializedCount = 0;

protected:
    void OnInitialized() override { ++initializedCount; }
};

// A test engine with a physics world and an empty active scene; a frame is 1/8 s.
class WorldJobsTest : public ::testing::Test
{
protected:
    static constexpr float Frame = 0.125f;

    WorldJobsTest()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
    }
    ~WorldJobsTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    template <class T> T& Make(const std::string& name)
    {
        return ActiveScene().CreateGameObject(name).AddComponent<T>();
    }

    // A job over the given states (one object each, made by the caller), not yet initialised.
    WorldJob& MakeJob(const std::vector<WorldJobState*>& states, const std::string& name = "Job")
    {
        WorldJob& job = Make<WorldJob>(name);
        std::vector<engine::Ref<WorldJobState>> refs;
        for (WorldJobState* state : states)
            refs.emplace_back(state);
        SetField(job, "_jobStates", refs);
        return job;
    }

    // Writes "Changed:S", "Left:S" and "Completed:Job" for the job's events.
    void Follow(WorldJob& job)
    {
        job.StateChanged.Subscribe([this](WorldJobState& s) { journal.push_back("Changed:" + Name(s)); });
        job.StateCompleted.Subscribe([this](WorldJobState& s) { journal.push_back("Left:" + Name(s)); });
        job.Completed.Subscribe([this](WorldJob& j) { journal.push_back("Completed:" + j.GetGameObject().Name()); });
    }

    Quorvane::WorldJobs::WorldJobStaticOpenVisualData& MakeLook(float speed, bool magical = false)
    {
        auto& look = *_looks.emplace_back(std::make_unique<Quorvane::WorldJobs::WorldJobStaticOpenVisualData>());
        SetField(look, "_speedMultiplier", speed);
        SetField(look, "_isMagical", magical);
        return look;
    }

    static std::string Name(const engine::Component& component) { return component.GetGameObject().Name(); }

    engine::testing::TestEngine engine;
    Journal journal;

private:
    std::vector<std::unique_ptr<Quorvane::WorldJobs::WorldJobStaticOpenVisualData>> _looks;
};

} // namespace QuorvaneTests
