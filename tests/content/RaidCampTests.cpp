// The raid camp from content, run as a player runs it: a raid with the hero started in the main city loads the
// camp 15 s later; the autoplay's road walks the hero through the guards, the gates they hold, the boss and his
// reward chest, and claims the reward; the fight completes at the claim and the city loads 3 s later with the raid
// counted once, no raid left running and the reward's Stone in the inventory, also after a restart. A fight in the
// camp with raids running allocates nothing in its frames.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/BossFight.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/RandomRaidWeather.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/RaidAutoplays.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Quorvane::Core::Raids::GlobalGameRaidsPlayer;
using Quorvane::Core::Raids::StaticRaidData;
using Quorvane::Environment::Raid::BossFight;
using Quorvane::Tools::Autoplay::AutoplayDirector;
using Quorvane::Tools::Autoplay::AutoplayRegistry;

// The tests add one of these to their clock for each step, and write their limits as 60 frames
// times a number of seconds.
constexpr double Frame = 1.0 / 60.0;

// The helpers look up the active scene, its roots and the services on each call and keep none of
// them, because the tests go through scene loads and a restart, after which an earlier pointer
// would belong to the scene before.
class RaidCampTest : public QuorvaneTests::StoredGameFixture
{
protected:
    RaidCampTest() : StoredGameFixture("MainCity") {}

    void Started() override { t->Step(); }

    static GlobalGameRaidsPlayer& Raids()
    {
        return *Quorvane::Core::ProjectServices::GetService<GlobalGameRaidsPlayer>();
    }
    static StaticRaidData& Raid(const char* path)
    {
        return *engine::AssetDatabase::Current().Load<StaticRaidData>(path);
    }
    std::string Scene() { return (*t)->Scenes().ActiveSceneName(); }

    // Gives -1 when the scene has no "Economy" root, the root has no storage or the resource type
    // does not load, so a missing inventory is not taken for an empty one.
    int Stone()
    {
        auto stone =
            engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>("economy/Stone");
        engine::GameObject* economy = (*t)->Scenes().ActiveScene()->FindRoot("Economy");
        auto* inventory = economy ? economy->GetComponent<Quorvane::MetaStorages::MainMetaStorage>() : nullptr;
        return inventory && stone ? inventory->StoredResourcesCountOfType(*stone) : -1;
    }
    static Quorvane::Core::SaveLoad::IScopeData& Global()
    {
        return Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->GlobalScope();
    }
    // A count that was never saved reads as zero, the same as a camp not yet won.
    static int Completed() { return Global().GetInt("raid_camp_completed", 0); }
    // The fallback is text no saved record would hold, so raids never saved can be told from an
    // empty list that was saved.
    static std::string SavedRaids() { return Global().GetString("active_raids", "<none>"); }

    // Null means either that the root is not in the active scene or that it lacks the component,
    // so a test can ask again each frame while a scene is still to come.
    template <class T> T* At(const char* root)
    {
        engine::GameObject* found = (*t)->Scenes().ActiveScene()->FindRoot(root);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // Where the camp's fight stands, for a failing step.
    std::string State()
    {
        std::ostringstream out;
        out << "scene " << Scene() << "; ";
        // A character the active scene does not have is left out, so this can be called in the
        // city as well as in the camp.
        for (const char* name : {"Hero", "Guard1", "Guard2", "Boss"})
            if (auto* character = At<Quorvane::Characters::Character>(name))
            {
                const engine::Vector3 p = character->GetTransform().Position();
                out << name << " at " << p.x << ", " << p.y << ", " << p.z << " health " << character->Health().Health()
                    << "; ";
            }
        // The extra enemies are children of their spawner, not roots, so they are reached through
        // its transform and not by name.
        if (engine::GameObject* spawner = (*t)->Scenes().ActiveScene()->FindRoot("ExtraEnemies"))
            for (int i = 0; i < spawner->GetTransform().ChildCount(); ++i)
                if (auto* enemy = spawner->GetTransform()
                                      .GetChild(i)
                                      ->GetGameObject()
                                      .GetComponent<Quorvane::Characters::Character>())
                {
                    const engine::Vector3 p = enemy->GetTransform().Position();
                    out << "extra at " << p.x << ", " << p.y << ", " << p.z << " health " << enemy->Health().Health()
                        << "; ";
                }
        return out.str();
    }

    // Each test picks a road by name: "raid-road" goes on through the claim and back to the city,
    // while "raid-chest" ends at the reward screen with nothing claimed.
    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(RaidCampTest, TheRoadFromTheCityWinsTheCampAndBringsItsStoneHomeOnce)
{
    Start();
    ASSERT_EQ(Scene(), "MainCity");
    // The stock is compared with this starting count, so the test does not depend on what the city
    // begins with; a -1 here would make the later sums meaningless.
    const int stoneBefore = Stone();
    ASSERT_GE(stoneBefore, 0);
    double clock = 0.0;
    // A negative time means "not seen yet"; the two load times are taken only while they are
    // negative, so they keep the first frame on which the scene was seen.
    double campLoadedAt = -1.0;
    double completedAt = -1.0;
    double cityLoadedAt = -1.0;
    Raids().StartNewRaid(Raid("raids/RaidCamp"), true, {});
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "raid-road");
    bool subscribed = false;
    // The limit is 14,400 frames, or 240 s of game time. A road that gets stuck leaves the loop
    // still running, and the assertion below then fails with the step it was in.
    for (int frame = 0; frame < 60 * 240 && director.ExitStatus() == AutoplayDirector::Running; ++frame)
    {
        t->Step();
        clock += Frame;
        if (campLoadedAt < 0.0 && Scene() == "RaidCamp")
            campLoadedAt = clock;
        // The fight exists only once the camp is loaded, so this is tried each frame until it is
        // found; the flag keeps the handler from being added again on later frames.
        if (!subscribed && Scene() == "RaidCamp")
            if (auto* fight = At<BossFight>("Raid"))
            {
                // The handler runs inside a step, before the clock is moved on, so this time can
                // be a frame earlier than the load times, far less than the tolerance below. It
                // writes to locals by reference, so they are declared outside the loop.
                fight->FightCompleted.Subscribe([&](BossFight&) { completedAt = clock; });
                subscribed = true;
            }
        // The run starts in the city, so without the wait for the camp the very first frame would
        // count as the return.
        if (campLoadedAt >= 0.0 && cityLoadedAt < 0.0 && Scene() == "MainCity")
            cityLoadedAt = clock;
    }
    // This has to stop the test: the times and totals below mean something only for a road that
    // reached its end.
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << director.CurrentStepName() << "\n"
                                                                  << State() << "\n"
                                                                  << t->DumpLogs();
    // The scene changer fades for a moment around each load.
    EXPECT_NEAR(campLoadedAt, 15.0, 1.5) << "the raid reaches its target 15 s on";
    ASSERT_GE(completedAt, 0.0) << "the claim completes the fight";
    EXPECT_NEAR(cityLoadedAt - completedAt, 3.0, 1.0) << "the city loads 3 s after the claim";
    EXPECT_EQ(Completed(), 1);
    EXPECT_TRUE(Raids().ActiveRaids().empty());
    EXPECT_EQ(SavedRaids(), R"({"_activeRaidsSavedData":[],"_currentMissionRaid":""})") << "no records";
    // The camp pays five Stone, so a reward given twice would show as ten.
    EXPECT_EQ(Stone(), stoneBefore + 5);
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << t->DumpLogs();
    // The hero's animator has no reward states yet: the claim's pose is all that may warn.
    for (const std::string& warning : t->Messages(engine::LogLevel::Warning))
        EXPECT_NE(warning.find("CrossFadeInFixedTime found no state"), std::string::npos) << warning;

    // From here on the values come from what was saved, which shows that the finished raid was
    // also removed from the store and not only from memory.
    Restart();
    ASSERT_EQ(Scene(), "MainCity");
    EXPECT_EQ(Completed(), 1) << "counted once";
    EXPECT_TRUE(Raids().ActiveRaids().empty()) << "nothing comes back to pay twice";
    EXPECT_EQ(SavedRaids(), R"({"_activeRaidsSavedData":[],"_currentMissionRaid":""})");
    EXPECT_EQ(Stone(), stoneBefore + 5);
    // Two more seconds of play give a late second payment time to show.
    t->StepSeconds(2.0);
    EXPECT_EQ(Stone(), stoneBefore + 5);
    EXPECT_EQ(Scene(), "MainCity");
}

// As the app runs it for its picture: the camp opened directly over a fresh store plays its own raid.
TEST_F(RaidCampTest, TheChestRoadStopsAtTheRewardScreenWithTheChestOpenAndNothingPaid)
{
    Start();
    (*t)->Scenes().LoadScene("RaidCamp");
    t->Step();
    ASSERT_EQ(Scene(), "RaidCamp");
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "raid-chest");
    // This road ends before the claim and the trip home, and has 180 s where the whole road has
    // 240 s.
    for (int frame = 0; frame < 60 * 180 && director.ExitStatus() == AutoplayDirector::Running; ++frame)
        t->Step();
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << director.CurrentStepName() << "\n"
                                                                  << State() << "\n"
                                                                  << t->DumpLogs();
    auto* chest = At<Quorvane::Environment::Chests::Chest>("RewardChest");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsOpened());
    auto* screen = (*t)->Scenes().ActiveScene()->FindRoot("MainCanvas")->GetTransform().Find("RaidFinal");
    ASSERT_NE(screen, nullptr);
    auto* finalUI = screen->GetGameObject().GetComponent<Quorvane::UI::RaidFinalUI>();
    ASSERT_NE(finalUI, nullptr);
    EXPECT_TRUE(finalUI->IsShown());
    EXPECT_TRUE(finalUI->ClaimButtonShown());
    ASSERT_NE(finalUI->ShownRaid(), nullptr);
    EXPECT_EQ(finalUI->ShownRaid()->UniqueRaidKey(), "raid_camp") << "the scene's own raid";
    // The chest is open and the screen is up, yet the count stands at zero: it goes up with the
    // claim, not with the win.
    EXPECT_EQ(Completed(), 0) << "nothing claimed yet";
    EXPECT_EQ(Scene(), "RaidCamp");
}

// A camp played again is harder and looks different: the extra enemies of its completions come out behind the
// gates and the weather turns; the hero still wins alone.
TEST_F(RaidCampTest, ACampPlayedAgainBringsItsExtraEnemiesAndAnotherWeatherAndTheHeroStillWins)
{
    // The number of extra enemies grows with the completions, 0, 3, then 5, while the weather goes
    // from clear to rain and back to clear.
    struct Case
    {
        int completed;
        int extraEnemies;
        const char* weather;
    };
    for (const Case& c : {Case{0, 0, "raids/camp/ClearWeather"}, Case{1, 3, "raids/camp/RainWeather"},
                          Case{2, 5, "raids/camp/ClearWeather"}})
    {
        SCOPED_TRACE(c.completed);
        Start();
        // The count must be in the store before the camp loads, since the enemies and the weather
        // chosen from it are checked one step after the load.
        Global().SaveInt("raid_camp_completed", c.completed);
        (*t)->Scenes().LoadScene("RaidCamp");
        t->Step();
        ASSERT_EQ(Scene(), "RaidCamp");
        auto* extra = At<Quorvane::Environment::Raid::CreateAdditionalEnemiesOnNewRaids>("ExtraEnemies");
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(extra->AdditionalEnemiesCount(), c.extraEnemies);
        auto* weather = At<Quorvane::Environment::Raid::RandomRaidWeather>("Raid");
        ASSERT_NE(weather, nullptr);
        ASSERT_NE(weather->ChosenWeather(), nullptr);
        EXPECT_EQ(weather->ChosenWeather()->Path(), c.weather);

        const AutoplayDirector& director = registry.Start(t->GetEngine(), "raid-chest");
        for (int frame = 0; frame < 60 * 240 && director.ExitStatus() == AutoplayDirector::Running; ++frame)
            t->Step();
        // A failed road does not end the test here, so the game is still stopped and the remaining
        // cases still run.
        EXPECT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << director.CurrentStepName() << "\n" << State();
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << t->DumpLogs();
        Stop();
        // Each case gets an empty store, so nothing the last one saved reaches the next. It is
        // swapped only once the game using the old one has stopped.
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(RaidCampTest, TheCampsHeroIsArmedAndAFightThereWithRaidsRunningAllocatesNothing)
{
    Start();
    // With the map available, the hidden button checked below can only be the raid's doing and not
    // that of a map still locked.
    Quorvane::Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>()->MarkAsAvailableForPlayer();
    // A raid without the hero runs (55 s in all) beside the hero's own, which loads the camp 15 s on.
    Raids().StartNewRaid(Raid("raids/RaidWatchtower"), false, {});
    Raids().StartNewRaid(Raid("raids/RaidCamp"), true, {});
    // The camp is due at 15 s; the limit of 25 s leaves room for the fades around the load.
    for (int frame = 0; frame < 60 * 25 && Scene() != "RaidCamp"; ++frame)
        t->Step();
    ASSERT_EQ(Scene(), "RaidCamp");
    t->StepSeconds(1.0);
    auto* hero = At<Quorvane::Characters::Player>("Hero");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->Combat(), nullptr);
    ASSERT_NE(hero->Combat()->HandWeapon(), nullptr) << "the raid step arms the hero";
    EXPECT_EQ(hero->Combat()->HandWeapon()->WeaponData()->UniqueName(), "sword");
    auto* mapButton = (*t)->Scenes().ActiveScene()->FindRoot("GlobalMapButton");
    ASSERT_NE(mapButton, nullptr);
    EXPECT_FALSE(mapButton->ActiveSelf()) << "the map is no way out of a raid, though it is available";

    // The hero stands by the guards: they fight.
    engine::GameObject* guard = (*t)->Scenes().ActiveScene()->FindRoot("Guard1");
    ASSERT_NE(guard, nullptr);
    hero->TeleportToPoint(guard->GetTransform());
    // The fight runs for two seconds before any frame is measured, so what its start allocates is
    // not counted.
    t->StepSeconds(2.0);
    ASSERT_FALSE(Raids().ActiveRaids().empty()) << "raids run";

    // These 240 frames end about 22 s after the raids began, 15 to the camp, 3 of waiting and 4
    // here, so the 55 s raid is still under way throughout.
    const SteadyFrames frames = StepSteadyFrames(240);
    EXPECT_EQ(Scene(), "RaidCamp");
    // At least half of the frames must really have been measured, or an empty list of allocating
    // frames would prove little.
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "") << State();
}

} // namespace
