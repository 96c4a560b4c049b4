// The main city's egg-potion loop: its cycles and their saving, the guidance between the raids and the egg, the
// analytics levels and the interstitial asked for after each potion.

#include "tests/game/level/Progression/MainCity/BringPotionFixture.h"

namespace QuorvaneTests
{
namespace
{

class BringPotionLoopTest : public BringPotionFixture
{
protected:
    // Only the city is up when a test begins, so saves and counts written before Place are what
    // the loop finds at its start.
    BringPotionLoopTest() { StartCity(); }

    // Gives {paid, asked} for the current cycle: {2, 3} means two potions paid of three.
    std::vector<int> Cycle() const
    {
        const Quorvane::SpendZones::SpendData& entry = spendZone->ResourcesToSpend().front();
        return {entry.SpentAmount(), entry.TargetItemsCount()};
    }
};

TEST_F(BringPotionLoopTest, TheEggGrowsByAShareOfWhatIsLeftAtEachCycle)
{
    BringPotionFakeTarget& made = Place(true);
    struct Case
    {
        int cycles;
        float progress;
    };
    // Each cycle adds 0.33 of what is still missing: 0.33, then 0.33 + 0.67 * 0.33 = 0.5511, then
    // 0.5511 + 0.4489 * 0.33 = 0.699237. The egg comes ever nearer to 1 without a last cycle.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 0.33f}, Case{2, 0.5511f}, Case{3, 0.699237f}})
        EXPECT_NEAR(made.GetProgressFromCompletedLoops(c.cycles), c.progress, 1e-6f) << c.cycles;
}

TEST_F(BringPotionLoopTest, TheFirstCycleAsksOnePotionAndFillingItSavesTheNextAndGrowsTheEggToAThird)
{
    BringPotionFakeTarget& made = Place(true);
    EXPECT_EQ(Cycle(), (std::vector<int>{0, 1}));
    std::vector<int> spent;
    zone->OnPotionSpent.Subscribe([&spent](int total) { spent.push_back(total); });
    inventory->Set(potion, 1);
    // With one potion asked, this payment is also the last of its cycle. The total becomes 1,
    // while the stored amount is back at 0 and the target goes from 1 to 2.
    PayPotion();
    EXPECT_EQ(spent, std::vector<int>{1});
    EXPECT_EQ(CityScope().GetInt("fake_egg_target", -1), 2);
    EXPECT_EQ(CityScope().GetInt("fake_egg_stored", -1), 0);
    EXPECT_EQ(CityScope().GetInt("fake_egg_total_spent", -1), 1);
    EXPECT_EQ(CityScope().GetInt("egg_loops_count", -1), 1);
    EXPECT_EQ(made.CompletedLoopsCount(), 1);
    EXPECT_EQ(Cycle(), (std::vector<int>{0, 2})) << "one more potion asked, none paid";
    EXPECT_EQ(analytics->levels, (std::vector<std::string>{"mainc_egg_potion_bring_1", "mainc_dragon_egg_grow_1"}));
    EXPECT_TRUE(visual->IsPlayingCutScene());
    // The cutscene is still playing right after the payment, so time has to pass before the bar
    // and the hero's line can be checked.
    Seconds(4.1);
    EXPECT_NEAR(widget->GrowProgressBar().Fill(), 0.33f, 1e-4f);
    EXPECT_EQ(bubbles->said, std::vector<std::string>{"AfterGrow"}) << "the hero speaks once the egg has grown";
}

TEST_F(BringPotionLoopTest, APartlyPaidCycleIsShownAsItWasAfterARestart)
{
    // Saved before Place, which loads them. Two finished cycles go with a target of 3, as the
    // first asks one potion and each later one asks one more.
    CityScope().SaveInt("fake_egg_target", 3);
    CityScope().SaveInt("egg_loops_count", 2);
    Place(true);
    PayPotion();
    PayPotion();
    EXPECT_EQ(CityScope().GetInt("fake_egg_stored", -1), 2);
    RestartCity();
    Place(true);
    EXPECT_EQ(Cycle(), (std::vector<int>{2, 3}));
    // Counts just the two potions paid here, because no total was saved for the two earlier
    // cycles.
    EXPECT_EQ(zone->TotalSpentAmount(), 2);
    EXPECT_NEAR(widget->GrowProgressBar().Fill(), 0.5511f, 1e-4f) << "the egg as two cycles left it";
    PayPotion();
    EXPECT_EQ(CityScope().GetInt("fake_egg_target", -1), 4);
    EXPECT_EQ(CityScope().GetInt("egg_loops_count", -1), 3);
}

// Read as a cycle that can still be filled: a target below 1, or paid up to its target (a quit while the last
// potion flew).
TEST_F(BringPotionLoopTest, ASavedCycleThatCouldNeverFillIsReadAsOneThatCan)
{
    struct Case
    {
        int target;
        int stored;
        std::vector<int> loaded;
    };
    // A target below 1 becomes 1, and a stored amount that reaches the target becomes one less
    // than it: 5 of 2 loads as 1 of 2, and 2 of -4 as 0 of 1.
    for (const Case& c : {Case{3, 3, {2, 3}}, Case{2, 5, {1, 2}}, Case{0, 0, {0, 1}}, Case{-4, 2, {0, 1}}})
    {
        SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.target));
        CityScope().SaveInt("fake_egg_target", c.target);
        CityScope().SaveInt("fake_egg_stored", c.stored);
        // Cleared so that the warning found below belongs to this case and not to an earlier one.
        t->Logs().Clear();
        Place(true);
        EXPECT_EQ(Cycle(), c.loaded);
        EXPECT_FALSE(spendZone->IsFullyFilled()) << "the zone takes the next potion";
        EXPECT_TRUE(t->HasLogContaining(engine::LogLevel::Warning, "BringPotionToEggEndlessSpendZone 'PotionZone'"))
            << t->DumpLogs();
        EXPECT_EQ(CityScope().GetInt("fake_egg_target", -99), c.target) << "repaired in memory only";
        // The loop count carries over from case to case through RestartCity, so the check is
        // relative to its value here.
        const int before = CityScope().GetInt("egg_loops_count", 0);
        for (int left = c.loaded[1] - c.loaded[0]; left > 0; --left)
            PayPotion();
        EXPECT_EQ(CityScope().GetInt("egg_loops_count", 0), before + 1) << "the cycle fills";
        RestartCity();
    }
}

TEST_F(BringPotionLoopTest, TheGuidanceLeadsToTheEggWhileTheHeroHasAPotionAndToTheRaidsWithout)
{
    Place(false);
    // A potion is held on purpose: even so, nothing may be shown until the raid step completes.
    inventory->Set(potion, 1);
    EXPECT_EQ(missions->CurrentMissionData(), nullptr) << "nothing before the raid step";
    EXPECT_FALSE(arrows->IsShowingPath());
    EXPECT_TRUE(mapTrigger->ActiveSelf());
    inventory->Set(potion, 0);

    activateAfter->CompleteTarget();
    EXPECT_EQ(Guidance(), "map, arrows to the map, trigger shown");
    inventory->Set(wood, 3);
    EXPECT_EQ(Guidance(), "map, arrows to the map, trigger shown") << "other kinds change nothing";
    inventory->Set(potion, 1);
    EXPECT_EQ(Guidance(), "egg, arrows to the egg, trigger hidden") << "the first potion";
    inventory->Set(potion, 2);
    EXPECT_EQ(Guidance(), "egg, arrows to the egg, trigger hidden");
    // Drops from 2 straight to 0, so the switch has to follow the count itself and not single
    // payments.
    inventory->Set(potion, 0);
    EXPECT_EQ(Guidance(), "map, arrows to the map, trigger shown") << "the last potion paid";
}

TEST_F(BringPotionLoopTest, ALoopWhoseStepIsDoneLeadsAtOnceAtTheSceneStart)
{
    // Set before the loop exists, so no count change reaches it later; it has to ask the inventory
    // when it starts.
    inventory->Set(potion, 1);
    BringPotionFakeTarget& made = Place(true);
    EXPECT_TRUE(made.LoopStarted());
    EXPECT_EQ(Guidance(), "egg, arrows to the egg, trigger hidden");
}

TEST_F(BringPotionLoopTest, EachPaidPotionAsksForOneInterstitialFiveSecondsLater)
{
    // With three asked, two payments leave the cycle unfilled, so no growth is reported among the
    // analytics levels.
    CityScope().SaveInt("fake_egg_target", 3);
    Place(true);
    const double start = engine::Time::TimeSinceStartAsDouble();
    PayPotion();
    Seconds(1.0);
    PayPotion();
    // Payments fall at 0 and 1 seconds, and it is now 4.9, just short of the first request. The
    // requests are due at 5 and 6, which shows that the second payment does not restart the first
    // one's wait.
    Seconds(3.9);
    EXPECT_TRUE(ads->interstitials.empty());
    Seconds(0.2);
    ASSERT_EQ(ads->interstitials, std::vector<std::string>{"int_spent_egg_potion"});
    EXPECT_NEAR(ads->times[0] - start, 5.0, 0.05);
    Seconds(1.0);
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_NEAR(ads->times[1] - start, 6.0, 0.05);
    // Well past both waits, to show that neither request repeats.
    Seconds(10.0);
    EXPECT_EQ(ads->interstitials.size(), 2u) << "one request per potion";
    EXPECT_EQ(analytics->levels, (std::vector<std::string>{"mainc_egg_potion_bring_1", "mainc_egg_potion_bring_2"}));
}

} // namespace
} // namespace QuorvaneTests
