// The older form of the main city's opening, in a test scene (ProgressionSandbox, whose first step is one of taking
// items): its two states on their own, then the whole run: the hero pushes the cart with the items from one point to
// another, waits, lets go, and the items taken save "intro_finished".

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/level/Intro/IntroCutSceneOld.h"
#include "game/level/Intro/IntroGuyCutScene.h"
#include "game/level/Intro/MoveWithCartToTargetState.h"
#include "game/level/Intro/WaitTimeState.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Quorvane;
using Level::Intro::CutSceneStateBase;
using Level::Intro::IntroCutSceneOld;
using Level::Intro::MoveWithCartToTargetState;
using Level::Intro::WaitTimeState;
using QuorvaneTests::SetField;

TEST(WaitTimeStateTest, CompletesInTheFirstUpdateThatPassesItsWaitStrictly)
{
    struct Case
    {
        float wait;
        std::vector<float> frames;
        int completedAt; // the update that completes it; -1 for none
    };
    // The second row relies on 0.25 and 0.5 being exact in binary: after two updates the passed
    // time is exactly 0.5, which is not greater than the wait, so only the third update (index 2,
    // at 0.51) completes it. In the first row a frame of 0 s leaves 0 > 0 false, and index 1 is
    // the first to pass.
    const Case cases[] = {
        {0.0f, {0.0f, 0.016f, 0.016f}, 1}, // a wait of 0: the first positive frame time
        {0.5f, {0.25f, 0.25f, 0.01f}, 2},  // exactly 0.5 passed is not past it
        {0.5f, {0.2f, 0.2f}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.wait);
        WaitTimeState state;
        SetField(state, "_waitTime", c.wait);
        int completions = 0;
        int completedAt = -1;
        int update = 0;
        // Subscribed before StateEntered, so a completion fired on entry would count too; it would
        // be booked to update 0 and fail the case.
        state.StateCompleted.Subscribe([&](CutSceneStateBase&) { ++completions; });
        state.StateEntered();
        for (float frame : c.frames)
        {
            state.StateUpdated(frame);
            // Notes only the first completion. If one update fired the event twice, the count
            // would jump from 0 to 2, completedAt would stay -1 and the case would fail.
            if (completions == 1 && completedAt < 0)
                completedAt = update;
            ++update;
        }
        EXPECT_EQ(completedAt, c.completedAt);
        // Entered again, it waits again from 0.
        state.StateEntered();
        EXPECT_FLOAT_EQ(state.PassedTime(), 0.0f);
    }
}

class IntroCutSceneOldTest : public QuorvaneTests::StoredGameFixture
{
protected:
    IntroCutSceneOldTest() : StoredGameFixture("ProgressionSandbox") {}

    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }
    engine::Transform& Point(const char* name, const engine::Vector3& at)
    {
        engine::GameObject& point = Scene().CreateGameObject(name);
        point.GetTransform().SetPosition(at);
        return point.GetTransform();
    }
    Characters::Player& Hero() { return *Scene().FindRoot("Hero")->GetComponent<Characters::Player>(); }
    // Found while it is a root: the opening moves it onto its cart.
    Level::Progression::GetItemsProgressionTarget& Logs()
    {
        // FindRoot sees only root objects, so the first call has to come before the opening's
        // Initialize, which hangs the items under the cart's hold point. MakeOpening makes that
        // call; later ones use the kept reference and work wherever the items hang.
        if (!_logs)
            _logs.Reset(Scene().FindRoot("TakeWood")->GetComponent<Level::Progression::GetItemsProgressionTarget>());
        return *_logs;
    }

    // The older opening set up as a designer would, on a new object, and constructed with the scene's services.
    IntroCutSceneOld& MakeOpening(const engine::Vector3& from, const engine::Vector3& to, float wait)
    {
        // Returns the opening constructed but not initialized. The scene must already be running,
        // as the services, the main canvas and the items are taken from it; the caller then runs
        // Initialize when its own checks are ready.
        engine::GameObject& holder = Scene().CreateGameObject("OldOpening");
        IntroCutSceneOld& opening = holder.AddComponent<IntroCutSceneOld>();
        SetField(opening, "_takeLogsTarget", engine::Ref<Level::Progression::GetItemsProgressionTarget>(Logs()));
        engine::GameObject& cart = engine::AssetDatabase::Current().LoadPrefab("Level/Cart");
        // The prefab's own component is referenced, not an instance: nothing is put into the scene
        // here, and Cart() is null until Initialize has made one.
        SetField(opening, "_cartPrefab",
                 engine::Ref<Environment::CarryableCart>(*cart.GetComponent<Environment::CarryableCart>()));
        // The guy, the carry state and the waiting state are plain values inside the opening, not
        // components, so each is filled as a local first and then set as a whole.
        Level::Intro::IntroGuyCutScene guy;
        engine::GameObject& villager = engine::AssetDatabase::Current().LoadPrefab("Characters/Worker");
        SetField(guy, "_characterPrefab",
                 engine::Ref<Characters::Character>(*villager.GetComponent<Characters::Character>()));
        SetField(guy, "_startPoint", engine::Ref<engine::Transform>(Point("GuyStart", {3.0f, 0.0f, 0.0f})));
        SetField(guy, "_targetPoint", engine::Ref<engine::Transform>(Point("GuyTarget", {3.0f, 0.0f, 3.0f})));
        SetField(opening, "_guyCutScene", guy);
        MoveWithCartToTargetState carry;
        SetField(carry, "_startPoint", engine::Ref<engine::Transform>(Point("CartStart", from)));
        SetField(carry, "_targetPoint", engine::Ref<engine::Transform>(Point("CartTarget", to)));
        SetField(opening, "_carryCartState", carry);
        WaitTimeState waiting;
        SetField(waiting, "_waitTime", wait);
        SetField(opening, "_waitBeforeDropCartState", waiting);

        using Core::LevelServices;
        auto* input = LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
        // Construct has to come before Initialize, which already uses what is passed here, such as
        // the player it moves and the input it blocks.
        opening.Construct(*input->MainPlayer(), *input,
                          *LevelServices::GetServiceOrDefault<CameraStuff::ICameraController>(),
                          *Scene().FindRoot("MainCanvas")->GetComponent<UI::MainCanvas>()->MissionsDisplay(),
                          *Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>(),
                          *LevelServices::GetServiceOrDefault<UI::SpeechBubbles::ISpeechBubbleCreator>(),
                          *LevelServices::GetServiceOrDefault<Characters::ICharactersCreator>(),
                          *LevelServices::GetServiceOrDefault<Environment::PointingArrows::ArrowsToLevelProgression>());
        return opening;
    }
    engine::Ref<Level::Progression::GetItemsProgressionTarget> _logs;

    bool FlagSaved()
    {
        // The default makes a flag that was never stored read the same as one stored as false.
        return Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>()->GlobalScope().GetBool(
            "intro_finished", false);
    }
};

// Height is left out: from (0, 3, 3) to (0.19, 0, 3) the result is 0.19.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The carry state completes on the ground plane within 0.2 of its target, whatever the height.
TEST_F(IntroCutSceneOldTest, TheCarryStateCompletesWithinItsDistanceOnTheGroundPlane)
{
    Start();
    t->Step(2);
    engine::GameObject& cartObject = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Level/Cart"));
    Environment::CarryableCart& cart = *cartObject.GetComponent<Environment::CarryableCart>();
    MoveWithCartToTargetState carry;
    SetField(carry, "_startPoint", engine::Ref<engine::Transform>(Point("Start", {0.0f, 0.0f, -3.0f})));
    // Set 3 units up, while the hero is put at height 0 below: a distance measured in all three
    // dimensions would never fall under 0.2, and no case could complete.
    engine::Transform& target = Point("Target", {0.0f, 3.0f, 3.0f});
    SetField(carry, "_targetPoint", engine::Ref<engine::Transform>(target));
    carry.Setup(Hero(), cart);
    int completions = 0;
    // Listening starts before the state is entered, so a completion on entry would already break
    // the first case, which expects 0.
    carry.StateCompleted.Subscribe([&completions](CutSceneStateBase&) { ++completions; });
    carry.StateEntered();
    // Entering the state moves the hero to the start point and gives him the cart within the call;
    // no frame is stepped in between.
    EXPECT_LT(GroundDistance(Hero().Position(), {0.0f, 0.0f, -3.0f}), 0.01f) << "at its start";
    EXPECT_EQ(cart.Owner(), &Hero());

    struct Case
    {
        float off;
        int completions;
    };
    // The expected counts add up over the rows. 0.25 and 0.21 are outside the distance and 0.19
    // completes once. 0.0 then completes again, because the state does not remember that it is
    // done: each update within reach fires the event, and whoever runs the states has to move on.
    for (const Case& c : {Case{0.25f, 0}, Case{0.21f, 0}, Case{0.19f, 1}, Case{0.0f, 2}})
    {
        SCOPED_TRACE(c.off);
        // Three units under the target: only the ground plane counts.
        Hero().GetTransform().SetPosition(engine::Vector3{c.off, 0.0f, 3.0f});
        // The state is updated directly and the game is not stepped, so neither his movement nor
        // the cart can shift the hero off the distance just set.
        carry.StateUpdated(0.016f);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(IntroCutSceneOldTest, TheHeroPushesTheCartToItsTargetWaitsLetsGoAndTheItemsTakenSaveTheFlag)
{
    Start();
    t->Step(2);
    // A walk of 4 units along z, from -3 to 1, followed by a wait of 0.5 s.
    IntroCutSceneOld& opening = MakeOpening({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, 0.5f);
    opening.Initialize();
    ASSERT_NE(opening.Cart(), nullptr);
    EXPECT_EQ(opening.Cart()->Owner(), &Hero());
    EXPECT_TRUE(opening.BlocksInput());
    EXPECT_EQ(opening.CurrentStateIndex(), 0);
    // Logs() still works here only because MakeOpening fetched the reference while the items were
    // a root.
    EXPECT_EQ(Logs().GetTransform().Parent(), opening.Cart()->HoldPoint()) << "the items ride on the cart";
    ASSERT_NE(opening.GuyCutScene().CreatedCharacter(), nullptr);

    // Index 1 is the waiting state. It must be reached by the hero really walking, so the limit is
    // generous; the frame in which it turns is also the one that the distance below is measured
    // in.
    ASSERT_GT(StepUntil([&opening] { return opening.CurrentStateIndex() == 1; }, 10.0f), 0) << t->DumpLogs();
    EXPECT_LE(GroundDistance(Hero().Position(), {0.0f, 0.0f, 1.0f}), 0.2f);
    EXPECT_TRUE(opening.BlocksInput()) << "still held while it waits";
    // The opening ends by switching its own object off. The limit of 1 s leaves room over the 0.5
    // s wait, yet fails if the wait began again.
    ASSERT_GT(StepUntil([&opening] { return !opening.GetGameObject().ActiveSelf(); }, 1.0f), 0);
    EXPECT_FALSE(opening.BlocksInput());
    EXPECT_EQ(opening.Cart()->Owner(), nullptr) << "the cart stands free";
    EXPECT_FALSE(FlagSaved()) << "not before the items are taken";

    // The items are taken where the cart stands.
    Hero().Movement()->TeleportTo(opening.Cart()->GetTransform().Position() + engine::Vector3{1.2f, 0.0f, 0.0f},
                                  engine::Vector3{-1.0f, 0.0f, 0.0f});
    ASSERT_GT(StepUntil([this] { return Logs().IsOpened(); }, 5.0f), 0) << t->DumpLogs();
    // No frame is stepped after IsOpened turned true, so the flag has to be saved in that same
    // frame at the latest.
    EXPECT_TRUE(FlagSaved());
}

TEST_F(IntroCutSceneOldTest, WithTheFlagSetItGoesOffAndCreatesNothing)
{
    // Stored before Start, so that the game finds the flag when it loads.
    Seed("GLOBAL_BOOL_DATA", R"({"_items":[{"Key":"intro_finished","Value":true}]})");
    Start();
    t->Step(2);
    // Read before the opening exists, so that a move to its start point, 3 units behind the
    // origin, would show in the last check.
    const engine::Vector3 before = Hero().Position();
    IntroCutSceneOld& opening = MakeOpening({0.0f, 0.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, 0.5f);
    opening.Initialize();
    // Checked right after Initialize with no frame in between: the opening must decide against
    // itself there, before it makes a cart or blocks the input.
    EXPECT_FALSE(opening.GetGameObject().ActiveSelf());
    EXPECT_EQ(opening.Cart(), nullptr);
    EXPECT_FALSE(opening.BlocksInput());
    EXPECT_LT(GroundDistance(Hero().Position(), before), 0.01f);
}

} // namespace
