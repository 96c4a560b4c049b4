// The main city's opening from content, over a fresh store unless said: the hero knocked out at its spawn point, the
// bandit holding a worker, the fight, the worker's cries, the logs on the cart and the one saved flag.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Intro/BanditCutScene.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/level/Cutscenes/CutsceneCharactersFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using namespace Quorvane;
using Level::Cutscenes::MainCityIntroCutScene;

// The opening's default delays: knocked out, then getting up; the logs after the bandit's death. [Units: s]
constexpr float KnockedOut = 2.0f;
// Follows KnockedOut, so the hero is blocked for 2 + 1 = 3 s in all. These constants only time the
// test's steps and have to be kept equal to the delays the opening really uses.
constexpr float GettingUp = 1.0f;
// Counted from the bandit's death, not from the start of the opening.
constexpr float LogsDelay = 1.0f;

class OpeningTest : public QuorvaneTests::StoredGameFixture
{
protected:
    OpeningTest() : StoredGameFixture("MainCity") {}

    // The autoplay input needs the running engine, so it is made here rather than in the
    // constructor. Find, At and everything built on them can be used only after Start.
    void Started() override { hands = std::make_unique<Tools::Autoplay::AutoplayInput>(t->GetEngine()); }

    engine::GameObject* Find(const char* path) { return hands->Find(path); }
    // A missing object and a missing component both end in an exception naming the path, which
    // fails the test there instead of passing a null on. The lookup is done anew on each call, so
    // nothing found before a Restart is used after it.
    template <class T> T& At(const char* path)
    {
        engine::GameObject* found = Find(path);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component)
            throw std::logic_error(std::string("nothing at ") + path);
        return *component;
    }
    // Looked up among the scene's roots; this also finds the opening while it is switched off,
    // which the test with the flag set depends on.
    engine::GameObject& OpeningObject() { return *(*t)->Scenes().ActiveScene()->FindRoot("Opening"); }
    MainCityIntroCutScene& Opening() { return *OpeningObject().GetComponent<MainCityIntroCutScene>(); }
    Level::Intro::BanditCutScene& BanditPiece()
    {
        return *OpeningObject().GetComponent<Level::Intro::BanditCutScene>();
    }
    Characters::Character& Bandit() { return At<Characters::Character>("Opening/Bandit"); }
    Characters::Character& Worker() { return At<Characters::Character>("Opening/HeldWorker"); }
    Characters::Player& Hero() { return At<Characters::Player>("Hero"); }
    Level::Progression::ProgressTarget& Logs()
    {
        return At<Level::Progression::ProgressTarget>("Opening/Cart/Body/HoldPoint/TakeLogs");
    }
    engine::Vector3 PositionOf(const char* path) { return Find(path)->GetTransform().Position(); }

    // Tells whether the line is visible, whereas Mission() tells which mission the panel holds.
    // The two can differ, as a hidden panel may still hold one, so the tests ask for both.
    bool PanelShown()
    {
        const engine::Transform* line = At<UI::MainCanvas>("MainCanvas").GetTransform().Find("MissionPanel/Line");
        return line && line->GetGameObject().ActiveInHierarchy();
    }
    std::string Mission()
    {
        // An empty string stands for both no panel and no current mission.
        const UI::Missions::MissionDisplayUI* panel = At<UI::MainCanvas>("MainCanvas").MissionsDisplay();
        const Progression::MissionData* mission = panel ? panel->CurrentMissionData() : nullptr;
        return mission ? mission->Path() : std::string{};
    }
    // Counts what has reached the storage. A log already taken but still in flight is not in it
    // yet, so this can lag behind IsOpened.
    int LogsHeld()
    {
        auto log = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>("economy/Log");
        return At<MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(*log);
    }
    bool FlagSaved()
    {
        return Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>()->GlobalScope().GetBool(
            "intro_finished", false);
    }

    void PutHeroAt(const engine::Vector3& point)
    {
        Hero().Movement()->TeleportTo(point, engine::Vector3{0.0f, 0.0f, 1.0f});
        // Gives the triggers two frames to notice him, so callers can check an entry's effects
        // right after the call.
        t->Step(2);
    }
    static void Hit(Characters::Character& character, int damage)
    {
        // The damage goes straight to the victim's health, so no weapon, reach or attacker is
        // needed and the hero may stand elsewhere.
        character.Health().ApplyDamage(damage, character.Position(),
                                       Combat::Weapons::AttackData(damage, 0.0f, 0.0f, false, 0.0f));
    }
    // Past the get-up, the hero free.
    void StartAndGetUp()
    {
        Start();
        // The extra 0.1 s keeps the check clear of the frame in which the block ends. Because the
        // ASSERT below leaves only this helper, callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
        // as well.
        t->StepSeconds(KnockedOut + GettingUp + 0.1);
        ASSERT_FALSE(Opening().BlocksInput()) << t->DumpLogs();
    }

    std::unique_ptr<Tools::Autoplay::AutoplayInput> hands;
};

float GroundDistance(const engine::Vector3& a, const engine::Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(OpeningTest, WithTheFlagSetTheOpeningIsOffTheHeroUnmovedAndNothingBlocked)
{
    Seed("GLOBAL_BOOL_DATA", R"({"_items":[{"Key":"intro_finished","Value":true}]})");
    Start();
    t->Step(2);
    EXPECT_FALSE(OpeningObject().ActiveSelf());
    // The object is off but still counts as initialized, so code that waits for the opening is not
    // held up by a skipped one.
    EXPECT_TRUE(Opening().IsInitialized());
    EXPECT_FALSE(Opening().BlocksInput());
    EXPECT_LT(GroundDistance(Hero().Position(), PositionOf("SpawnPoints/Default")), 0.1f) << "at the city's spawn";
    // He walks off at once.
    const engine::Vector3 before = Hero().Position();
    for (int frame = 0; frame < 60; ++frame)
    {
        // The goal is fixed 3 units from where he began, not from where he is now. Covering more
        // than 0.5 of them within the 60 frames is enough to show that he is free.
        hands->SteerHeroToward(before + engine::Vector3{3.0f, 0.0f, 0.0f});
        t->Step();
    }
    EXPECT_GT(GroundDistance(Hero().Position(), before), 0.5f);
    ExpectQuiet("the city past its opening");
}

TEST_F(OpeningTest, TheHeroLiesAtTheSpawnPointBlockedForThreeSecondsThenGetsUpAndIsSentToLookAround)
{
    Start();
    const engine::Vector3 spawn = PositionOf("Opening/SpawnPoint");
    EXPECT_LT(GroundDistance(Hero().Position(), spawn), 0.1f);
    EXPECT_TRUE(Opening().BlocksInput());
    CameraStuff::ICameraController& camera =
        *Core::LevelServices::GetServiceOrDefault<CameraStuff::ICameraController>();
    EXPECT_FLOAT_EQ(camera.FovChanger().CurrentFov(), camera.GlobalFieldOfViewData().CharacterSelectFOV()->FOV());
    EXPECT_FALSE(PanelShown()) << "the missions hidden";

    // Pushed toward the bandit all along: he stays where he lies until the get-up is over.
    const engine::Vector3 toTheBandit = PositionOf("Opening/StartFight");
    // 2.9 s at 60 frames a second, about 174 frames: the loop ends 0.1 s before the get-up does,
    // so the block must still hold after it.
    for (int frame = 0; frame < static_cast<int>((KnockedOut + GettingUp - 0.1f) * 60.0f); ++frame)
    {
        hands->SteerHeroToward(toTheBandit);
        t->Step();
    }
    EXPECT_TRUE(Opening().BlocksInput());
    EXPECT_LT(GroundDistance(Hero().Position(), spawn), 0.1f);
    // The mission comes when the get-up begins, at 2 s, while the input is blocked until 3 s; at
    // 2.9 s both must therefore be seen together.
    EXPECT_EQ(Mission(), "level/missions/MainCityInspectTerritory") << "asked for at the get-up";
    EXPECT_TRUE(PanelShown());
    // One more second: the first 0.1 s is still blocked, which leaves about 0.9 s of walking to
    // get more than 0.5 away.
    for (int frame = 0; frame < 60; ++frame)
    {
        hands->SteerHeroToward(toTheBandit);
        t->Step();
    }
    EXPECT_FALSE(Opening().BlocksInput());
    EXPECT_GT(GroundDistance(Hero().Position(), spawn), 0.5f) << "free once up";
    EXPECT_NEAR(camera.FovChanger().CurrentFov(), camera.GlobalFieldOfViewData().DefaultFOV()->FOV(), 0.01f);
    ExpectQuiet("the opening's start");
}

TEST_F(OpeningTest, TheFightTriggerStartsTheFightOnceAndWakesTheBanditHalfASecondLater)
{
    ASSERT_NO_FATAL_FAILURE(StartAndGetUp());
    int fights = 0;
    // Subscribed once he is up but before he is put at the trigger, so the count covers every
    // start that follows.
    BanditPiece().FightStarted.Subscribe([&fights] { ++fights; });
    Characters::CharacterAI& brain = *Bandit().GetCharacterAI();
    EXPECT_FALSE(brain.Enabled());

    PutHeroAt(PositionOf("Opening/StartFight"));
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(Mission(), "level/missions/MainCityFightBandit");
    EXPECT_FALSE(brain.Enabled()) << "the bandit walks up first";
    // Counted from two frames after the entry, so 0.6 s lies safely past the half second.
    t->StepSeconds(0.6);
    EXPECT_TRUE(brain.Enabled());

    // He has to leave the trigger before he is put back; otherwise there would be no second entry
    // to ignore.
    PutHeroAt(PositionOf("Opening/SpawnPoint"));
    PutHeroAt(PositionOf("Opening/StartFight"));
    EXPECT_EQ(fights, 1) << "entering again does nothing";
}

TEST_F(OpeningTest, TheWorkerCriesAtTheFirstHitThenAtMostOncePerThreeSecondsDroppingTheRest)
{
    ASSERT_NO_FATAL_FAILURE(StartAndGetUp());
    engine::GameObject& recorder = (*t)->Scenes().ActiveScene()->CreateGameObject("Recorder");
    auto& bubbles = recorder.AddComponent<QuorvaneTests::RecordingBubbles>();
    // Constructed again with the recorder, so the piece's lines from here on are noted there and
    // can be counted.
    BanditPiece().Construct(bubbles);
    auto criesOverTheWorker = [&]
    {
        int count = 0;
        // Only lines over the worker count, so anything said by others cannot blur the numbers.
        for (const auto& shown : bubbles.shown)
            count += shown.speaker == &Worker() ? 1 : 0;
        return count;
    };

    Hit(Worker(), 1);
    EXPECT_EQ(criesOverTheWorker(), 1) << "the first hit at once";
    // Hits every half second for 2.5 s: none of them cries, and none is kept for later.
    for (int hit = 0; hit < 5; ++hit)
    {
        // These hits fall 0.5, 1.0, 1.5, 2.0 and 2.5 s after the first cry, all within the 3 s.
        t->StepSeconds(0.5);
        Hit(Worker(), 1);
    }
    EXPECT_EQ(criesOverTheWorker(), 1);
    t->StepSeconds(1.0);
    EXPECT_EQ(criesOverTheWorker(), 1) << "nothing queued comes out on its own";
    // This hit comes 3.5 s after the cry but only 1 s after the last dropped hit. That it cries
    // shows that the pause runs from the last cry and is not extended by hits in between.
    Hit(Worker(), 1);
    EXPECT_EQ(criesOverTheWorker(), 2) << "3.5 s after the first cry";
    // The pause starts over with the second cry, so a hit 2.9 s later is dropped again.
    t->StepSeconds(2.9);
    Hit(Worker(), 1);
    EXPECT_EQ(criesOverTheWorker(), 2) << "2.9 s after the second";
}

TEST_F(OpeningTest, TheLogsCannotBeTakenUntilASecondAfterTheBanditsDeathAndOnlyTakingThemSavesTheFlag)
{
    ASSERT_NO_FATAL_FAILURE(StartAndGetUp());
    // The hero waits at the cart before the bandit falls.
    PutHeroAt(PositionOf("Opening/Cart") + engine::Vector3{1.3f, 0.0f, 0.0f});
    // Two seconds within reach of the cart bring nothing, so it is the living bandit, not the
    // distance, that keeps the logs back.
    t->StepSeconds(2.0);
    EXPECT_EQ(LogsHeld(), 0);
    EXPECT_FALSE(Logs().IsOpened());

    Hit(Bandit(), 10'000);
    ASSERT_FALSE(Bandit().Health().IsAlive());
    // Read with no frame stepped since the hit: the mission changes with the death itself, while
    // the logs wait for their delay.
    EXPECT_EQ(Mission(), "level/missions/MainCityTakeLogs");
    t->StepSeconds(LogsDelay - 0.1);
    EXPECT_EQ(LogsHeld(), 0) << "0.9 s after the death";
    EXPECT_FALSE(FlagSaved());

    // Taken 0.2 s apart from 1 s on; the last lands in the inventory after its flight.
    t->StepSeconds(1.5);
    // 2.4 s after the death (0.9 + 1.5). With takes at about 1.0, 1.2 and 1.4 s all three logs
    // have left the cart by now, though the storage may still be waiting for the last.
    EXPECT_TRUE(Logs().IsOpened());
    EXPECT_GT(StepUntil([this] { return LogsHeld() == 3; }, 3.0f), 0) << LogsHeld();
    EXPECT_TRUE(FlagSaved());
    // Compared as a whole text, so any other global flag saved during the opening would fail this
    // too.
    EXPECT_EQ(Entry("GLOBAL_BOOL_DATA"), R"({"_items":[{"Key":"intro_finished","Value":true}]})");
}

TEST_F(OpeningTest, ACityLeftBeforeTheLogsKeepsTheFlagUnsetAndPlaysTheOpeningAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartAndGetUp());
    PutHeroAt(PositionOf("Opening/StartFight"));
    Hit(Bandit(), 10'000);
    // Past the delay, so the logs could be taken by now; the flag stays unset only because the
    // hero stands at the fight's trigger and not at the cart.
    t->StepSeconds(LogsDelay + 0.5);
    EXPECT_FALSE(FlagSaved());
    Restart();
    EXPECT_FALSE(FlagSaved());
    // These checks look everything up again, since the restarted city has its own objects.
    EXPECT_TRUE(OpeningObject().ActiveSelf());
    EXPECT_TRUE(Opening().BlocksInput());
    EXPECT_LT(GroundDistance(Hero().Position(), PositionOf("Opening/SpawnPoint")), 0.1f);
    EXPECT_TRUE(Bandit().Health().IsAlive()) << "the fight from its start";
}

} // namespace
