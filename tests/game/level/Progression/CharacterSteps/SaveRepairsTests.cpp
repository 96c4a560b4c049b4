// The save repairs at their first frame in the squad sandbox: a hired soldier put back in the roster at the level
// asked, a finished-scene mark written for a reached step, and a step hidden once another is reached.

#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/level/Progression/Targets/HireCharacterProgressionTarget.h"
#include "game/level/Progression/UpgradeFixes/AddWarriorIfCompletedHireTarget.h"
#include "game/level/Progression/UpgradeFixes/CompleteSceneIfTargetActive.h"
#include "game/level/Progression/UpgradeFixes/HideTargetIfActiveOther.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::HireCharacterProgressionTarget;
using Quorvane::Level::Progression::UpgradeFixes::AddWarriorIfCompletedHireTarget;
using Quorvane::Level::Progression::UpgradeFixes::CompleteSceneIfTargetActive;
using Quorvane::Level::Progression::UpgradeFixes::HideTargetIfActiveOther;

// Each case readies the save and the roster, calls MakeRepair, takes its readings and then steps
// one frame, which is the repair's first. Whatever differs after that frame is the repair's doing.
class AddWarriorTest : public SquadStepsTest
{
protected:
    // A hire step of the key's soldier, played as the save has it, and the repair over it, not started yet.
    AddWarriorIfCompletedHireTarget& MakeRepair(bool hireDone, int targetLevel)
    {
        // Kept in a member because the provider is given only the bare pointer, and the key has to
        // stay alive as long as the provider uses it.
        key = Key("repair_key");
        // Written before Play, since the step looks for its mark when it is loaded. The mark's key
        // is the step's name with "_opened" added, so it has to change together with the name
        // "hire_repair" below.
        if (hireDone)
            SaveLoad().SceneScope().SaveBool("hire_repair_opened", true);
        CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("Repaired", key.get());
        auto& hire = MakeStep<HireCharacterProgressionTarget>("hire_repair");
        SetField(hire, "_characterProvider", engine::Ref(provider));
        Play({&hire});
        // The hire step's own next-frame work (its zone, when it is played) is done before the repair starts.
        t->Step();
        // Made last and returned before any further frame, so the caller can still read the roster
        // as it was.
        auto& repair = Scene().CreateGameObject("Repair").AddComponent<AddWarriorIfCompletedHireTarget>();
        SetField(repair, "_hireProgressionTarget", engine::Ref(hire));
        SetField(repair, "_targetSoldierLevel", targetLevel);
        return repair;
    }
    std::string SavedRoster() { return SaveLoad().GlobalScope().GetString("player_squad_data", "<none>"); }
    // Null when the roster has no soldier with the key, which the tests use as the sign that he
    // was not added.
    std::shared_ptr<SquadMemberData> Member()
    {
        std::shared_ptr<SquadMemberData> member;
        return Roster().HasSoldierWithUniqueKey("repair_key", member) ? member : nullptr;
    }

    std::shared_ptr<UniqueSquadMemberKey> key;
};

TEST_F(AddWarriorTest, ADoneHireStepWhoseSoldierIsMissingGetsHimAddedAtTheLevelAsked)
{
    struct Case
    {
        int targetLevel;
        bool added;
        int level;
        const char* node;
    };
    // The level asked is how far down the tree the soldier goes. Level 1 is melee_1, and level 3
    // passes melee_1 and melee_2a to end at melee_2b. Level 0 names no place in the tree, so
    // nobody is added.
    for (const Case& c : {Case{1, true, 1, "melee_1"}, Case{3, true, 3, "melee_2b"}, Case{0, false, 0, ""}})
    {
        SCOPED_TRACE(c.targetLevel);
        Start();
        // A tree three levels deep: recruit, melee_1, melee_2a, melee_2b.
        SetField(Node("melee_2a"), "_nextProgression",
                 std::vector<engine::Ref<SquadSoldierProgressData>>{engine::Ref(Node("melee_2b"))});
        MakeRepair(true, c.targetLevel);
        // Read after MakeRepair and before the step, so that only the repair's own changes are
        // counted.
        const int nextId = Roster().NextUniqueId();
        const std::size_t members = Roster().AllSquadMembers().size();
        int addedEvents = 0;
        Roster().AddedNewMember().Subscribe([&addedEvents](const auto&) { ++addedEvents; });
        t->Step();

        EXPECT_EQ(Roster().NextUniqueId(), nextId + 1) << "one id used, also when he is not added";
        EXPECT_EQ(Roster().AllSquadMembers().size(), members + (c.added ? 1 : 0));
        EXPECT_EQ(addedEvents, c.added ? 1 : 0);
        std::shared_ptr<SquadMemberData> member = Member();
        // Stops the test if the soldier is there when he should not be, or the other way round.
        // The check for null below then lets the level 0 case pass without looking into a missing
        // member.
        ASSERT_EQ(member != nullptr, c.added);
        if (member)
        {
            EXPECT_EQ(member->Level(), c.level);
            EXPECT_EQ(member->DataName(), c.node);
            EXPECT_EQ(member->Name(), "Repaired");
            // Looks into the saved text itself, for example "_level":3 in the second case, to show
            // that the new soldier was written and not merely held in memory.
            EXPECT_NE(SavedRoster().find(std::string("\"_level\":") + std::to_string(c.level)), std::string::npos)
                << SavedRoster();
        }
        Stop();
        // A new empty store for the next case. Otherwise the soldier saved here would already be
        // in the roster there.
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

// Two separate reasons to do nothing. In the first round the step has no mark and the roster lacks
// the soldier; in the second the step is done but he is already there.
TEST_F(AddWarriorTest, NothingChangesForAHireStepNotDoneOrASoldierInTheRosterAlready)
{
    for (const bool inRoster : {false, true})
    {
        SCOPED_TRACE(inRoster);
        Start();
        if (inRoster)
            Hired("Repaired", "repair_key");
        // The same flag marks the step as done, so in the second round the soldier's presence is
        // the only thing holding the repair back.
        MakeRepair(inRoster, 1);
        const int nextId = Roster().NextUniqueId();
        const std::string saved = SavedRoster();
        t->Step();
        // Unlike the level 0 case above, not even an id is used up, so the repair must stop before
        // it asks for one.
        EXPECT_EQ(Roster().NextUniqueId(), nextId);
        EXPECT_EQ(SavedRoster(), saved);
        std::shared_ptr<SquadMemberData> member = Member();
        EXPECT_EQ(member != nullptr, inRoster);
        EXPECT_EQ(member ? member->Level() : 0, inRoster ? 1 : 0);
        Stop();
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

class SceneRepairTest : public CharacterStepsTest
{
protected:
    static Quorvane::Core::SceneData& RaidCamp()
    {
        return *engine::AssetDatabase::Current().Load<Quorvane::Core::SceneData>("scenes/RaidCamp");
    }
    // Reads the finished mark in the global scope, with false when none was written. The key
    // belongs to the RaidCamp scene, so both have to change together.
    static bool RaidCampFinished() { return SaveLoad().GlobalScope().GetBool("rcamp_completed", false); }
    // The step is passed as a plain ProgressTarget, so a test can hand over a step in whatever
    // state it has brought it to.
    CompleteSceneIfTargetActive& MakeRepair(ProgressTarget& step)
    {
        auto& repair = Scene().CreateGameObject("Repair").AddComponent<CompleteSceneIfTargetActive>();
        SetField(repair, "_targetToCheck", engine::Ref(step));
        SetField(repair, "_sceneToComplete", engine::Ref(RaidCamp()));
        return repair;
    }
};

TEST_F(SceneRepairTest, AStepDoneOrShownMarksTheSceneFinishedAndOneNotReachedWritesNothing)
{
    struct Case
    {
        const char* step;
        bool finished;
    };
    for (const Case& c : {Case{"done", true}, Case{"current", true}, Case{"not reached", false}})
    {
        SCOPED_TRACE(c.step);
        Start();
        auto& done = Scene().CreateGameObject("Done").AddComponent<HandStep>();
        auto& current = Scene().CreateGameObject("Current").AddComponent<HandStep>();
        auto& later = Scene().CreateGameObject("Later").AddComponent<HandStep>();
        // Two steps share the first group. Completing one leaves the group unfinished, so its
        // neighbour stays shown and the second group is not reached. That gives all three states
        // in one setup.
        Play({Group{{&done, &current}}, Group{{&later}}});
        done.CompleteTarget();
        const std::string which = c.step;
        MakeRepair(which == "done" ? static_cast<ProgressTarget&>(done) : which == "current" ? current : later);
        t->Step();
        EXPECT_EQ(RaidCampFinished(), c.finished);
        Stop();
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

class HideRepairTest : public CharacterStepsTest
{
protected:
    // Both fields are set before the next frame, in which the repair takes its one look.
    HideTargetIfActiveOther& MakeRepair(ProgressTarget& check, ProgressTarget& hide)
    {
        auto& repair = Scene().CreateGameObject("Repair").AddComponent<HideTargetIfActiveOther>();
        SetField(repair, "_targetToCheck", engine::Ref(check));
        SetField(repair, "_targetToHide", engine::Ref(hide));
        return repair;
    }
};

TEST_F(HideRepairTest, AStepDoneOrActiveAtTheFirstFrameHidesTheOtherOnce)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    auto& second = Scene().CreateGameObject("Second").AddComponent<HandStep>();
    auto& third = Scene().CreateGameObject("Third").AddComponent<HandStep>();
    auto& shown = Scene().CreateGameObject("Shown").AddComponent<HandStep>();
    auto& alsoShown = Scene().CreateGameObject("AlsoShown").AddComponent<HandStep>();
    auto& staysShown = Scene().CreateGameObject("StaysShown").AddComponent<HandStep>();
    Play({&first, &second, &third, &shown, &alsoShown, &staysShown});
    // Moves the progression on by one: first is done, second is active and third still waits. The
    // three repairs below each meet one of these states.
    first.CompleteTarget();
    MakeRepair(first, shown);      // done
    MakeRepair(second, alsoShown); // the active step
    MakeRepair(third, staysShown); // neither yet
    // One frame is the first for all three repairs, so they judge the same state.
    t->Step();
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf());
    EXPECT_FALSE(alsoShown.GetGameObject().ActiveSelf());
    EXPECT_TRUE(staysShown.GetGameObject().ActiveSelf());

    // Now third is active as well, which would have hidden its partner had it been so a frame
    // earlier. A repair that kept looking would hide it in the next step.
    second.CompleteTarget();
    ASSERT_TRUE(third.IsActiveTarget());
    t->Step();
    EXPECT_TRUE(staysShown.GetGameObject().ActiveSelf()) << "it looked once, at its first frame";
}

} // namespace
} // namespace QuorvaneTests
