// The economy sandbox's bakery as the game loads it from content, over a store that outlives the engine: the
// opener of the sandbox's zone is the one step of the scene's progression and opens the bakery's job; the bench
// then takes an order of Bread (60 s each), and a restart with the device clock 170 s on finds the two finished
// loaves in the inventory, the third on its way and the order's keys in the global scope. The project services
// hold the record of finished scenes and their idle income. Two coins lie on the ground; a coin tossed onto the
// hero is pulled in and adds one to the inventory.
//
// Sections: the fixture (the game over its store, started with the clock moved on); the start; the order across a
// restart; the pick-ups.

#include "ContentFixture.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/PickUps/Contracts/PickUp.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/PickUps/ResourcePickUp.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>

namespace
{

using Quorvane::Boot::EconomySandboxBootstrap;
using Quorvane::WorldJobs::WorldJob;
using Quorvane::WorldJobs::CraftBenches::CraftBench;

constexpr const char* LeftKey = "eco_bakery_bread_left";
constexpr const char* TimeKey = "eco_bakery_saved_time";

class EconomySandboxBenchTest : public QuorvaneTests::StoredGameFixture
{
protected:
    EconomySandboxBenchTest() : StoredGameFixture("EconomySandbox") {}

    Quorvane::Core::SaveLoad::ISaveLoadSystem& SaveLoad()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>();
    }

    EconomySandboxBootstrap& Bootstrap() { return On<EconomySandboxBootstrap>("Characters"); }
    Quorvane::WorldJobs::Openers::WorldOpener& Opener() { return *Bootstrap().WorldOpener(); }
    CraftBench& Bench() { return On<CraftBench>("Bakery"); }
    WorldJob& BenchJob() { return *Bench().ProductionJob(); }

    int Stored(const std::string& shortName)
    {
        auto& inventory = On<Quorvane::MetaStorages::MainMetaStorage>("Economy");
        for (const auto& kind : inventory.AllGameResources()->AllResourcesAsSpan())
            if (kind && kind->ShortNameForSaving() == shortName)
                return inventory.StoredResourcesCountOfType(*kind);
        ADD_FAILURE() << "the catalogue has no " << shortName;
        return -1;
    }
    int Bread() { return Stored("bread"); }
};

TEST_F(EconomySandboxBenchTest, TheStartShowsTheOpenerAndKeepsTheBakeryShutWithTheRunsServicesBound)
{
    Start();
    ExpectQuiet("the scene's start");

    EXPECT_NE(Quorvane::Core::ProjectServices::GetService<Quorvane::Core::GameProgression::IGlobalGameProgression>(),
              nullptr);
    EXPECT_NE(
        Quorvane::Core::ProjectServices::GetService<Quorvane::Core::GameProgression::IdleIncome::IBusinessIdleIncome>(),
        nullptr);
    auto* mainCanvas = Quorvane::Core::LevelServices::GetService<Quorvane::UI::MainCanvas>();
    ASSERT_NE(mainCanvas, nullptr);
    EXPECT_NE(mainCanvas->FloatingWindows(), nullptr);

    auto& progression = On<Quorvane::Progression::LevelProgression>("WorldJobs");
    EXPECT_EQ(Quorvane::Core::LevelServices::GetService<Quorvane::Progression::LevelProgression>(), &progression);
    EXPECT_EQ(Quorvane::Core::LevelServices::GetService<Quorvane::Environment::PickUps::IPickUpsCreator>(),
              &On<Quorvane::Environment::PickUps::PickUpsCreator>("PickUps"));
    EXPECT_EQ(progression.CurrentTarget(), &Opener());
    EXPECT_FALSE(Opener().IsOpened());
    EXPECT_FALSE(BenchJob().JobStarted());
    EXPECT_FALSE(BenchJob().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Bench().IsOpened());
}

TEST_F(EconomySandboxBenchTest, AnOrderOfThreeLoavesHasTwoInTheInventoryAfterARestart170SecondsOn)
{
    Start();
    ExpectQuiet("the scene's start");

    Opener().CompleteTarget();
    t->Step();
    EXPECT_TRUE(Opener().IsOpened());
    EXPECT_TRUE(BenchJob().JobStarted());
    EXPECT_TRUE(Bench().IsOpened());
    EXPECT_EQ(Bread(), 0);
    ASSERT_TRUE(Bench().ProduceItems(3));
    EXPECT_EQ(SaveLoad().GlobalScope().GetInt(LeftKey, -1), 3);
    EXPECT_NE(SaveLoad().GlobalScope().GetLong(TimeKey, -1), -1);
    ExpectQuiet("the order");

    Restart(170.0);
    EXPECT_TRUE(Opener().IsOpened());
    EXPECT_TRUE(BenchJob().JobStarted());
    EXPECT_EQ(Bread(), 2);
    EXPECT_TRUE(Bench().IsProducing());
    EXPECT_EQ(Bench().ItemsToProduceLeft(), 1);
    const std::string ints = Entry("GLOBAL_INT_DATA");
    EXPECT_NE(ints.find(std::string(R"({"Key":")") + LeftKey + R"(","Value":1})"), std::string::npos) << ints;
    const std::string longs = Entry("GLOBAL_LONG_DATA");
    EXPECT_NE(longs.find(std::string(R"({"Key":")") + TimeKey + R"(",)"), std::string::npos) << longs;
}

TEST_F(EconomySandboxBenchTest, ACoinTossedOntoTheHeroAddsOneAndTheCoinsOnTheGroundStayThere)
{
    Start();
    ExpectQuiet("the scene's start");
    using Quorvane::Environment::PickUps::PickUp;
    using Quorvane::Environment::PickUps::PickUpType;

    PickUp& lying = On<PickUp>("Coin");
    PickUp& lyingToo = On<PickUp>("Coin2");
    const std::string coin = lying.GetGameObject()
                                 .GetComponent<Quorvane::Environment::PickUps::ResourcePickUp>()
                                 ->ResourceType()
                                 ->ShortNameForSaving();
    const int before = Stored(coin);
    t->StepSeconds(0.5);
    EXPECT_TRUE(lying.GetGameObject().ActiveSelf());
    EXPECT_TRUE(lyingToo.GetGameObject().ActiveSelf());

    // Tossed from in front of him, low, towards his middle.
    auto& hero = On<Quorvane::Characters::Player>("Hero");
    PickUp* tossed = On<Quorvane::Environment::PickUps::PickUpsCreator>("PickUps").CreatePickUp(
        PickUpType::CoinPickUp, hero.Position() + engine::Vector3{0.0f, 0.6f, 1.5f}, engine::Quat::Identity);
    ASSERT_NE(tossed, nullptr);
    tossed->SetVelocityAndAngularVelocity(engine::Vector3{0.0f, 1.0f, -3.0f}, engine::Vector3{0.0f});
    t->StepSeconds(3.0);
    EXPECT_EQ(Stored(coin), before + 1);
    EXPECT_FALSE(tossed->GetGameObject().ActiveSelf()) << "released to its pool";
    EXPECT_TRUE(lying.GetGameObject().ActiveSelf());
    EXPECT_TRUE(lyingToo.GetGameObject().ActiveSelf());
    ExpectQuiet("the toss");
}

} // namespace
