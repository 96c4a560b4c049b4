// The calm street and its panic, the intruders who start it, and the villagers walking and pushing their cart off
// the street.

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/Audio/AmbientSFX.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Intro/CalmCityCutscene.h"
#include "game/level/Intro/CartCharacterCutscene.h"
#include "game/level/Intro/IntrudersCutscene.h"
#include "game/level/Intro/WalkingCharacterCutscene.h"
#include "tests/game/level/Intro/CalmCityFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::MovementData;
using Quorvane::Environment::CarryableCart;
using Quorvane::Level::Intro::CalmCityCutscene;
using Quorvane::Level::Intro::CartCharacterCutscene;
using Quorvane::Level::Intro::IntrudersCutscene;
using Quorvane::Level::Intro::WalkingCharacterCutscene;

using CharacterRefs = std::vector<engine::Ref<Quorvane::Characters::Character>>;

// Runners are placed relative to this point, so an offset of -12 on x is also the distance they
// have to run.
const engine::Vector3 RunTarget{14.0f, 0.0f, -14.0f};

class CalmStreetTest : public CalmCityTest
{
protected:
    void Started() override
    {
        // MakeStreet hands this data to the street, so the tests call Start() before it. The
        // pointer is also what they compare with to tell a running villager from a walking one.
        runData = engine::AssetDatabase::Current().Load<MovementData>("characters/movement/Hero");
        ASSERT_TRUE(runData);
    }

    // Not yet started: the test may change its fields first.
    CalmCityCutscene& MakeStreet(const CharacterRefs& runners, const CharacterRefs& hidden,
                                 const std::vector<DialogData*>& lines)
    {
        target = &MakePoint("RunTarget", RunTarget);
        auto& street = Scene().CreateGameObject("CalmCity").AddComponent<CalmCityCutscene>();
        SetField(street, "_targetToRun", engine::Ref<engine::Transform>(*target));
        SetField(street, "_charactersToRun", runners);
        SetField(street, "_charactersToHide", hidden);
        SetField(street, "_runMovementData", runData);
        std::vector<engine::Ref<DialogData>> refs;
        // The pointers are dereferenced, so the list must not hold null. An empty list is allowed
        // and stands for a street without cries.
        for (DialogData* line : lines)
            refs.emplace_back(*line);
        SetField(street, "_panicDialogs", refs);
        return street;
    }

    engine::Ref<MovementData> runData;
    engine::Transform* target = nullptr;
};

TEST_F(CalmStreetTest, ARunnerAlreadyAtTheTargetVanishesOnThePanicsFirstFrameTheOthersRunCryingAfterTwoSeconds)
{
    Start();
    // At 0.6 from the target he is already within the 1 unit that counts as arrived, while the
    // next one, 12 units off, has to run.
    Character& near = MakeVillager(RunTarget + engine::Vector3{-0.6f, 0.0f, 0.0f});
    Character& far = MakeVillager(RunTarget + engine::Vector3{-12.0f, 0.0f, 0.0f});
    Character& hidden = MakeVillager(RunTarget + engine::Vector3{-12.0f, 0.0f, 3.0f});
    DialogData& help = MakeLine("Help!");
    DialogData& run = MakeLine("Run!");
    CalmCityCutscene& street = MakeStreet({near, far}, {hidden}, {&help, &run});
    const engine::Vector3 farStart = far.Position();
    // Time passes before the panic to show that the street does nothing by itself.
    t->StepSeconds(1.0);
    EXPECT_TRUE(near.GetGameObject().ActiveSelf()) << "nothing before the panic";
    EXPECT_LT(Quorvane::Helpers::VectorExtensions::DistanceXZ(far.Position(), farStart), 0.05f)
        << "each holds his place";

    street.StartPanic();
    // A single frame is enough for the arrived runner and the hidden villager to go, although the
    // run itself waits 2 s.
    t->Step();
    EXPECT_FALSE(near.GetGameObject().ActiveSelf());
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    // Fatal, because the next line reads the first entry. The runner who had arrived has also left
    // the list, not just the scene.
    ASSERT_EQ(street.CharactersToRun().size(), 1u);
    EXPECT_EQ(street.CharactersToRun()[0].Get(), &far);

    // The two waits bracket the delay: about 1.8 s after the panic he must still stand, and about
    // 2.1 s after it he must run.
    t->StepSeconds(1.8);
    EXPECT_FALSE(far.Movement()->IsMoving()) << "the run waits 2 s";
    EXPECT_EQ(Saying(far), nullptr);
    t->StepSeconds(0.3);
    EXPECT_TRUE(far.Movement()->IsMoving());
    EXPECT_EQ(far.Movement()->CurrentMovementData(), runData.Get());
    // Which of the two lines he gets is left open, so either is accepted, but silence is not.
    const DialogData* cry = Saying(far);
    EXPECT_TRUE(cry == &help || cry == &run) << (cry ? cry->Name() : "no line");

    // He has about 11 units to cover before he is within 1 of the target, so 12 s is enough at
    // barely 1 unit a second.
    EXPECT_GT(StepUntil([&] { return !far.GetGameObject().ActiveSelf(); }, 12.0f), 0) << "gone at the target";
    // An inactive villager keeps his position, so the distance can still be read. The extra 0.2
    // allows for what he covers in a frame.
    EXPECT_LE(DistanceXZ(far, *target), 1.0f + 0.2f);
    EXPECT_TRUE(street.CharactersToRun().empty());
}

TEST_F(CalmStreetTest, ASecondPanicChangesNothing)
{
    Start();
    Character& runner = MakeVillager(RunTarget + engine::Vector3{-14.0f, 0.0f, 0.0f});
    Character& hidden = MakeVillager(RunTarget + engine::Vector3{-14.0f, 0.0f, 3.0f});
    DialogData& help = MakeLine("Help!");
    CalmCityCutscene& street = MakeStreet({runner}, {hidden}, {&help});
    t->Step();

    street.StartPanic();
    t->StepSeconds(1.0);
    // Switched back on by hand, because a villager who is still hidden could not show whether the
    // second call hides him again.
    hidden.GetGameObject().SetActive(true);
    street.StartPanic();
    t->Step();
    EXPECT_TRUE(hidden.GetGameObject().ActiveSelf()) << "not hidden again";
    // This is about 2.2 s after the first panic but 1.2 s after the second, so a run seen now must
    // belong to the first.
    t->StepSeconds(1.2);
    ASSERT_TRUE(runner.Movement()->IsMoving()) << "the first panic's run, 2 s after it";
    // A second run 2 s after the second call would give him the run speed again.
    auto walk = engine::AssetDatabase::Current().Load<MovementData>("characters/movement/Worker");
    runner.Movement()->SetMovementData(walk.Get());
    // By now about 2.7 s have passed since the second call. A second run would have come at 2 s
    // and put the run data back in place of the walk data.
    t->StepSeconds(1.5);
    EXPECT_EQ(runner.Movement()->CurrentMovementData(), walk.Get());
    EXPECT_TRUE(street.PanicStarted());
}

TEST_F(CalmStreetTest, AStreetWithoutPanicLinesStillRunsEveryRunnerInSilence)
{
    Start();
    Character& first = MakeVillager(RunTarget + engine::Vector3{-12.0f, 0.0f, 0.0f});
    Character& second = MakeVillager(RunTarget + engine::Vector3{-12.0f, 0.0f, 2.0f});
    CalmCityCutscene& street = MakeStreet({first, second}, {}, {});
    t->Step();
    street.StartPanic();
    // Just past the 2 s delay, when the run begins and the cries would be chosen from the empty
    // list.
    t->StepSeconds(2.2);
    EXPECT_TRUE(first.Movement()->IsMoving());
    EXPECT_TRUE(second.Movement()->IsMoving());
    EXPECT_EQ(Saying(first), nullptr);
    EXPECT_EQ(Saying(second), nullptr);
    // Having no lines is a valid setup, so it must not be reported as an error either.
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << t->DumpLogs();
}

TEST_F(CalmStreetTest, AStreetWithoutItsRunTargetIsAConfigurationError)
{
    Start();
    // Created by hand because MakeStreet would fill in the target. No field is set, and the
    // message expected below shows that the missing target is what gets reported.
    auto& street = Scene().CreateGameObject("CalmCity").AddComponent<CalmCityCutscene>();
    (void)street;
    // The error leaves the step as an exception and is also written to the log, with the
    // component, the object and the field named.
    EXPECT_THROW(t->Step(), std::logic_error);
    EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, "CalmCityCutscene 'CalmCity' has no _targetToRun")) << t->DumpLogs();
}

TEST_F(CalmStreetTest, TheIntrudersSpeakerComesAliveAtTheStartTriggerOnceAndTheRainTriggerTurnsTheMusic)
{
    Start();
    Character& speaker = MakeCharacter("Characters/YardWorker", RunTarget + engine::Vector3{-10.0f, 0.0f, 2.0f});
    ASSERT_NE(speaker.GetCharacterAI(), nullptr);
    Character& runner = MakeVillager(RunTarget + engine::Vector3{-12.0f, 0.0f, 0.0f});
    DialogData& intruders = MakeLine("Open the gates!");
    // The street gets no lines of its own, so the only dialog prepared in this test is the
    // intruders' one.
    CalmCityCutscene& street = MakeStreet({runner}, {}, {});
    PlayerTrigger& startTrigger = MakeTrigger("StartTrigger", {-14.0f, 0.0f, -10.0f});
    PlayerTrigger& rainTrigger = MakeTrigger("RainTrigger", {-8.0f, 0.0f, -10.0f});
    auto& cutscene = Scene().CreateGameObject("Intruders").AddComponent<IntrudersCutscene>();
    SetField(cutscene, "_calmCityCutscene", engine::Ref<CalmCityCutscene>(street));
    SetField(cutscene, "_startDialog", engine::Ref<DialogData>(intruders));
    SetField(cutscene, "_dialogCharacter", engine::Ref<Character>(speaker));
    SetField(cutscene, "_startTrigger", engine::Ref<PlayerTrigger>(startTrigger));
    SetField(cutscene, "_rainTrigger", engine::Ref<PlayerTrigger>(rainTrigger));
    t->Step();
    // The character was made with a brain, and the cutscene's start has switched it off.
    EXPECT_FALSE(speaker.GetCharacterAI()->Enabled()) << "his brain waits for the hero";

    PutHeroStillAt({-14.0f, 0.0f, -10.0f});
    EXPECT_TRUE(speaker.GetCharacterAI()->Enabled());
    EXPECT_EQ(Saying(speaker), &intruders);
    EXPECT_TRUE(street.PanicStarted());
    // The music and sound getters are read from the concrete player, hence the cast. A null
    // service stays null through it and is caught by the next check.
    auto* ambience = static_cast<Quorvane::Audio::AmbientSFX*>(
        Quorvane::Core::ProjectServices::GetService<Quorvane::Audio::IAmbientSFXPlayer>());
    ASSERT_NE(ambience, nullptr);
    // Checked before the rain trigger is entered, so that finding CityBattle later proves a
    // change.
    EXPECT_NE(ambience->CurrentMusicType(), Quorvane::Audio::MusicType::CityBattle);

    // Once a scene load: back out, his brain switched off by hand, and in again.
    PutHeroStillAt(Away);
    // With his brain off again, a start trigger that acted twice would betray itself by switching
    // it back on.
    speaker.GetCharacterAI()->DisableLogic();
    t->StepSeconds(2.0);
    PutHeroStillAt({-14.0f, 0.0f, -10.0f});
    EXPECT_FALSE(speaker.GetCharacterAI()->Enabled());

    PutHeroStillAt({-8.0f, 0.0f, -10.0f});
    EXPECT_EQ(ambience->CurrentMusicType(), Quorvane::Audio::MusicType::CityBattle);
    EXPECT_EQ(ambience->CurrentAmbientSound(), Quorvane::Audio::AmbientSoundType::Rain);
    EXPECT_TRUE(cutscene.RainStarted());
}

class StreetVillagersTest : public CalmCityTest
{
protected:
    WalkingCharacterCutscene& MakeWalker(Character& villager, engine::Transform& point)
    {
        auto& walker = Scene().CreateGameObject("Walker").AddComponent<WalkingCharacterCutscene>();
        SetField(walker, "_character", engine::Ref<Character>(villager));
        SetField(walker, "_targetPoint", engine::Ref<engine::Transform>(point));
        return walker;
    }

    // Plain pointers to what MakePusher has created, which the struct does not own.
    struct Pusher
    {
        CartCharacterCutscene* cutscene = nullptr;
        CarryableCart* cart = nullptr;
        PlayerTrigger* stopTrigger = nullptr;
    };
    Pusher MakePusher(Character& villager, engine::Transform& point)
    {
        Pusher made;
        // The prefab has to carry a CarryableCart, because the pointer found here is dereferenced
        // when the cutscene's fields are set.
        made.cart = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Level/Cart"))
                        .GetComponent<CarryableCart>();
        made.stopTrigger = &MakeTrigger("StopCartTrigger", {0.0f, 0.0f, -12.0f});
        made.cutscene = &Scene().CreateGameObject("CartVillager").AddComponent<CartCharacterCutscene>();
        SetField(*made.cutscene, "_targetCartPoint", engine::Ref<engine::Transform>(point));
        SetField(*made.cutscene, "_cartCharacter", engine::Ref<Character>(villager));
        SetField(*made.cutscene, "_cart", engine::Ref<CarryableCart>(*made.cart));
        SetField(*made.cutscene, "_stopCartTrigger", engine::Ref<PlayerTrigger>(*made.stopTrigger));
        return made;
    }
};

TEST_F(StreetVillagersTest, AWalkingVillagerSetsOffAfterASecondAndVanishesWithinOneOfHisPoint)
{
    Start();
    Character& villager = MakeVillager({-14.0f, 0.0f, -14.0f});
    engine::Transform& point = MakePoint("WalkPoint", {-6.0f, 0.0f, -14.0f});
    WalkingCharacterCutscene& walker = MakeWalker(villager, point);
    // The waits of 0.9 s and then 0.2 s bracket the delay of one second: still standing before it,
    // walking at 1.1 s.
    t->StepSeconds(0.9);
    EXPECT_FALSE(villager.Movement()->IsMoving());
    t->StepSeconds(0.2);
    EXPECT_TRUE(walker.IsWalking());
    EXPECT_TRUE(villager.Movement()->IsMoving());
    // His point is 8 units away and he vanishes within 1 of it, so he needs about 7 units in at
    // most 10 s.
    EXPECT_GT(StepUntil([&] { return !villager.GetGameObject().ActiveSelf(); }, 10.0f), 0);
    EXPECT_LE(DistanceXZ(villager, point), 1.0f + 0.1f);
}

TEST_F(StreetVillagersTest, TheCartVillagerStopsWhileTheHeroStandsInHisWayAndGoesOnWhenHeLeaves)
{
    Start();
    Character& villager = MakeVillager({-14.0f, 0.0f, -14.0f});
    engine::Transform& point = MakePoint("CartPoint", {-2.0f, 0.0f, -14.0f});
    Pusher pusher = MakePusher(villager, point);
    t->StepSeconds(1.0);
    EXPECT_EQ(pusher.cart->Owner(), &villager);
    EXPECT_TRUE(villager.Movement()->IsMoving());

    // Done twice because stopping and going on must work on every visit of the hero, unlike the
    // triggers that act once a scene load.
    for (int time = 0; time < 2; ++time)
    {
        SCOPED_TRACE(time);
        PutHeroStillAt({0.0f, 0.0f, -12.0f});
        // Taken after the hero has been placed, so what the villager still covers during that call
        // is not held against him.
        const engine::Vector3 stoppedAt = villager.Position();
        t->StepSeconds(1.0);
        EXPECT_LT(Quorvane::Helpers::VectorExtensions::DistanceXZ(villager.Position(), stoppedAt), 0.1f);
        PutHeroStillAt(Away);
        t->StepSeconds(0.5);
        EXPECT_TRUE(villager.Movement()->IsMoving()) << "on again";
    }
    EXPECT_GT(StepUntil([&] { return !villager.GetGameObject().ActiveSelf(); }, 15.0f), 0);
    // The cart goes with its villager; left behind, it would stand on the street without an owner.
    EXPECT_FALSE(pusher.cart->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pusher.cutscene->Arrived());
    EXPECT_LT(DistanceXZ(villager, point), 1.0f + 0.1f);
}

// A villager held still (speed 0) exactly 1 unit from his point: the walker counts that as reached, the cart
// villager only strictly within it.
TEST_F(StreetVillagersTest, TheWalkerIsGoneAtOneUnitTheCartVillagerOnlyStrictlyWithinIt)
{
    // One arrangement and its outcome: which cutscene is used, how far the villager stands from
    // his point, and whether he must be gone.
    struct Case
    {
        bool cart;
        float distance;
        bool gone;
    };
    // These distances are exact in binary floating point, so the case at 1.0 lies on the limit
    // itself and not a rounding error beside it.
    for (const Case& c :
         {Case{false, 1.0f, true}, Case{false, 1.25f, false}, Case{true, 1.0f, false}, Case{true, 0.75f, true}})
    {
        SCOPED_TRACE(std::string(c.cart ? "cart " : "walker ") + std::to_string(c.distance));
        // Each case has its own Start and Stop, so a villager or cutscene from one cannot disturb
        // the next.
        Start();
        engine::Transform& point = MakePoint("Point", {-6.0f, 0.0f, -14.0f});
        Character& villager = MakeVillager(point.Position() + engine::Vector3{-c.distance, 0.0f, 0.0f});
        t->Step();
        // A factor of 0 holds him in place however he is told to move. It is added before the
        // cutscene exists, so he cannot take a step first.
        villager.Movement()->MovementSpeedMultiplier().AddMultiplier(this, 0.0f);
        if (c.cart)
            MakePusher(villager, point);
        else
            MakeWalker(villager, point);
        // Longer than the second the walker waits before setting off, so the distance has been
        // judged by then.
        t->StepSeconds(1.5);
        // Confirms that he has not moved; otherwise the outcome below would belong to some other
        // distance.
        EXPECT_NEAR(DistanceXZ(villager, point), c.distance, 1e-4f);
        EXPECT_EQ(!villager.GetGameObject().ActiveSelf(), c.gone);
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
