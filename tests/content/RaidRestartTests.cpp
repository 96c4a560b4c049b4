#include "engine/core/Clock.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/AllGameRaidsContainer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/RaidAutoplays.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The raids over the game's own content and boot, the game closed and started again over one store as a player
// does: a raid without the hero sent from the city, paid once wherever and whenever it comes back.
namespace
{

using namespace Quorvane;
using Combat::Raid::ActiveRaidData;
using engine::LogLevel;

class RaidRestartTest : public QuorvaneTests::RaidsFixture
{
protected:
    using Member = Core::Raids::GlobalGameRaidsPlayer::MemberPtr;

    static constexpr const char* StoneKey = "main_storage_stone";

    RaidRestartTest() : RaidsFixture("Boot") {}

    // Every start: what the raids raise, counted from the boot scene on.
    void Started() override
    {
        returned = 0;
        middle = 0;
        RaidsService().ActiveRaidReturnedToCity().Subscribe([this](ActiveRaidData&) { ++returned; });
        RaidsService().ActiveRaidReachedToPoint().Subscribe([this](ActiveRaidData&) { ++middle; });
        RaidsService().ActiveRaidRaidingFinished().Subscribe([this](ActiveRaidData&) { ++middle; });
    }

    // The game started `clockOn` seconds past the first start's clock, through the boot scene into `landing`.
    void StartThroughTheBoot(double clockOn, const char* landing = "MainCity")
    {
        Start(clockOn);
        _clock = clockOn;
        ThroughTheBoot(landing);
    }
    // Plays the boot scene into `landing`, noting what the raids did while the boot scene ran.
    void ThroughTheBoot(const char* landing)
    {
        bootFrames = 0;
        returnedInBoot = 0;
        stillListedInBoot = false;
        globalStoneInBoot = GlobalStone();
        while ((*t)->Scenes().ActiveSceneName() == "Boot" && bootFrames < 1200)
        {
            Play(t->FrameTime());
            ++bootFrames;
            if ((*t)->Scenes().ActiveSceneName() != "Boot")
                continue;
            returnedInBoot += returned;
            stillListedInBoot = !RaidsService().ActiveRaids().empty();
            globalStoneInBoot = GlobalStone();
        }
        ASSERT_TRUE(StepUntilLoaded(landing));
    }
    // Closed as a player closes it and started again `later` seconds of wall clock on, in the boot scene.
    void CloseAndStart(double later)
    {
        const double clock = _clock;
        (*t)->NotifyQuit();
        Stop();
        Start(clock + later);
        _clock = clock + later;
    }
    // The same, played through the boot scene into `landing`.
    void RestartThroughTheBoot(double later, const char* landing = "MainCity")
    {
        CloseAndStart(later);
        ThroughTheBoot(landing);
    }

    // Frames of play, the wall clock going along with them.
    void Play(double seconds)
    {
        const int frames = std::max(1, static_cast<int>(seconds / t->FrameTime() + 0.5));
        for (int i = 0; i < frames; ++i)
        {
            t->Step();
            t->AdvanceClockSeconds(t->FrameTime());
            _clock += t->FrameTime();
        }
    }
    // Plays until `done` or `limit` seconds; the seconds it took.
    double PlayUntil(const std::function<bool()>& done, double limit)
    {
        double passed = 0.0;
        while (!done() && passed < limit)
        {
            Play(t->FrameTime());
            passed += t->FrameTime();
        }
        return passed;
    }

    static Map::GlobalMap& WorldMap()
    {
        return *dynamic_cast<Map::GlobalMap*>(Core::ProjectServices::GetService<Map::IGlobalMap>());
    }
    // The map's icon of the running raid camp; null while it shows none.
    static Map::GlobalMapSquadIcon* Icon()
    {
        const Map::GlobalMapVisual* visual = WorldMap().Visual();
        const auto* roads =
            visual ? visual->GetGameObject().GetComponentInChildren<Map::Roads::GlobalMapRoads>(true) : nullptr;
        if (!roads)
            return nullptr;
        for (const engine::Ref<Map::GlobalMapSquadIcon>& icon : roads->Icons().ActiveIcons())
            if (icon && icon->Raid() && &icon->Raid()->RaidToPlay() == &RaidCamp())
                return icon.Get();
        return nullptr;
    }
    static UI::Map::RaidProgressDisplay* Progress(Tools::Autoplay::AutoplayInput& input)
    {
        auto* screen = input.FindInScene<UI::Map::GlobalMapUI>();
        return screen ? screen->RaidProgressDisplay() : nullptr;
    }

    // The content's raid camp, as the world map offers it.
    static StaticRaidData& RaidCamp()
    {
        StaticRaidData* raid = nullptr;
        EXPECT_TRUE(RaidsService().AllGameRaidsContainer()->TryGetRaidByKey("raid_camp", raid));
        return *raid;
    }
    // Two recruits hired into the roster, as the hire window does.
    static std::vector<Member> HireTwo()
    {
        auto& roster = *Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
        Combat::PlayerSquad::SquadSoldierProgressData* node =
            roster.SquadProgressionData()->GetSoldierProgressData("melee_recruit");
        Characters::Visual::CharacterData* look = nullptr;
        EXPECT_TRUE(node && roster.SquadProgressionData()->TryGetCharacterData("head_a", look));
        return {roster.AddNewSquadMember("Ada", "", *node, *look), roster.AddNewSquadMember("Bran", "", *node, *look)};
    }
    // The raid camp sent from the city with two soldiers and without the hero.
    ActiveRaidData& SendTheCampWithoutTheHero()
    {
        const std::vector<Member> soldiers = HireTwo();
        ActiveRaidData& raid = RaidsService().StartNewRaid(RaidCamp(), false, soldiers);
        const std::string ids = std::to_string(soldiers[0]->UniqueID()) + "," + std::to_string(soldiers[1]->UniqueID());
        EXPECT_EQ(RaidsText(), Text(Record("raid_camp", false, engine::Clock::UtcNowTicks(), 0, ids.c_str())));
        return raid;
    }

    // A boot that resumed the hero's raid still asks for the city, which the one-load rule drops with its warning:
    // that warning and nothing else.
    void ExpectQuietButTheDroppedCityRequest(const std::string& what)
    {
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 1) << what << "\n" << t->DumpLogs();
        EXPECT_TRUE(
            t->HasLog(engine::LogLevel::Warning, "Trying To Change Scene During Scene Change! Operation Aborted"))
            << what << "\n"
            << t->DumpLogs();
        EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << what << "\n" << t->DumpLogs();
        t->Logs().Clear();
    }

    // The Stone count the city saved, the one it loads at its next start.
    static int GlobalStone() { return Global().GetInt(StoneKey, 0); }
    void SeedCompletedOnce() { Seed("GLOBAL_INT_DATA", R"({"_items":[{"Key":"raid_camp_completed","Value":1}]})"); }

    int returned = 0;
    int middle = 0;
    int bootFrames = 0;
    int returnedInBoot = 0;
    int globalStoneInBoot = 0;
    bool stillListedInBoot = false;

private:
    double _clock = 0.0;
};

// Sent from the city with two soldiers and without the hero, the camp, won once before, comes back after its
// 15 + 10 + 15 s and pays its second reward once: GLOBAL Stone + 3, its return raised once, its record gone, then
// and after a restart.
TEST_F(RaidRestartTest, ACampRaidWithoutTheHeroPaysThreeStoneOnceAtFortySeconds)
{
    SeedGlobalBool("intro_finished", true);
    SeedCompletedOnce();
    StartThroughTheBoot(0.0);
    const int stone = GlobalStone();
    const int inventory = Stored("economy/Stone");
    ASSERT_GE(inventory, 0) << "the city has its inventory";

    SendTheCampWithoutTheHero();
    const double passed = PlayUntil([&] { return returned > 0; }, 60.0);
    EXPECT_NEAR(passed, 40.0, 0.1);
    EXPECT_EQ(middle, 2) << "arrived and raided, in the city's frames";
    EXPECT_EQ(GlobalStone(), stone + 3) << "the second reward, saved for the next start";
    EXPECT_EQ(Stored("economy/Stone"), inventory + 3);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(RaidsText(), Text(""));

    Play(60.0);
    EXPECT_EQ(returned, 1) << "its return raised once";
    EXPECT_EQ(GlobalStone(), stone + 3) << "paid once";
    ExpectQuiet("the raid's road");

    RestartThroughTheBoot(60.0);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(GlobalStone(), stone + 3);
    EXPECT_EQ(Stored("economy/Stone"), inventory + 3) << "the city loads what it saved";
    ExpectQuiet("the restart after the return");
}

// Quit 5 s after it left and started an hour on, the camp came back while the game was closed: the boot scene,
// without an inventory, keeps it listed and pays nothing; the city pays it once, with no arrival or raiding raised
// for the phases passed while closed; a further start pays nothing.
TEST_F(RaidRestartTest, ACampRaidThatCameBackWhileClosedPaysOnceInTheCityNeverInTheBoot)
{
    SeedGlobalBool("intro_finished", true);
    SeedCompletedOnce();
    StartThroughTheBoot(0.0);
    const int stone = GlobalStone();
    const int inventory = Stored("economy/Stone");
    SendTheCampWithoutTheHero();
    Play(5.0);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    ASSERT_EQ(returned + middle, 0);

    RestartThroughTheBoot(3600.0);
    ASSERT_GT(bootFrames, 1) << "the boot scene ran frames";
    EXPECT_TRUE(stillListedInBoot) << "waits, complete, while the boot scene runs";
    EXPECT_EQ(returnedInBoot, 0);
    EXPECT_EQ(globalStoneInBoot, stone) << "nothing paid in the boot scene";
    EXPECT_EQ(returned, 1) << "returned once in the city";
    EXPECT_EQ(middle, 0) << "the phases passed while closed raise nothing";
    EXPECT_EQ(GlobalStone(), stone + 3);
    EXPECT_EQ(Stored("economy/Stone"), inventory + 3);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(RaidsText(), Text(""));
    ExpectQuiet("the start after the raid came back while closed");
    Play(5.0);
    EXPECT_EQ(returned, 1);

    RestartThroughTheBoot(3600.0);
    EXPECT_EQ(returned, 0) << "a further start pays nothing";
    EXPECT_EQ(GlobalStone(), stone + 3);
    EXPECT_EQ(Stored("economy/Stone"), inventory + 3);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
}

// Closed again while the boot scene runs, before any scene with an inventory: the raid that came back is not lost
// and not paid there, and the start after that pays it once in the city.
TEST_F(RaidRestartTest, AGameClosedDuringItsBootKeepsTheRaidThatCameBackForTheNextStart)
{
    SeedGlobalBool("intro_finished", true);
    SeedCompletedOnce();
    StartThroughTheBoot(0.0);
    const int stone = GlobalStone();
    SendTheCampWithoutTheHero();
    Play(5.0);

    CloseAndStart(3600.0);
    Play(t->FrameTime());
    ASSERT_EQ((*t)->Scenes().ActiveSceneName(), "Boot");
    EXPECT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(GlobalStone(), stone);
    ExpectQuiet("the boot scene's frame");

    RestartThroughTheBoot(60.0);
    EXPECT_EQ(returned, 1) << "returned once in the city";
    EXPECT_EQ(middle, 0);
    EXPECT_EQ(GlobalStone(), stone + 3);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    ExpectQuiet("the start after the closed boot");
}

// Sent with the hero and two soldiers, the camp loads its raid scene when it arrives; quit there and started an
// hour on, the game lands in the raid scene again: the raid waits in raiding, 1 s in, the hero plays it with the
// same soldiers, and the way back is the city. So again at the start after that; won then, the camp takes the game
// back to the city, counted and paid once, and the next start lands in the city.
TEST_F(RaidRestartTest, AQuitInTheRaidCampAndAStartAnHourLaterLandInTheRaidCamp)
{
    SeedGlobalBool("intro_finished", true);
    StartThroughTheBoot(0.0);
    const std::vector<Member> soldiers = HireTwo();
    RaidsService().StartNewRaid(RaidCamp(), true, soldiers);
    const double travel = PlayUntil([&] { return Changer().IsLoadingScene(); }, 30.0);
    EXPECT_NEAR(travel, 15.0, 0.05);
    ASSERT_TRUE(StepUntilLoaded("RaidCamp"));
    Play(5.0);
    ASSERT_EQ(RaidsService().CurrentPlayerPlayingRaid(), &RaidCamp());
    ExpectQuiet("the way into the raid camp");

    for (const double later : {3600.0, 3600.0})
    {
        RestartThroughTheBoot(later, "RaidCamp");
        ASSERT_EQ(RaidsService().CurrentPlayerPlayingRaid(), &RaidCamp());
        EXPECT_EQ(RaidsService().PreviousScene()->SceneName(), "MainCity") << "from the boot scene, back to the city";
        ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
        const ActiveRaidData& raid = *RaidsService().ActiveRaids()[0];
        EXPECT_TRUE(raid.HasPlayer());
        EXPECT_EQ(raid.CurrentState(), Combat::Raid::RaidState::Raiding);
        EXPECT_FLOAT_EQ(raid.TotalPassedTime(), 16.0f) << "waits 1 s into raiding";
        const auto& selected =
            Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>()->SelectedSquadMembers();
        ASSERT_EQ(selected.size(), 2u) << "the raid's soldiers go along again";
        EXPECT_EQ(selected[0]->UniqueID(), soldiers[0]->UniqueID());
        EXPECT_EQ(selected[1]->UniqueID(), soldiers[1]->UniqueID());
        EXPECT_EQ(returned + middle, 0) << "nothing comes back or moves on by itself";
        Play(5.0);
        EXPECT_EQ((*t)->Scenes().ActiveSceneName(), "RaidCamp");
        EXPECT_EQ(Global().GetInt("raid_camp_completed", 0), 0);
        ExpectQuietButTheDroppedCityRequest("the start into the raid camp");
    }

    // Won after the restarts, the camp takes the game back to the city it was sent from, and is over.
    const int stone = GlobalStone();
    const Tools::Autoplay::AutoplayRegistry registry = Tools::Autoplay::AutoplayRegistry::WithGameAutoplays();
    const Tools::Autoplay::AutoplayDirector& director = registry.Start(t->GetEngine(), "raid-road");
    PlayUntil([&] { return director.ExitStatus() != Tools::Autoplay::AutoplayDirector::Running; }, 240.0);
    ASSERT_EQ(director.ExitStatus(), Tools::Autoplay::AutoplayDirector::Succeeded) << director.CurrentStepName() << "\n"
                                                                                   << t->DumpLogs();
    EXPECT_EQ((*t)->Scenes().ActiveSceneName(), "MainCity");
    EXPECT_EQ(Global().GetInt("raid_camp_completed", 0), 1);
    EXPECT_EQ(GlobalStone(), stone + 5) << "the first reward, claimed";
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(RaidsText(), Text(""));
    RestartThroughTheBoot(3600.0);
    EXPECT_EQ(GlobalStone(), stone + 5);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
}

// Quit in the raid camp while the intro was never marked finished (the city stands in for the intro, and nothing
// marks it there): the boot lands in the city, where the raid waits on the map. The player walks into the map zone,
// taps the raid's icon and its progress window's skip takes him back into the camp, with no ad, with the same
// soldiers; won there, the camp is counted and paid once and is over, and the next start lands in the city.
TEST_F(RaidRestartTest, AQuitInTheRaidCampLeadsBackIntoItThroughTheBootAndIsPaidOnce)
{
    // A player who raids from the city has played the intro through, so the boot resumes his raid itself: the way
    // back through the city's map was a store whose intro was never finished, which the boot now sends to the intro.
    SeedGlobalBool("intro_finished", true);
    StartThroughTheBoot(0.0);
    const std::vector<Member> soldiers = HireTwo();
    RaidsService().StartNewRaid(RaidCamp(), true, soldiers);
    PlayUntil([&] { return Changer().IsLoadingScene(); }, 30.0);
    ASSERT_TRUE(StepUntilLoaded("RaidCamp"));
    Play(5.0);
    ExpectQuiet("the way into the raid camp");

    RestartThroughTheBoot(3600.0, "RaidCamp");
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    const ActiveRaidData& raid = *RaidsService().ActiveRaids()[0];
    ASSERT_EQ(raid.CurrentState(), Combat::Raid::RaidState::Raiding);
    ExpectQuietButTheDroppedCityRequest("the start into the raid camp");

    const int stone = GlobalStone();
    Tools::Autoplay::AutoplayDirector& director = Tools::Autoplay::AutoplayDirector::Create(t->GetEngine());
    Tools::Autoplay::AutoplayInput& input = director.Input();
    std::vector<Tools::Autoplay::AutoplayStep> steps;
    for (Tools::Autoplay::AutoplayStep& step : Tools::Autoplay::RaidAutoplays::RaidRoad(input))
        steps.push_back(std::move(step));
    director.Play("back-into-the-camp", std::move(steps));
    PlayUntil([&] { return director.IsFinished(); }, 300.0);
    ASSERT_EQ(director.ExitStatus(), Tools::Autoplay::AutoplayDirector::Succeeded) << director.CurrentStepName() << "\n"
                                                                                   << t->DumpLogs();
    EXPECT_EQ((*t)->Scenes().ActiveSceneName(), "MainCity");
    EXPECT_EQ(Global().GetInt("raid_camp_completed", 0), 1);
    EXPECT_EQ(GlobalStone(), stone + 5) << "the first reward, claimed once";
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(RaidsText(), Text(""));

    RestartThroughTheBoot(3600.0, "MainCity");
    EXPECT_EQ(GlobalStone(), stone + 5);
    EXPECT_TRUE(RaidsService().ActiveRaids().empty());
    EXPECT_EQ(Global().GetInt("raid_camp_completed", 0), 1);
}

// The hero's raid and a raid without him, quit in the raid camp: an hour on the boot sends the game straight to the
// raid camp, and the other raid, back while the game was closed, waits through the boot scene and pays its first
// reward once in the raid camp, whose inventory is the city's.
TEST_F(RaidRestartTest, ARaidThatCameBackWhileClosedPaysOnceInTheRaidCampTheBootResumes)
{
    SeedGlobalBool("intro_finished", true);
    StartThroughTheBoot(0.0);
    const std::vector<Member> soldiers = HireTwo();
    Core::Raids::StaticRaidData* watchtower = nullptr;
    ASSERT_TRUE(RaidsService().AllGameRaidsContainer()->TryGetRaidByKey("raid_watchtower", watchtower));
    RaidsService().StartNewRaid(*watchtower, false, std::vector<Member>{soldiers[0]});
    RaidsService().StartNewRaid(RaidCamp(), true, std::vector<Member>{soldiers[1]});
    PlayUntil([&] { return Changer().IsLoadingScene(); }, 30.0);
    ASSERT_TRUE(StepUntilLoaded("RaidCamp"));
    Play(2.0);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 2u);
    const int stone = GlobalStone();
    const int wood = Global().GetInt("main_storage_wood", 0);
    ExpectQuiet("the way into the raid camp");

    RestartThroughTheBoot(3600.0, "RaidCamp");
    EXPECT_TRUE(stillListedInBoot) << "waits, complete, while the boot scene runs";
    EXPECT_EQ(returnedInBoot, 0);
    EXPECT_EQ(globalStoneInBoot, stone);
    EXPECT_EQ(returned, 1) << "returned once in the raid camp";
    EXPECT_EQ(middle, 0);
    EXPECT_EQ(GlobalStone(), stone + 4) << "the first reward";
    EXPECT_EQ(Global().GetInt("main_storage_wood", 0), wood + 8);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u) << "the hero's raid stays";
    EXPECT_EQ(&RaidsService().ActiveRaids()[0]->RaidToPlay(), &RaidCamp());
    ExpectQuietButTheDroppedCityRequest("the start into the raid camp");

    RestartThroughTheBoot(3600.0, "RaidCamp");
    EXPECT_EQ(returned, 0) << "a further start pays nothing";
    EXPECT_EQ(GlobalStone(), stone + 4);
    EXPECT_EQ(Global().GetInt("main_storage_wood", 0), wood + 8);
}

} // namespace
