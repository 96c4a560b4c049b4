#pragma once

// A level with the inventory and the resource creator bound as its services, steps of the real kinds built in it,
// and the progression that plays them.

#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/level/Missions/CountingMissionData.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "tests/game/level/Progression/ProgressionFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Missions::CountingMissionData;
using Quorvane::Progression::SimpleMessageMissionData;

// A job state the test completes by hand.
class HandJobState final : public Quorvane::WorldJobs::JobStates::WorldJobState
{
public:
    bool NeedHumanWorker(Quorvane::Characters::Character&) const override { return false; }
    void Finish() { Completed.Raise(*this); }

protected:
    void OnInitialized(Quorvane::WorldJobs::WorldJob&) override {}
    void OnStateEntered() override {}
    void OnStateExited() override {}
};

// The game's finished scenes as the test sets them; writes down the scenes marked finished.
class HandSceneProgress final : public engine::Object, public Quorvane::Core::GameProgression::IGlobalGameProgression
{
public:
    SceneFinishedEvent& SceneFinished() override { return finishedEvent; }
    void MarkCurrentSceneProgressAsFinished() override {}
    void MarkSceneProgressAsFinished(Quorvane::Core::SceneData& scene) override { marked.push_back(&scene); }
    bool IsSceneProgressionCompleted(const Quorvane::Core::SceneData& scene) const override
    {
        return std::find(finished.begin(), finished.end(), &scene) != finished.end();
    }

    std::vector<const Quorvane::Core::SceneData*> finished;
    std::vector<const Quorvane::Core::SceneData*> marked;
    SceneFinishedEvent finishedEvent;
};

class TargetsTest : public ProgressionTest
{
protected:
    // The game started with a level locator holding the inventory and the creator.
    void StartLevel()
    {
        Start();
        BindLevel();
    }

    // The level locator of a started (or restarted) game.
    void BindLevel()
    {
        level = &Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level->Initialize();
        level->BindAs<MainMetaStorage, Quorvane::MetaStorages::IMainMetaStorage>(*main);
        level->BindAs<PoolWorldResourceCreator, Quorvane::WorldResources::IWorldResourceCreator>(*creator);
    }

    // A step of kind T whose record (in `recordField`) is saved under `name`.
    template <class T> T& MakeTarget(const std::string& name, const char* recordField = "_progressionData")
    {
        auto& unique = *_targetNames.emplace_back(std::make_unique<UniqueObjectData>());
        SetField(unique, "_uniqueName", name);
        auto& step = Scene().CreateGameObject(name).AddComponent<T>();
        ObjectProgressionData record;
        SetField(record, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
        SetField(step, recordField, record);
        return step;
    }

    // A counting mission with the template "{0} of {1}", writing each text it announces.
    CountingMissionData& MakeCountingMission()
    {
        auto& mission = *_missions.emplace_back(std::make_unique<CountingMissionData>());
        SetField(mission, "_missionMessageTemplate", std::string("{0} of {1}"));
        mission.MissionMessageUpdated.Subscribe([this](Quorvane::Progression::MissionData&, const std::string& text)
                                                { missionTexts.push_back(text); });
        return mission;
    }

    // A storage of 10 places holding `held` Wood.
    TestHolder& MakeCrate(int held)
    {
        engine::GameObject& object = Scene().CreateGameObject("Crate");
        auto& storage = object.AddComponent<TestHolder>();
        SetField(storage, "_resourcesParent", engine::Ref<engine::Transform>(object.GetTransform()));
        storage.stacker->SetOrigin(&object.GetTransform());
        storage.SetMaxResourcesCount(10);
        storage.Initialize();
        for (int i = 0; i < held; ++i)
            EXPECT_TRUE(storage.TryAddResource(MakeItem(wood)));
        return storage;
    }

    // How many times the journal holds the entry.
    long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }

    struct Group
    {
        std::vector<ProgressTarget*> steps;
        SavingType saving = SavingType::EachTarget;
        CompleteGroupType completedWhen = CompleteGroupType::LastTargetCompleted;
    };

    // The groups constructed, initialised, loaded and activated, completions and shown steps written to the
    // journal ("Done:A", "Shown:A").
    LevelProgression& Play(const std::vector<Group>& groups,
                           Quorvane::Core::GameProgression::IGlobalGameProgression* gameProgression = nullptr)
    {
        auto& progression = Scene().CreateGameObject("Progression").AddComponent<LevelProgression>();
        std::vector<ProgressionGroup> built;
        for (const Group& spec : groups)
        {
            ProgressionGroup group;
            std::vector<engine::Ref<ProgressTarget>> refs;
            for (ProgressTarget* step : spec.steps)
                refs.emplace_back(*step);
            SetField(group, "_progressionTargetsGroup", refs);
            SetField(group, "_saveAfter", spec.saving);
            SetField(group, "_compltedWhen", spec.completedWhen);
            built.push_back(group);
        }
        SetField(progression, "_fullProgression", built);
        engine::Ref<Quorvane::Core::GameProgression::IGlobalGameProgression> finished;
        if (gameProgression)
            finished.Reset(gameProgression);
        progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                              engine::Ref<ISaveLoadSystem>(*saveLoad), finished);
        progression.Initialize();
        JournalCompletions(progression);
        progression.ShowedNewTarget().Subscribe([this](ProgressTarget& step)
                                                { journal.push_back("Shown:" + step.GetGameObject().Name()); });
        progression.LoadAndActivateProgression();
        return progression;
    }

    // Frames until the condition holds, at most `seconds` of them; whether it came to hold.
    template <class Condition> bool StepUntilTrue(Condition condition, double seconds = 10.0)
    {
        for (double passed = 0.0; passed < seconds; passed += Frame)
        {
            if (condition())
                return true;
            engine->Step();
        }
        return condition();
    }

    std::string Logs() const { return engine->DumpLogs(); }

    Quorvane::Core::LevelServices* level = nullptr;
    std::vector<std::string> missionTexts;

private:
    std::vector<std::unique_ptr<UniqueObjectData>> _targetNames;
    std::vector<std::unique_ptr<CountingMissionData>> _missions;
};

} // namespace QuorvaneTests
