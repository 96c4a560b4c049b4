// The calm street's pieces at work (a walker and a cart villager on their way, a chatter point counting to its next
// line, the panic watching its runner, the wall's cool-down counting) allocate nothing frame to frame. The villagers
// are held still for the count: a walking villager's navigation allocates now and then by itself, and a line shown
// allocates in the speech bubbles, so none is due in the window.

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Intro/CalmCityCutscene.h"
#include "game/level/Intro/CartCharacterCutscene.h"
#include "game/level/Intro/RandomDialogsPlayer.h"
#include "game/level/Intro/RedirectPlayerZone.h"
#include "game/level/Intro/WalkingCharacterCutscene.h"
#include "tests/game/level/Intro/CalmCityFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Level::Intro;

TEST_F(CalmCityTest, SteadyFramesOfTheBusyStreetAllocateNothing)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(PutOffTheSave());
    PutHeroStillAt(Away);

    Character& walker = MakeVillager({-16.0f, 0.0f, -16.0f});
    auto& walking = Scene().CreateGameObject("Walker").AddComponent<WalkingCharacterCutscene>();
    SetField(walking, "_character", engine::Ref<Character>(walker));
    SetField(walking, "_targetPoint", engine::Ref<engine::Transform>(MakePoint("WalkPoint", {16.0f, 0.0f, -16.0f})));

    Character& pusher = MakeVillager({-16.0f, 0.0f, -10.0f});
    auto* cart = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Level/Cart"))
                     .GetComponent<Quorvane::Environment::CarryableCart>();
    auto& pushing = Scene().CreateGameObject("CartVillager").AddComponent<CartCharacterCutscene>();
    SetField(pushing, "_targetCartPoint",
             engine::Ref<engine::Transform>(MakePoint("CartPoint", {16.0f, 0.0f, -10.0f})));
    SetField(pushing, "_cartCharacter", engine::Ref<Character>(pusher));
    SetField(pushing, "_cart", engine::Ref<Quorvane::Environment::CarryableCart>(cart));
    SetField(pushing, "_stopCartTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("StopCart", {10.0f, 0.0f, -16.0f})));

    auto& chatter = Scene().CreateGameObject("Chatter").AddComponent<RandomDialogsPlayer>();
    SetField(chatter, "_activativateType", DialogActivationLogic::Always);
    SetField(chatter, "_delayBetweenDialogs", 60.0f);
    SetField(chatter, "_allDialogs",
             std::vector<engine::Ref<DialogData>>{engine::Ref<DialogData>(MakeLine("Fine day!")),
                                                  engine::Ref<DialogData>(MakeLine("It is."))});

    Character& runner = MakeVillager({-16.0f, 0.0f, -13.0f});
    auto& street = Scene().CreateGameObject("CalmCity").AddComponent<CalmCityCutscene>();
    SetField(street, "_targetToRun", engine::Ref<engine::Transform>(MakePoint("RunTarget", {16.0f, 0.0f, -13.0f})));
    SetField(street, "_charactersToRun", std::vector<engine::Ref<Character>>{engine::Ref<Character>(runner)});
    SetField(street, "_panicDialogs", std::vector<engine::Ref<DialogData>>{engine::Ref<DialogData>(MakeLine("Run!"))});

    const engine::Vector3 wallAt{-4.0f, 0.0f, -16.0f};
    auto& wall = Scene().CreateGameObject("InvisibleWall").AddComponent<RedirectPlayerZone>();
    SetField(wall, "_playerTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("WallTrigger", wallAt)));
    SetField(wall, "_moveTarget", engine::Ref<engine::Transform>(MakePoint("TurnBack", wallAt)));
    SetField(wall, "_dialogToSay", engine::Ref<DialogData>(MakeLine("Not this way.")));

    t->Step();
    street.StartPanic();
    PutHeroStillAt(wallAt);
    // Every piece under way: the walk and the run started, a few lines said, the wall's line typed.
    t->StepSeconds(3.0);
    ASSERT_TRUE(walker.Movement()->IsMoving());
    ASSERT_TRUE(runner.Movement()->IsMoving());
    ASSERT_TRUE(pusher.Movement()->IsMoving());
    ASSERT_FALSE(wall.CanSayDialog());
    for (Character* villager : {&walker, &runner, &pusher})
        villager->Movement()->MovementSpeedMultiplier().AddMultiplier(this, 0.0f);
    t->StepSeconds(0.5);
    const SteadyFrames frames = StepSteadyFrames(300);
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "");
    EXPECT_EQ(chatter.NextDialogIndex(), 0) << "counting all along";
    EXPECT_TRUE(walking.IsWalking());
    EXPECT_FALSE(pushing.Arrived());
    EXPECT_EQ(street.CharactersToRun().size(), 1u);
    EXPECT_FALSE(wall.CanSayDialog());
}

} // namespace
} // namespace QuorvaneTests
