// The intro's fake goals: where the ground arrows point and what the mission panel shows once the hero walks in.

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Intro/FakeIntroTarget.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "tests/game/level/Intro/CalmCityFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::PointingArrows::ArrowPathVisualization;
using Quorvane::Level::Intro::FakeIntroTarget;
using Quorvane::Progression::MissionData;
using Quorvane::Progression::SimpleMessageMissionData;
using Quorvane::UI::Missions::MissionDisplayUI;

// TriggerAt, EarlierTarget and MovePoint lie at least 6 units apart in x, far beyond the 1 unit
// PointsAt allows, so one arrow target can never match two of them.
const engine::Vector3 TriggerAt{-10.0f, 0.0f, -12.0f};
const engine::Vector3 EarlierTarget{10.0f, 0.0f, -16.0f};
const engine::Vector3 MovePoint{-16.0f, 0.0f, -16.0f};

class FakeTargetTest : public CalmCityTest
{
protected:
    void Started() override
    {
        // Both missions are replaced whenever this hook runs, so pointers got from ours.get() or
        // other.get() belong to the run they were taken in and have to be fetched again after the
        // next Start.
        for (auto* mission : {&ours, &other})
        {
            *mission = std::make_shared<SimpleMessageMissionData>();
            // `mission` is the address of the member itself, so comparing it with &ours tells
            // which of the two is being filled. The texts differ only to tell the missions apart.
            SetField(**mission, "_simpleMessage", std::string(mission == &ours ? "Follow the street" : "Earlier"));
        }
    }

    static ArrowPathVisualization& Path()
    {
        return *Quorvane::Core::LevelServices::GetService<ArrowPathVisualization>();
    }
    // True only while a path is shown, so a target left over from a hidden path does not count.
    // Height is ignored, and x and z must each be off by strictly less than 1: an arrow at (10.4,
    // 2, -16) matches EarlierTarget, one at (11, 0, -16) does not.
    bool PointsAt(const engine::Vector3& at) const
    {
        const engine::Vector3& target = Path().TargetPosition();
        return Path().IsShowingPath() && std::abs(target.x - at.x) < 1.0f && std::abs(target.z - at.z) < 1.0f;
    }

    // The content's panel put on the sandbox's main canvas, as a scene places it.
    MissionDisplayUI& PlacePanel()
    {
        auto& canvas = On<Quorvane::UI::MainCanvas>("MainCanvas");
        engine::GameObject& made = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/MissionPanel"));
        made.GetTransform().SetParent(&canvas.GetTransform());
        auto* panel = made.GetComponent<MissionDisplayUI>();
        // The panel is made at run time, so the canvas's reference to it is filled in by hand. Do
        // this before the target's first frame: in the test without a panel, the warning about the
        // missing one is already logged after a single step.
        SetField(canvas, "_missionsDisplay", engine::Ref<MissionDisplayUI>(panel));
        return *panel;
    }
    // The current mission's line (the prefab's "Line"; the completed line stands above it).
    static bool PanelShown(MissionDisplayUI& panel)
    {
        // Only direct children are searched. ActiveInHierarchy makes the line count as hidden also
        // when the panel or a parent above it is switched off.
        for (engine::Transform* child : panel.GetTransform().Children())
            if (child->GetGameObject().Name() == "Line")
                return child->GetGameObject().ActiveInHierarchy();
        // A panel without a "Line" child reads the same as a hidden one.
        return false;
    }

    // Not yet started.
    FakeIntroTarget& MakeTarget(MissionData* mission, bool withMovePoint)
    {
        // Kept in the member because HeroEnters waits on it; HeroEnters must therefore come after
        // MakeTarget, as `trigger` is null until then.
        trigger = &MakeTrigger("FakeTargetTrigger", TriggerAt);
        auto& target = Scene().CreateGameObject("FakeTarget").AddComponent<FakeIntroTarget>();
        SetField(target, "_triggerToActivate", engine::Ref<PlayerTrigger>(*trigger));
        // May be null: that is the case in which the entry hides the panel instead of showing a
        // mission.
        SetField(target, "_mission", engine::Ref<MissionData>(mission));
        // Left unset, the reference selects the target's other branch, in which the arrows hide at
        // the entry instead of turning.
        if (withMovePoint)
            SetField(target, "_optionalMoveTarget", engine::Ref<engine::Transform>(MakePoint("MovePoint", MovePoint)));
        return target;
    }

    // The hero put into the trigger; steps until it has seen him.
    void HeroEnters()
    {
        Hero().Movement()->TeleportTo(TriggerAt, engine::Vector3{0.0f, 0.0f, 1.0f});
        Hero().Movement()->ForceStopMovement();
        // Stepping stops at the frame in which the trigger first holds him, so delays stepped
        // afterwards count from the entry. A failed ASSERT leaves only this helper; the calling
        // test runs on with the failure recorded.
        ASSERT_GT(StepUntil([&] { return trigger->HasEnteredItemsInside(); }, 0.2f), 0);
    }

    std::shared_ptr<SimpleMessageMissionData> ours;
    std::shared_ptr<SimpleMessageMissionData> other;
    PlayerTrigger* trigger = nullptr;
};

TEST_F(FakeTargetTest, WithAMovePointTheArrowsTurnToIt0Point2SecondsAfterTheEntryWithoutOneTheyHideAtOnce)
{
    for (const bool withMovePoint : {true, false})
    {
        SCOPED_TRACE(withMovePoint);
        Start();
        FakeIntroTarget& target = MakeTarget(ours.get(), withMovePoint);
        t->Step();
        // The arrows get a known target first, so that both a turn to the move point and a hidden
        // path show up as a change from it.
        Path().ShowPath(Hero().GetTransform(), EarlierTarget);
        t->Step();
        ASSERT_TRUE(PointsAt(EarlierTarget));

        HeroEnters();
        EXPECT_TRUE(target.Activated());
        if (!withMovePoint)
        {
            EXPECT_FALSE(Path().IsShowingPath()) << "at once";
            // Each pass of the loop starts its own run, so this branch has to stop the game itself
            // before skipping the delay checks.
            Stop();
            continue;
        }
        // Two steps of 0.12 s straddle the 0.2 s delay: 0.12 s after the entry the old target must
        // still stand, 0.24 s after it the new one must.
        t->StepSeconds(0.12);
        EXPECT_TRUE(PointsAt(EarlierTarget)) << "not before 0.2 s";
        t->StepSeconds(0.12);
        EXPECT_TRUE(PointsAt(MovePoint));

        // Once a scene load.
        Path().ShowPath(Hero().GetTransform(), EarlierTarget);
        // He has to leave first: while he stands inside, HasEnteredItemsInside would hold at once
        // and HeroEnters would pass without a new entry.
        PutHeroStillAt(Away);
        HeroEnters();
        // More than twice the delay, so a second turn of the arrows, had one been started, would
        // have happened by now.
        t->StepSeconds(0.5);
        EXPECT_TRUE(PointsAt(EarlierTarget));
        Stop();
    }
}

TEST_F(FakeTargetTest, TheMissionIsShownOnlyWhenAnotherIsCurrentAndWithoutOneThePanelHides)
{
    enum class Before
    {
        Other,
        // Our mission stays the panel's current one while its line is off, which differs from
        // another mission being current.
        OursHidden,
    };
    struct Case
    {
        const char* name;
        bool withMission;
        Before before;
        bool shown;
    };
    const std::vector<Case> cases{
        {"another current: ours shown", true, Before::Other, true},
        {"ours current, hidden: left hidden", true, Before::OursHidden, false},
        {"no mission: the panel hides", false, Before::Other, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Start();
        MissionDisplayUI& panel = PlacePanel();
        MakeTarget(c.withMission ? ours.get() : nullptr, false);
        t->Step();
        // The panel's state is set after the target's first step, so only the entry into the
        // trigger can change it from here on.
        if (c.before == Before::Other)
            panel.ShowMission(other.get(), true);
        else
        {
            // Shown first and then hidden: this is how the panel comes to hold our mission as
            // current without showing it.
            panel.ShowMission(ours.get(), true);
            panel.HideCurrentMissions();
        }
        // Guards the starting point: without it the "left hidden" case could not be told from a
        // panel that had never been set up as meant.
        ASSERT_EQ(PanelShown(panel), c.before == Before::Other);

        HeroEnters();
        EXPECT_EQ(PanelShown(panel), c.shown);
        // Without a mission only the line's visibility is checked; which mission the panel still
        // holds then is left open.
        if (c.withMission)
        {
            EXPECT_EQ(panel.CurrentMissionData(), ours.get());
        }
        Stop();
    }
}

TEST_F(FakeTargetTest, ASceneWithoutAMissionPanelWarnsAndStillMovesTheArrows)
{
    Start();
    MakeTarget(ours.get(), true);
    t->Step();
    EXPECT_TRUE(t->HasLog(engine::LogLevel::Warning, "FakeIntroTarget 'FakeTarget' found no mission panel on the main "
                                                     "canvas: only the arrows change"))
        << t->DumpLogs();
    HeroEnters();
    // Past the 0.2 s delay with room to spare; the missing panel must not keep the entry from
    // reaching the arrows.
    t->StepSeconds(0.3);
    EXPECT_TRUE(PointsAt(MovePoint));
}

} // namespace
} // namespace QuorvaneTests
