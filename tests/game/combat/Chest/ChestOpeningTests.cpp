// Opening a chest: standing at it without enemies near, leaving, enemies coming near, the final open.

#include "engine/testing/AllocationCounter.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "tests/game/combat/Chest/ChestFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::Chests::ChestAction;
using Quorvane::Environment::Chests::ChestOpeningProgress;

// Leaves room for time advancing in whole frames, so a value read after a given span need not
// match it exactly. Checks that nothing moved at all use EXPECT_FLOAT_EQ instead.
constexpr float Near = 0.05f;

// Writes its calls into a shared journal.
class JournalAction final : public ChestAction
{
public:
    void SelfConstruct() override { journal->push_back(name + ".SelfConstruct"); }
    void Initialize() override { journal->push_back(name + ".Initialize"); }
    void InvokeActionOnOpen(Chest& chest, Quorvane::Characters::Player& player) override
    {
        // Writes entries such as First.Open(Hero,opened), which record both who opened the chest
        // and whether it already counted as open when the action ran.
        journal->push_back(name + ".Open(" + player.GetGameObject().Name() + "," +
                           (chest.IsOpened() ? "opened" : "closed") + ")");
    }

    std::string name;
    // Must be set before the chest's first step, since SelfConstruct already writes through it.
    std::vector<std::string>* journal = nullptr;
};

class ChestOpeningTest : public ChestFixture
{
protected:
    // Counts the progress's started and stopped events.
    void Listen(Chest& chest)
    {
        // Call this after MakeChest and before the first Enter, or the first start is missed. It
        // also counts how often the progress reaches zero.
        ChestOpeningProgress& progress = *chest.OpeningProgress();
        progress.StartedOpening.Subscribe([this] { ++started; });
        progress.StoppedOpening.Subscribe([this] { ++stopped; });
        progress.ProgressHitZero.Subscribe([this] { ++hitZero; });
    }
    float Passed(Chest& chest) { return chest.OpeningProgress()->PassedTime(); }

    int started = 0;
    int stopped = 0;
    int hitZero = 0;
};

TEST_F(ChestOpeningTest, StandingThreeSecondsWithNoEnemyNearOpensTheChest)
{
    Quorvane::Characters::Player& hero = MakeHero();
    Chest& chest = MakeChest();
    Enter(hero);
    Seconds(2.9);
    EXPECT_FALSE(chest.IsOpened());
    EXPECT_TRUE(bar->IsShown()) << "the bar shows while opening";
    // The bar shows a share of the full time, here about 0.967, and not seconds.
    EXPECT_NEAR(bar->ProgressAmount(), 2.9f / 3.0f, Near);
    Seconds(0.15);
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_EQ(openedCount, 1);
    EXPECT_FALSE(chest.Enabled()) << "no per-frame work once open";
    EXPECT_FALSE(bar->IsShown());
}

// Traces the time through a break: 2.0 in, minus 0.5 x 2 outside gives 1.0, then 1.9 more gives
// 2.9 and a last 0.15 gives 3.05.
TEST_F(ChestOpeningTest, TwoSecondsInHalfASecondOutLeaveOneSecondSoTwoMoreOpenIt)
{
    Quorvane::Characters::Player& hero = MakeHero();
    Chest& chest = MakeChest();
    Listen(chest);
    Enter(hero);
    Seconds(2.0);
    EXPECT_NEAR(Passed(chest), 2.0f, Near);
    Exit(hero);
    Seconds(0.5);
    EXPECT_NEAR(Passed(chest), 1.0f, Near) << "2 - 2 x 0.5";
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(bar->IsShown()) << "hidden while running back";
    Enter(hero);
    Seconds(1.9);
    EXPECT_FALSE(chest.IsOpened());
    Seconds(0.15);
    EXPECT_TRUE(chest.IsOpened());
    // One start for each Enter: coming back counts as a new start even though the progress was
    // kept.
    EXPECT_EQ(started, 2);
}

TEST_F(ChestOpeningTest, AnEnemyNearTheHeroFreezesTheProgressWithoutStoppingTheOpening)
{
    Quorvane::Characters::Player& hero = MakeHero();
    Fighter enemy = MakeFighter("Enemy", *red, 30.0f, 0.0f);
    Chest& chest = MakeChest();
    Listen(chest);
    Enter(hero);
    Seconds(1.0);
    const float before = Passed(chest);
    EXPECT_NEAR(before, 1.0f, Near);
    const float barBefore = bar->ProgressAmount();
    // The chest trigger is left alone here; the enemy is reported to the hero's combat, so the
    // hero still stands at the chest.
    FighterFixture::Enter(heroFighter, enemy);
    // Asserted first, because the freeze checks below would mean nothing if the hero had not
    // noticed the enemy.
    ASSERT_TRUE(heroFighter.combat->HasEnemiesNearBy());
    Seconds(2.0);
    EXPECT_FLOAT_EQ(Passed(chest), before);
    EXPECT_FLOAT_EQ(bar->ProgressAmount(), barBefore) << "the bar stays as it was";
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(stopped, 0) << "no StoppedOpening for an enemy";
    EXPECT_TRUE(chest.OpeningProgress()->IsOpening());
    EXPECT_FALSE(chest.IsOpened());

    FighterFixture::Exit(heroFighter, enemy);
    // 1.0 second from before the freeze plus 2.1 makes 3.1, past the limit. Had the progress been
    // reset, 2.1 would leave the chest closed.
    Seconds(2.1);
    EXPECT_TRUE(chest.IsOpened()) << "goes on from where it froze";
}

TEST_F(ChestOpeningTest, LeavingEmptiesTheBarAtTwiceTheSpeedAndAtZeroTheChestIdles)
{
    Quorvane::Characters::Player& hero = MakeHero();
    Chest& chest = MakeChest();
    Listen(chest);
    EXPECT_FALSE(chest.Enabled()) << "idle until the hero comes";
    Enter(hero);
    Seconds(1.0);
    Exit(hero);
    // Checked before any time passes, so leaving by itself must not switch the chest off.
    EXPECT_TRUE(chest.Enabled()) << "still running back";
    Seconds(0.3);
    // 1.0 - 0.3 x 2 = 0.4.
    EXPECT_NEAR(Passed(chest), 0.4f, Near);
    EXPECT_TRUE(chest.Enabled());
    // Another 0.3 seconds would take off 0.6 from the 0.4 left, so this step crosses zero and
    // shows that the value is clamped.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Passed(chest), 0.0f) << "never below zero";
    EXPECT_EQ(hitZero, 1);
    EXPECT_FALSE(chest.Enabled());
    EXPECT_FLOAT_EQ(bar->ProgressAmount(), 0.0f);
}

TEST_F(ChestOpeningTest, ActionsRunInOrderWithTheHeroBeforeOpenedAndTheLidSwingsOpen)
{
    std::vector<std::string> journal;
    std::vector<engine::Ref<ChestAction>> actions;
    for (const char* name : {"First", "Second"})
    {
        auto& action = Scene().CreateGameObject(name).AddComponent<JournalAction>();
        // Name and journal are filled in after AddComponent but before MakeChest, whose step
        // triggers the first journal entries.
        action.name = name;
        action.journal = &journal;
        actions.emplace_back(action);
    }
    Quorvane::Characters::Player& hero = MakeHero();
    engine::GameObject& lidObject = Scene().CreateGameObject("Lid");
    auto& lid = lidObject.AddComponent<Quorvane::Environment::Doors::SubDoor>();
    SetField(lid, "_openedRotation", engine::Vector3{-60.0f, 0.0f, 0.0f});
    Chest& made = MakeChest(actions);
    // MakeChest takes no lid, so it is attached afterwards; this still comes before the opening,
    // when the lid is needed.
    SetField(made, "_top", engine::Ref(lid));
    made.Opened.Subscribe([&journal](Chest& opened)
                          { journal.push_back(std::string("Opened:") + (opened.IsOpened() ? "opened" : "closed")); });
    EXPECT_EQ(journal, (std::vector<std::string>{"First.SelfConstruct", "Second.SelfConstruct", "First.Initialize",
                                                 "Second.Initialize"}));
    // Drops the setup entries so the next comparison covers the opening alone.
    journal.clear();
    Enter(hero);
    Seconds(3.1);
    // The chest already reports itself open while its actions run, and the Opened event follows
    // after the last action.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"First.Open(Hero,opened)", "Second.Open(Hero,opened)", "Opened:opened"}));
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0], openSound.get());
    Seconds(0.6);
    // The angle set as -60 reads back as 360 - 60 = 300.
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().x, 300.0f, 0.1f) << "the lid at its opened pose";
}

TEST_F(ChestOpeningTest, AnOpenChestIgnoresTheHeroAndAChestThatCannotOpenHoldsItsProgress)
{
    Quorvane::Characters::Player& hero = MakeHero();
    Chest& chest = MakeChest();
    Enter(hero);
    Seconds(3.1);
    ASSERT_TRUE(chest.IsOpened());
    // Leaving and entering again would restart a closed chest; the open one must stay disabled and
    // not raise Opened a second time.
    Exit(hero);
    Enter(hero);
    Seconds(1.0);
    EXPECT_FALSE(chest.Enabled());
    EXPECT_EQ(openedCount, 1);

    // From here trigger and bar belong to this second chest, so Enter and Exit no longer reach the
    // first.
    Chest& locked = MakeChest();
    locked.SetCanBeOpened(false);
    Enter(hero);
    // Longer than the full 3 seconds, so a chest that ignored the lock would have opened.
    Seconds(4.0);
    EXPECT_FLOAT_EQ(locked.OpeningProgress()->PassedTime(), 0.0f);
    // No new Enter is needed: the hero is still inside, and progress starts growing once opening
    // is allowed.
    locked.SetCanBeOpened(true);
    Seconds(1.0);
    const float grown = locked.OpeningProgress()->PassedTime();
    EXPECT_NEAR(grown, 1.0f, Near);
    locked.SetCanBeOpened(false);
    Exit(hero);
    // Normal decay would take off 2 seconds here and empty the 1 second gained, so an unchanged
    // value proves that the lock holds it.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(locked.OpeningProgress()->PassedTime(), grown) << "no decay either";
}

TEST_F(ChestOpeningTest, FramesOfAChestOpeningAndRunningBackAllocateNothing)
{
    Quorvane::Characters::Player& hero = MakeHero();
    Chest& chest = MakeChest();
    Enter(hero);
    // Kept outside the measurement, so allocations made on entering or in the first frames are not
    // counted.
    Seconds(0.5);
    // Ends at about 1.5 of 3 seconds, so the measured frames do not include the opening itself.
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { Seconds(1.0); }), 0u) << "opening";
    Exit(hero);
    Seconds(0.1);
    // After 0.1 seconds outside about 1.3 is left, and 0.5 more brings it to about 0.3. Zero is
    // not reached, so every measured frame is one of running back.
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { Seconds(0.5); }), 0u) << "running back";
    EXPECT_FALSE(chest.IsOpened());
}

TEST_F(ChestOpeningTest, AChestWithoutItsPlayerTriggerIsAConfigurationError)
{
    // Built without MakeChest, which would have set the trigger. Initialize is called directly so
    // the exception reaches the check instead of passing through an engine step.
    Chest& chest = Scene().CreateGameObject("Broken").AddComponent<Chest>();
    EXPECT_THROW(chest.Initialize(), std::logic_error);
}

} // namespace
} // namespace QuorvaneTests
