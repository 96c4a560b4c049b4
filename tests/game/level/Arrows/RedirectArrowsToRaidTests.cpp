// The arrows to the raid over the squad sandbox's arrow path, with the mission panel, a follower of the arrows and
// a progression of the test's own, started in the order the main city starts them.

#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Arrows/RedirectArrowsToRaid.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::CompleteRaidProgressTarget;
using Quorvane::Core::Raids::GlobalGameRaidsPlayer;
using Quorvane::Core::Raids::StaticRaidData;
using Quorvane::Environment::PointingArrows::ArrowPathVisualization;
using Quorvane::Environment::PointingArrows::ArrowsToLevelProgression;
using Quorvane::Level::Arrows::RedirectArrowsToRaid;
using Quorvane::Level::Progression::GetToPointProgressTarget;
using Quorvane::Progression::SimpleMessageMissionData;
using Quorvane::UI::Missions::MissionDisplayUI;

// The three places are at least 40 units apart, so PointsAt with its tolerance of 1 cannot take
// one for another.
const engine::Vector3 RaidPointAt{20.0f, 0.0f, 20.0f};
const engine::Vector3 FirstStepAt{-20.0f, 0.0f, -20.0f};
const engine::Vector3 SecondStepAt{20.0f, 0.0f, -20.0f};

// Sets up far steps, a mission raid and the pieces that compete for the arrows and the panel. The
// tests compare the panel's mission with stepMission and raidMission by address, which tells whose
// mission is on show.
class RedirectArrowsToRaidTest : public CharacterStepsTest
{
protected:
    void Started() override
    {
        raid = engine::AssetDatabase::Current().Load<StaticRaidData>("raids/RaidCamp");
        stepMission = std::make_shared<SimpleMessageMissionData>();
        raidMission = std::make_shared<SimpleMessageMissionData>();
    }

    // Looked up at each call, so no pointer is carried over from one Start to the next in the
    // tests that start and stop in a loop.
    static GlobalGameRaidsPlayer& Raids()
    {
        return *Quorvane::Core::ProjectServices::GetService<GlobalGameRaidsPlayer>();
    }
    static ArrowPathVisualization& Path()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowPathVisualization>();
    }
    // Writes the completion mark straight into the global save scope, so that the raid counts as
    // done once without being played. The mark outlives the scene.
    void CompleteRaidOnce() { SaveLoad().GlobalScope().SaveInt(raid->UniqueRaidKey() + "_completed", 1); }

    // A step far from the others, which the tests finish by calling CompleteTarget, without
    // walking the hero to its trigger. Its mission is the shared stepMission.
    GetToPointProgressTarget& MakeFarStep(const char* name, const engine::Vector3& at)
    {
        auto& step = MakeStep<GetToPointProgressTarget>(name, at);
        SetField(step, "_playerTrigger", engine::Ref<PlayerTrigger>(MakeTrigger(std::string(name) + "Trigger", at)));
        SetField(step, "_dontActivateTrigger", true);
        SetField(step, "_missionData", engine::Ref<SimpleMessageMissionData>(*stepMission));
        return step;
    }

    // The panel, the redirection and the follower, in the order the scene starts them.
    RedirectArrowsToRaid& StartPieces(LevelProgression& progression, bool withPanel = true)
    {
        // The order decides who has the last word on a new step. The panel goes first and shows
        // the step's own mission, the redirection then replaces it and turns the arrows to the
        // raid, and the follower, last, turns them to the step again if its automatic mode is on.
        if (withPanel)
        {
            panel = &Scene().CreateGameObject("MissionPanel").AddComponent<MissionDisplayUI>();
            panel->Construct(progression);
            panel->Initialize();
        }
        RedirectArrowsToRaid& redirect = MakeRedirect();
        redirect.Construct(Raids(), *Quorvane::Core::LevelServices::GetService<Quorvane::Characters::IPlayerProvider>(),
                           progression, Path(), panel);
        redirect.Initialize();
        follower = &Scene().CreateGameObject("TestArrows").AddComponent<ArrowsToLevelProgression>();
        follower->Construct(Hero(), progression, Path());
        follower->Initialize();
        return redirect;
    }
    // Returned with its fields set but not yet constructed or initialized, so a test can still
    // blank a field before Initialize checks it.
    RedirectArrowsToRaid& MakeRedirect()
    {
        engine::GameObject& point = Scene().CreateGameObject("RaidPoint");
        point.GetTransform().SetPosition(RaidPointAt);
        auto& redirect = Scene().CreateGameObject("ArrowsToRaid").AddComponent<RedirectArrowsToRaid>();
        SetField(redirect, "_raidPoint", engine::Ref<engine::Transform>(point.GetTransform()));
        SetField(redirect, "_defaultCompleteRaidMission",
                 engine::Ref<Quorvane::Progression::MissionData>(*raidMission));
        return redirect;
    }

    bool PointsAt(const engine::Vector3& at) const
    {
        const engine::Vector3& target = Path().TargetPosition();
        // The path must be showing as well, so a target kept by a hidden path does not count.
        // Height is left out, because the path may move its target onto the navigation mesh.
        return Path().IsShowingPath() && std::abs(target.x - at.x) < 1.0f && std::abs(target.z - at.z) < 1.0f;
    }

    engine::Ref<StaticRaidData> raid;
    std::shared_ptr<SimpleMessageMissionData> stepMission;
    std::shared_ptr<SimpleMessageMissionData> raidMission;
    MissionDisplayUI* panel = nullptr;
    ArrowsToLevelProgression* follower = nullptr;
};

TEST_F(RedirectArrowsToRaidTest, APendingMissionRaidTakesTheArrowsAndThePanelAtOnceAndAgainAfterTheFollower)
{
    Start();
    // Set before the pieces start, because the redirection already acts on it in its Initialize.
    Raids().SetCurrentMissionRaid(raid.Get());
    GetToPointProgressTarget& first = MakeFarStep("First", FirstStepAt);
    LevelProgression& progression = Play({&first});
    StartPieces(progression);
    EXPECT_TRUE(PointsAt(RaidPointAt)) << "at once";
    EXPECT_EQ(panel->CurrentMissionData(), raidMission.get());

    // Three frames take the follower past its two-frame wait, so it has turned the arrows to the
    // step, yet they end before the repeat at 0.2 s.
    t->Step(3);
    ASSERT_TRUE(follower->IsFollowingProgression());
    EXPECT_TRUE(PointsAt(FirstStepAt)) << "the follower's first pointing comes later";
    // Longer than the 0.2 s delay, so the repeat has run and taken the arrows back.
    t->StepSeconds(0.25);
    EXPECT_TRUE(PointsAt(RaidPointAt)) << "the 0.2 s repeat comes after it";
    EXPECT_EQ(panel->CurrentMissionData(), raidMission.get());
}

TEST_F(RedirectArrowsToRaidTest, OnANewStepItActsBeforeTheFollowerWhoseAutomaticModeHasTheLastWord)
{
    Start();
    Raids().SetCurrentMissionRaid(raid.Get());
    GetToPointProgressTarget& first = MakeFarStep("First", FirstStepAt);
    GetToPointProgressTarget& second = MakeFarStep("Second", SecondStepAt);
    GetToPointProgressTarget& third = MakeFarStep("Third", FirstStepAt);
    // Three steps, so that completing the first and then the second leaves a next step to be
    // activated both times. With fewer, the second completion would end the progression.
    LevelProgression& progression = Play({&first, &second, &third});
    StartPieces(progression);
    // Gets the follower's first pointing and the 0.2 s repeat out of the way, so the changes below
    // come from the new step alone.
    t->StepSeconds(0.5);

    first.CompleteTarget();
    // No frame runs after CompleteTarget: panel, redirection and follower have all acted within
    // the call.
    EXPECT_TRUE(PointsAt(SecondStepAt)) << "the follower re-pointed after the redirection";
    EXPECT_EQ(panel->CurrentMissionData(), raidMission.get()) << "after the panel's own step mission";

    // Without the follower's answer the redirection's pointing is the last one and stays.
    follower->SetAutoUpdateArrowsWithLevelProgression(false);
    second.CompleteTarget();
    EXPECT_TRUE(PointsAt(RaidPointAt)) << "with the follower's automatic mode off the raid keeps the arrows";
}

TEST_F(RedirectArrowsToRaidTest, NothingIsTouchedForARaidCompletedOnceForNoMissionRaidOrOnACompleteRaidStep)
{
    struct Case
    {
        const char* name;
        bool missionRaid;
        bool completedOnce;
        bool raidStep;
    };
    // The raid completed once stays so in the store: that case comes last.
    for (const Case& c : {Case{"complete-raid step", true, false, true}, Case{"no mission raid", false, false, false},
                          Case{"completed once", true, true, false}})
    {
        SCOPED_TRACE(c.name);
        Start();
        if (c.completedOnce)
            CompleteRaidOnce();
        Raids().SetCurrentMissionRaid(c.missionRaid ? raid.Get() : nullptr);
        // Each case's steps are saved under names of their own: the store keeps the steps done before.
        const std::string prefix = std::string(c.name) + " ";
        GetToPointProgressTarget& first = MakeFarStep((prefix + "First").c_str(), FirstStepAt);
        ProgressTarget* second = nullptr;
        if (c.raidStep)
        {
            // This step is given no mission data, which is why the panel is expected to show
            // nothing once it is current.
            auto& step = MakeStep<CompleteRaidProgressTarget>(prefix + "RaidStep", SecondStepAt);
            SetField(step, "_raidToComplete", engine::Ref<StaticRaidData>(*raid));
            second = &step;
        }
        else
            second = &MakeFarStep((prefix + "Second").c_str(), SecondStepAt);
        LevelProgression& progression = Play({&first, second});
        StartPieces(progression);
        // In the complete-raid case the first step is an ordinary one with a raid pending, so the
        // redirection rightly acts at the start. What that case checks is the change to the second
        // step.
        if (!c.raidStep)
        {
            EXPECT_FALSE(Path().IsShowingPath()) << "nothing at once";
        }
        // Covers both the follower's first pointing and the 0.2 s repeat, so a wrong redirection
        // by the repeat would show here.
        t->StepSeconds(0.5);
        if (!c.raidStep)
        {
            EXPECT_TRUE(PointsAt(FirstStepAt)) << "the repeat changed nothing";
        }

        // With the follower quiet and the arrows and the panel set by hand to a known state, a
        // redirection on the next step could not be hidden by a later pointing.
        follower->SetAutoUpdateArrowsWithLevelProgression(false);
        Path().ShowPath(Hero().GetTransform(), FirstStepAt);
        panel->ShowMission(stepMission.get(), true);
        first.CompleteTarget();
        EXPECT_TRUE(PointsAt(FirstStepAt)) << "never redirected";
        // The other cases end on a second step that carries stepMission, so the panel shows that
        // one. The raid's mission here would mean a redirection.
        EXPECT_EQ(panel->CurrentMissionData(), c.raidStep ? nullptr : stepMission.get())
            << "the panel shows only the progression's own mission";
        Stop();
    }
}

TEST_F(RedirectArrowsToRaidTest, WithoutAPanelOnlyTheArrowsAreRedirectedAfterOneWarning)
{
    Start();
    Raids().SetCurrentMissionRaid(raid.Get());
    GetToPointProgressTarget& first = MakeFarStep("First", FirstStepAt);
    LevelProgression& progression = Play({&first});
    // The start of the scene may have logged warnings of its own; cleared, the count below belongs
    // to the pieces.
    t->Logs().Clear();
    // The panel stays null and is passed on as such: the redirection goes on with the arrows
    // instead of failing.
    StartPieces(progression, false);
    EXPECT_TRUE(PointsAt(RaidPointAt));
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 1) << t->DumpLogs();
    EXPECT_TRUE(
        t->HasLogContaining(engine::LogLevel::Warning, "RedirectArrowsToRaid 'ArrowsToRaid' got no mission panel"));
}

TEST_F(RedirectArrowsToRaidTest, AMissingRaidPointOrMissionIsAConfigurationErrorNamingTheField)
{
    for (const char* field : {"_raidPoint", "_defaultCompleteRaidMission"})
    {
        SCOPED_TRACE(field);
        Start();
        GetToPointProgressTarget& first = MakeFarStep("First", FirstStepAt);
        LevelProgression& progression = Play({&first});
        // StartPieces is not used because it would initialize the redirection before a field could
        // be blanked.
        RedirectArrowsToRaid& redirect = MakeRedirect();
        // The two fields hold references of different types, so the empty one has to be made
        // separately for each.
        if (std::string(field) == "_raidPoint")
            SetField(redirect, field, engine::Ref<engine::Transform>());
        else
            SetField(redirect, field, engine::Ref<Quorvane::Progression::MissionData>());
        // Everything but the blanked field is as in a working scene. The missing panel merely
        // warns, so the exception can come from the field alone.
        redirect.Construct(Raids(), *Quorvane::Core::LevelServices::GetService<Quorvane::Characters::IPlayerProvider>(),
                           progression, Path(), nullptr);
        EXPECT_THROW(redirect.Initialize(), std::logic_error);
        // The message names the field, so the error logged for one turn of the loop cannot satisfy
        // the other.
        EXPECT_TRUE(t->HasLogContaining(engine::LogLevel::Error,
                                        "RedirectArrowsToRaid 'ArrowsToRaid' has no " + std::string(field)))
            << t->DumpLogs();
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
