// The main city's dragon egg from content, as a player meets it over one data folder: the quarry of
// "main-city-road" grows it halfway, the raid camp's win whole, and its hatching timer starts 5 s after that; a
// day later (86,399 s by the device clock) the city shows that it can hatch. The frames of the city with the timer
// on allocate nothing.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Characters/CharacterOpener.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"
#include "tests/support/MainCityOpeningDone.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;
using Environment::MainCity::DragonEgg;

// The hatching timer's length. [Units: s]
constexpr double Day = 86399.0;

// Plays the city over one store through several runs: a test starts the game, acts, quits and
// starts again, and what it checks after a start rests on what the earlier runs saved. The helpers
// look up their objects at each call, so no reference is carried from one run into the next.
// WinTheRaidAfterTheCityRoad is the shared run-up that leaves the timer about a second old; tests
// of other stages combine PlayRoad and WinTheRaid themselves. Helpers that can fail fatally are
// wrapped in ASSERT_NO_FATAL_FAILURE, since a fatal failure returns only from the function it
// happens in.
class MainCityEggTest : public StoredGameFixture
{
protected:
    // The store is seeded before the first Start, so even a test's first run finds the opening
    // done.
    MainCityEggTest() : StoredGameFixture("MainCity")
    {
        // Its runs start past the opening, as the app's do after "main-city-opening".
        QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    }

    DragonEgg& Egg() { return On<DragonEgg>("DragonEgg"); }
    // Needs a started game with the city as the active scene, because the step is looked up there
    // by its root's name.
    Level::Progression::ProgressTarget& RaidStep()
    {
        return *(*t)->Scenes()
                    .ActiveScene()
                    ->FindRoot("RaidCampStep")
                    ->GetComponent<Level::Progression::ProgressTarget>();
    }
    // Raids belong to the project's services, not to the city's scene, so a win marked here can be
    // met by the city at its next start.
    Core::Raids::GlobalGameRaidsPlayer& Raids()
    {
        return *Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
    }

    Core::SaveLoad::IScopeData& CityScope()
    {
        return Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>()->SceneScope();
    }
    engine::Vector3 RootPosition(const char* root)
    {
        return (*t)->Scenes().ActiveScene()->FindRoot(root)->GetTransform().Position();
    }
    // The arrows show a path to the point.
    bool ArrowsTo(const engine::Vector3& point)
    {
        // A city without the arrows' service counts as showing no path, so a check fails with a
        // plain false instead of a crash.
        auto* path = Core::LevelServices::GetServiceOrDefault<Environment::PointingArrows::ArrowPathVisualization>();
        if (!path || !path->IsShowingPath())
            return false;
        const engine::Vector3 offset = path->TargetPosition() - point;
        // Height is left out, and the two ground offsets are added, which is a little stricter
        // than the straight distance: 0.03 and 0.03 make 0.06 and fail, though the points lie
        // about 0.042 apart.
        return std::abs(offset.x) + std::abs(offset.z) < 0.05f;
    }
    // Empty when there is no panel or no current mission, so that a comparison with the expected
    // line fails readably.
    std::string Mission()
    {
        const auto* panel = On<UI::MainCanvas>("MainCanvas").MissionsDisplay();
        const auto* mission = panel ? panel->CurrentMissionData() : nullptr;
        return mission ? mission->GetMissionMessage() : std::string{};
    }
    Characters::Player& Hero() { return On<Characters::Player>("Hero"); }
    float GroundDistance(const engine::Vector3& a, const engine::Vector3& b)
    {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    // The egg at the progress in its share of steps, its model's scale and its widget's grow bar.
    void ExpectEggAt(float progress)
    {
        // Puts the expected progress into each failure message, as one test calls this for 0, 0.5
        // and 1.
        SCOPED_TRACE(progress);
        DragonEgg& egg = Egg();
        EXPECT_FLOAT_EQ(egg.NormalizedEggProgress(), progress);
        const engine::Transform* model = egg.GetTransform().Find("Model");
        ASSERT_NE(model, nullptr);
        // The expected scale is asked of the egg's own grow animation, so this checks that the
        // model follows it, whatever sizes are authored.
        const engine::Vector3 scale = egg.EggVisual().GrowAnimation()->ScaleOf(progress);
        EXPECT_NEAR(model->LocalScale().x, scale.x, 1e-4f);
        EXPECT_NEAR(model->LocalScale().y, scale.y, 1e-4f);
        EXPECT_NEAR(model->LocalScale().z, scale.z, 1e-4f);
        EXPECT_NEAR(egg.EggUI().GrowProgressBar().Fill(), progress, 1e-4f);
    }

    // The quarry's road played, the raid camp won, then the city visited: the raid step completes a frame into
    // the visit, the egg grows whole and 5 s later its timer starts, which runs 1 s before the game is closed.
    void WinTheRaidAfterTheCityRoad()
    {
        ASSERT_NO_FATAL_FAILURE(PlayRoad("main-city-road"));
        Start();
        WinTheRaid();
        Start();
        t->StepSeconds(6.0);
        ASSERT_TRUE(Egg().EggTimer().IsRunning()) << t->DumpLogs();
        (*t)->NotifyQuit();
        // The quit is announced before the game is taken down, and the next Start must find the
        // running timer in the store.
        Stop();
    }
    // The raid camp won while the city is up, then the game closed.
    void WinTheRaid()
    {
        // No battle is fought: the raid is marked as won by its asset. The game must be running at
        // the call and is closed after it, so the caller has to Start again to see the effect.
        Raids().MarkRaidAsCompleted(
            *engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp"));
        (*t)->NotifyQuit();
        Stop();
    }
};

TEST_F(MainCityEggTest, TheQuarryThenTheRaidGrowTheEggAndItsTimerStartsFiveSecondsAfterTheRaid)
{
    Start();
    ExpectEggAt(0.0f);
    EXPECT_FALSE(Egg().EggTimer().IsRunning());
    Stop();

    ASSERT_NO_FATAL_FAILURE(PlayRoad("main-city-road"));
    Start();
    // One of the egg's two steps is done, the quarry, so its share is 1 / 2 = 0.5.
    ExpectEggAt(0.5f);
    EXPECT_FALSE(Egg().EggTimer().IsRunning()) << "the raid is still to win";
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene()) << "no cut-scene at a start";

    WinTheRaid();
    Start();
    // The raid step completes a frame after it became the current one.
    ASSERT_GT(StepUntil([this] { return RaidStep().IsOpened(); }, 1.0f), 0);
    // No frame is stepped since the raid step opened, so the cut-scene must begin along with it.
    EXPECT_TRUE(Egg().EggVisual().IsPlayingCutScene());
    t->StepSeconds(4.1);
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene()) << "4 s of cut-scene";
    ExpectEggAt(1.0f);
    EXPECT_FALSE(Egg().EggTimer().IsRunning());
    // The waits since the raid step add up to 4.1 + 0.7 = 4.8 s and then 5.1 s, which encloses the
    // 5 s delay from both sides.
    t->StepSeconds(0.7);
    EXPECT_FALSE(Egg().EggTimer().IsRunning()) << "4.8 s after the raid step";
    t->StepSeconds(0.3);
    EXPECT_TRUE(Egg().EggTimer().IsRunning()) << "5.1 s after it";
    // Started at about 5 s and read at 5.1 s, the timer has about 0.1 s on it; one that counted
    // from the raid step would already show about 5 s.
    EXPECT_LT(Egg().EggTimer().PassedTime(), 0.2f) << "from 0";
    EXPECT_FALSE(Egg().EggUI().GrowProgressBar().IsShown()) << "the time-left bar in its place";
}

TEST_F(MainCityEggTest, ADayAfterTheTimerStartedTheCityShowsTheEggCanHatch)
{
    ASSERT_NO_FATAL_FAILURE(WinTheRaidAfterTheCityRoad());
    // The second of play before makes the day.
    Start(Day - 1.0);
    // Checked before any step: 86,398 s passed with the game closed, and with the second played
    // before, the timer reaches its 86,399 s right at the start.
    EXPECT_TRUE(Egg().EggTimer().IsTimerFinished());
    EXPECT_TRUE(Egg().EggUI().OpenMessageActive()) << "the ready-to-hatch message";
    EXPECT_TRUE(On<Environment::MainCity::DragonEggOpener>("EggHatching").IsOpen()) << "and the hatching point";
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene());
    t->StepSeconds(4.1);
    EXPECT_TRUE(Egg().EggVisual().IsPlayingCutScene()) << "the egg shown 4 s after the start";
    // The time since the start comes to 9.9 s here and to 10.2 s after the next wait. A scene that
    // begins at 4 s and lasts 4 + 2 = 6 s ends at 10 s, between the two checks.
    t->StepSeconds(5.8);
    EXPECT_TRUE(Egg().EggVisual().IsPlayingCutScene()) << "with 2 s more of camera";
    t->StepSeconds(0.3);
    EXPECT_FALSE(Egg().EggVisual().IsPlayingCutScene());
}

TEST_F(MainCityEggTest, FramesOfTheCityWithTheTimerOnAllocateNothing)
{
    ASSERT_NO_FATAL_FAILURE(WinTheRaidAfterTheCityRoad());
    Start();
    // A save builds its texts and so allocates; one that fell into the measured frames would fail
    // the test for a reason other than the timer.
    ASSERT_NO_FATAL_FAILURE(PutOffTheSave());
    ASSERT_TRUE(Egg().EggTimer().IsRunning()) << "every listed step done: at once at a start";
    // The canvases laid out and the worker back at work on the quarry.
    t->StepSeconds(6.0);
    const SteadyFrames frames = StepSteadyFrames(600);
    // Without a lower bound the next check could pass on hardly any measured frames.
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "");
    // Still running at the end, so the measured frames had the timer on throughout.
    EXPECT_TRUE(Egg().EggTimer().IsRunning());
}

TEST_F(MainCityEggTest, WithTheRaidDoneAPotionLeadsTheArrowsToItsZoneAndPayingItGrowsTheLoopAndAsksForAnAdLater)
{
    ASSERT_NO_FATAL_FAILURE(WinTheRaidAfterTheCityRoad());
    Start();
    t->StepSeconds(1.0);
    // The state before the potion, so that the turn of the arrows and of the mission below can be
    // put down to it.
    EXPECT_TRUE(ArrowsTo(RootPosition("OpenMapZone"))) << "no potion: to the raids";
    EXPECT_EQ(Mission(), "Find egg potions on raids");

    auto* potion = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>("economy/EggPotion").Get();
    ASSERT_NE(potion, nullptr);
    MetaStorages::IMetaStorage* storedIn = nullptr;
    ASSERT_TRUE(On<MetaStorages::MainMetaStorage>("Economy").TryAddResource(*potion, storedIn));
    // One frame has to be enough for both the arrows and the mission to follow the new potion.
    t->Step();
    EXPECT_TRUE(ArrowsTo(RootPosition("PotionZone"))) << "a potion: to the egg's zone";
    EXPECT_EQ(Mission(), "Bring the potion to the egg");

    // The list of requests is read from the concrete ads class. A cast to a reference throws
    // std::bad_cast if another implementation is registered, so the test cannot go on with the
    // wrong one.
    auto& ads = dynamic_cast<Core::AnalyticsAndAdvertisement::VandrelAds&>(
        *Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
    // Counts afresh at each call and only this one placement, so other interstitials requested
    // meanwhile do not disturb the result.
    const auto requests = [&ads]
    {
        const auto& all = ads.RequestedInterstitials();
        return std::count(all.begin(), all.end(), std::string("int_spent_egg_potion"));
    };
    ASSERT_EQ(requests(), 0);
    Hero().Movement()->TeleportTo(RootPosition("PotionZone"), engine::Vector3{0.0f, 0.0f, 1.0f});
    // The wait ends in the frame in which the loop count becomes 1, and the ad's delay below is
    // measured from there.
    ASSERT_GT(StepUntil([this] { return CityScope().GetInt("egg_loops_count", 0) == 1; }, 10.0f), 0) << t->DumpLogs();
    EXPECT_EQ(CityScope().GetInt("fake_egg_target", -1), 2) << "the next cycle asks one more";
    // The fallback of -1 tells a missing key from a stored 0, so this passes only if the count was
    // really written back to 0.
    EXPECT_EQ(CityScope().GetInt("fake_egg_stored", -1), 0);
    t->StepSeconds(4.8);
    EXPECT_EQ(requests(), 0) << "not before 5 s";
    // 4.8 + 0.4 = 5.2 s, so the request falls between the two checks; exactly 1 also rules out one
    // that repeats every frame.
    t->StepSeconds(0.4);
    EXPECT_EQ(requests(), 1) << "one request 5 s after the potion";
}

TEST_F(MainCityEggTest, AfterTheHatchTheRedDragonStandsByTheHeroAtTheNextStartAndTheEggIsGone)
{
    // The order of the roads matters, since each one goes on from what the one before it left in
    // the store.
    ASSERT_NO_FATAL_FAILURE(PlayRoad("main-city-road"));
    ASSERT_NO_FATAL_FAILURE(PlayRoad("map-raid-road"));
    ASSERT_NO_FATAL_FAILURE(PlayRoad("egg-hatch"));
    Start();
    auto& playerDragon = *Core::ProjectServices::GetService<Dragon::GlobalPlayerDragon>();
    EXPECT_TRUE(playerDragon.EggRaised());
    // The dragon's look is held as a plain int, hence the cast of the enum.
    EXPECT_EQ(playerDragon.DragonVisual(), static_cast<int>(Characters::Visual::DragonVisualType::Red));
    EXPECT_FALSE(Egg().EggUI().GetGameObject().ActiveInHierarchy()) << "no widget";
    EXPECT_FALSE(On<Environment::MainCity::DragonEggOpener>("EggHatching").IsOpen()) << "the point stays shut";
    EXPECT_EQ(playerDragon.SpawnedDragon(), nullptr) << "not before 0.1 s";
    // Just past the 0.1 s delay, so the dragon has hardly had time to move and the distance below
    // is close to where it appeared.
    t->StepSeconds(0.12);
    const Characters::Character* dragon = playerDragon.SpawnedDragon();
    ASSERT_NE(dragon, nullptr);
    EXPECT_LT(GroundDistance(dragon->GetTransform().Position(), Hero().GetTransform().Position()), 3.0f);
    // Gives null for any visual that is not a dragon's, which the next line turns into a failure.
    const auto* visual = dynamic_cast<const Characters::Visual::DragonVisual*>(dragon->Visual());
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->DragonData(), nullptr);
    EXPECT_EQ(visual->DragonData()->DragonVisualType(), Characters::Visual::DragonVisualType::Red);
}

TEST_F(MainCityEggTest, FramesOfTheCityWithTheDragonFollowingTheHeroAllocateNothing)
{
    ASSERT_NO_FATAL_FAILURE(PlayRoad("main-city-road"));
    ASSERT_NO_FATAL_FAILURE(PlayRoad("map-raid-road"));
    ASSERT_NO_FATAL_FAILURE(PlayRoad("egg-hatch"));
    Start();
    ASSERT_NO_FATAL_FAILURE(PutOffTheSave());
    // The dragon spawned and settled by the hero, the canvases laid out, the worker at work on the quarry.
    t->StepSeconds(6.0);
    const auto& playerDragon = *Core::ProjectServices::GetService<Dragon::GlobalPlayerDragon>();
    ASSERT_NE(playerDragon.SpawnedDragon(), nullptr);
    const SteadyFrames frames = StepSteadyFrames(600);
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "");
    // Checked after the measured frames, to show that the dragon was still with the hero at their
    // end.
    EXPECT_LT(GroundDistance(playerDragon.SpawnedDragon()->GetTransform().Position(), Hero().GetTransform().Position()),
              4.0f);
}

} // namespace
} // namespace QuorvaneTests
