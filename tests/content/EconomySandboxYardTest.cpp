// The economy sandbox's stone yard as the game loads it from content: a quarry fills its cart on its own while
// the cart has room; the mason takes a stone from the cart onto his table, the hero carves it with the mason's
// hammer in the work zone (the carving keeps its progress when he steps out), a coin lands in the chest, whose lid
// opens and closes again, and the chest hands it to him at the chest's zone. The hammer wears out after three
// carvings and the whetstone restores it. The mason's block follows the quarry's look: marble, at the mason's
// marble speed.
//
// Sections: the fixture (the game over its store, the hero placed by teleports); the start; the loop; the worn
// hammer.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/HandType.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldJobs/VisualResults/ChestAnimationResult.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using Quorvane::InteractionZones::InteractionZone;
using Quorvane::WorldJobs::WorldJob;
using Quorvane::WorldJobs::WorldResourcesJobStorage;
using Quorvane::WorldJobs::JobStates::WorldJobState;
using ChestState = Quorvane::WorldJobs::VisualResults::ChestAnimationResult::AnimationState;

class EconomySandboxYardTest : public QuorvaneTests::StoredGameFixture
{
protected:
    EconomySandboxYardTest() : StoredGameFixture("EconomySandbox") {}

    void Started() override
    {
        t->SetFrameTime(Frame);
        // Taken in hand, it leaves the yard's hierarchy.
        hammer = &At<Quorvane::Characters::HandInstrument>("Mason/Hammer");
    }

    template <class T> T& At(const char* path)
    {
        engine::GameObject* root = (*t)->Scenes().ActiveScene()->FindRoot("StoneYard");
        EXPECT_NE(root, nullptr);
        engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        T* component = found ? found->GetGameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    engine::GameObject& Object(const char* path) { return At<engine::Transform>(path).GetGameObject(); }

    WorldJob& Quarry() { return At<WorldJob>("Quarry"); }
    WorldJob& Mason() { return At<WorldJob>("Mason"); }
    WorldResourcesJobStorage& Cart() { return At<WorldResourcesJobStorage>("Quarry/Cart"); }
    WorldResourcesJobStorage& Chest() { return At<WorldResourcesJobStorage>("Mason/Chest"); }
    Quorvane::WorldJobs::VisualResults::ChestAnimationResult& Lid()
    {
        return At<Quorvane::WorldJobs::VisualResults::ChestAnimationResult>("Mason/Chest");
    }
    Quorvane::WorldJobs::JobInstrumentBehaviour& Tool()
    {
        return At<Quorvane::WorldJobs::JobInstrumentBehaviour>("Mason");
    }
    WorldJobState& Fetch() { return At<WorldJobState>("Mason/Fetch"); }
    WorldJobState& Carve() { return At<WorldJobState>("Mason/Carve"); }
    WorldJobState& Pay() { return At<WorldJobState>("Mason/Pay"); }

    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    int Coins()
    {
        auto& inventory = On<Quorvane::MetaStorages::MainMetaStorage>("Economy");
        return inventory.StoredResourcesCountOfType(*inventory.AllGameResources()->GoldCoinResource());
    }
    bool HammerInHand()
    {
        Quorvane::Characters::HoldPoint* hand = Hero().GetHandHoldPoint(Quorvane::Characters::HandType::Right);
        return hand && hand->IsStored(*hammer);
    }

    void StandIn(InteractionZone& zone)
    {
        Hero().Movement()->TeleportTo(zone.GetWorldTargetPoint(), engine::Vector3{0.0f, 0.0f, 1.0f});
    }
    void StandIn(const char* zonePath) { StandIn(At<InteractionZone>(zonePath)); }
    // Where the hero started, away from the yard.
    void StepAway() { Hero().Movement()->TeleportTo(engine::Vector3{-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}); }

    static constexpr float Frame = 1.0f / 64.0f;
    Quorvane::Characters::HandInstrument* hammer = nullptr;
};

TEST_F(EconomySandboxYardTest, TheMasonFollowsTheQuarrysMarbleAndTakesAStoneFromTheCartWhichTheQuarryRefills)
{
    Start();
    ExpectQuiet("the scene's start");

    // The quarry shows its designer-picked look, marble; the mason's block and speed follow it.
    EXPECT_EQ(Quarry().SelectedVisualIndex(), 1);
    EXPECT_TRUE(Object("Quarry/MarbleRock").ActiveSelf());
    EXPECT_FALSE(Object("Quarry/GraniteRock").ActiveSelf());
    ASSERT_NE(Mason().CurrentJobData(), nullptr);
    EXPECT_EQ(Mason().CurrentJobData()->FancyName(), "Marble Mason");
    EXPECT_FLOAT_EQ(Mason().SpeedMultiplier(), 0.8f);
    EXPECT_TRUE(Object("Mason/MarbleBlock").ActiveSelf());
    EXPECT_FALSE(Object("Mason/GraniteBlock").ActiveSelf());

    // The cart starts full; the mason takes one stone from it onto his table and waits for the hero.
    t->StepSeconds(0.5);
    EXPECT_EQ(Mason().CurrentJobState(), &Carve());
    EXPECT_EQ(Cart().StoredResourcesCount(), 2);
    // The quarry cuts a stone while the cart has room, then waits for room.
    ASSERT_GT(StepUntil([&] { return Cart().StoredResourcesCount() == 3 && !Cart().HasMovingItems(); }), 0);
    t->StepSeconds(3.0);
    EXPECT_EQ(Cart().StoredResourcesCount(), 3);
    EXPECT_EQ(Quarry().CurrentJobState()->GetGameObject().Name(), "WaitForRoom");
    ExpectQuiet("the yard's start");
}

TEST_F(EconomySandboxYardTest, TheHerosCarvingKeepsItsProgressAndPaysACoinThroughTheChest)
{
    Start();
    t->StepSeconds(0.5);
    ASSERT_EQ(Mason().CurrentJobState(), &Carve());

    // A second of carving with the hammer in hand, a step out, and back: 2 s of work at the marble's 0.8 take
    // 2.5 s, of which 1.5 s are left.
    StandIn("Mason/WorkZone");
    ASSERT_GT(StepUntil([&] { return HammerInHand(); }, 1.0f), 0);
    t->StepSeconds(1.0);
    StepAway();
    t->StepSeconds(0.5);
    EXPECT_EQ(Mason().CurrentJobState(), &Carve());
    StandIn("Mason/WorkZone");
    const int frames = StepUntil([&] { return Mason().CurrentJobState() != &Carve(); });
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(frames * Frame, 1.5f, 0.15f);
    EXPECT_EQ(Tool().Durability(), 2);

    // The coin lands in the chest, whose lid opens; at the chest's zone it flies into the inventory.
    EXPECT_EQ(Mason().CurrentJobState(), &Pay());
    EXPECT_EQ(Lid().CurrentState(), ChestState::Opening);
    ASSERT_GT(StepUntil([&] { return Chest().StoredResourcesCount() == 1 && !Chest().HasMovingItems(); }), 0);
    const int coins = Coins();
    StandIn("Mason/ChestZone");
    ASSERT_GT(StepUntil([&] { return Coins() == coins + 1; }), 0);
    EXPECT_EQ(Chest().StoredResourcesCount(), 0);
    // The loop goes on with the next stone from the cart; the lid closes on its own.
    EXPECT_EQ(Mason().CurrentJobState(), &Carve());
    ASSERT_GT(StepUntil([&] { return Lid().CurrentState() == ChestState::Closed; }), 0);
    ExpectQuiet("the carving");
}

TEST_F(EconomySandboxYardTest, TheHammerWearsOutAfterThreeCarvingsAndTheWhetstoneRestoresIt)
{
    Start();
    t->StepSeconds(0.5);
    ASSERT_EQ(Mason().CurrentJobState(), &Carve());
    for (int carving = 1; carving <= 3; ++carving)
    {
        SCOPED_TRACE(carving);
        StandIn("Mason/WorkZone");
        ASSERT_GT(StepUntil([&] { return Mason().CurrentJobState() == &Pay(); }), 0);
        StandIn("Mason/ChestZone");
        // The next stone flies from the cart onto the table before the carving is waited for again.
        ASSERT_GT(StepUntil([&] { return Mason().CurrentJobState() == &Carve(); }), 0);
        EXPECT_EQ(Tool().Durability(), 3 - carving);
    }
    StepAway();
    t->StepSeconds(2.0);
    EXPECT_FALSE(hammer->GetGameObject().ActiveSelf()) << "worn out, it is gone";

    // A second at the whetstone brings it back as new.
    StandIn("Whetstone/Zone");
    ASSERT_GT(StepUntil([&] { return Tool().Durability() == 3; }, 2.0f), 0);
    EXPECT_TRUE(hammer->GetGameObject().ActiveSelf());
    ExpectQuiet("the worn hammer");
}

} // namespace
