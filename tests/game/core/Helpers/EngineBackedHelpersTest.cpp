/*
 * Checks the helpers that rely on engine services such as layers, navigation, the screen and UI
 * text. Those helpers are called without an engine argument, so each test first creates a
 * TestEngine, adds the module or scene concerned and only then calls the helper. The animation ids
 * are the exception: they are plain hashes and need no engine. Every engine is local to its test,
 * so no setup carries over.
 */
#include "engine/animation/AnimatorHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/CanvasUtils.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/Helpers/NavMeshExtensions.h"
#include "game/core/Helpers/NavMeshUtils.h"
#include "game/core/Helpers/TextExtentions.h"
#include "game/core/Maker/Extensions.h"

#include <gtest/gtest.h>

using namespace Quorvane::Helpers;
using engine::testing::TestEngine;

TEST(AnimationsCharacterTest, IdsAreTheAnimatorHashesOfTheNames)
{
    EXPECT_EQ(AnimationsCharacter::Idle, engine::AnimatorHash("Idle"));
    EXPECT_EQ(AnimationsCharacter::IdleCombat, engine::AnimatorHash("Idle_Combat"));
    EXPECT_EQ(AnimationsCharacter::CustomAnimation_1, engine::AnimatorHash("Custom_Animation_1"));
    EXPECT_EQ(AnimationsCharacter::BowAttackRelease, engine::AnimatorHash("Bow_Attack_Release"));
    // Despite its name this returns an int hash, that of "Attack_Combo_" followed by the number.
    EXPECT_EQ(AnimationsCharacter::GetComboAnimationName(0), engine::AnimatorHash("Attack_Combo_0"));
    EXPECT_EQ(AnimationsCharacter::GetComboAnimationName(15), engine::AnimatorHash("Attack_Combo_15"));
    EXPECT_EQ(AnimationsCharacter::GetHash("Moving"), AnimationsCharacter::Moving);

    for (std::string_view idle : {"Idle", "None", "Idle_Combat", "IdlePushing"})
        EXPECT_TRUE(AnimationsCharacter::IsIdleOrNone(idle)) << idle;
    // The lower-case "idle" is refused, so the names are compared with regard to case.
    for (std::string_view other : {"Moving", "Sprinting", "TreeCut", "idle"})
        EXPECT_FALSE(AnimationsCharacter::IsIdleOrNone(other)) << other;
    for (int moving : {AnimationsCharacter::Moving, AnimationsCharacter::MovingCombat, AnimationsCharacter::Sprinting,
                       AnimationsCharacter::MovingPushing})
        EXPECT_TRUE(AnimationsCharacter::IsAnimationMoving(moving));
    EXPECT_FALSE(AnimationsCharacter::IsAnimationMoving(AnimationsCharacter::Idle));
    // The size and the last entry are both fixed here, so adding, removing or moving job
    // animations means updating these two lines together.
    EXPECT_EQ(AnimationsCharacter::JobAnimations.size(), 10u);
    EXPECT_EQ(AnimationsCharacter::JobAnimations[9], "OvenBakeBread");
}

TEST(LayersTest, MasksFollowTheProjectsLayerNames)
{
    TestEngine t;
    // The content is mounted before the physics settings are built, because those settings and the
    // layer numbers below are read from the project.
    t.MountContent(QUORVANE_CONTENT_DIR);
    t->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings::FromProject(t->Project()));
    const int def = t->Project().NameToLayer("Default");
    const int stat = t->Project().NameToLayer("Static");
    const int water = t->Project().NameToLayer("Water");
    const int character = t->Project().NameToLayer("Character");
    // A negative number for Static or Character ends the test here, since shifting by a negative
    // count is undefined in C++.
    ASSERT_GE(stat, 0);
    ASSERT_GE(character, 0);
    // A mask has one bit per layer, so a layer numbered 3 would give 1 << 3 = 8. Combined masks
    // are the bitwise OR of their layers.
    EXPECT_EQ(Layers::Default(), 1 << def);
    EXPECT_EQ(Layers::Character(), 1 << character);
    EXPECT_EQ(Layers::DefaultAndStatic(), (1 << def) | (1 << stat));
    EXPECT_EQ(Layers::DefaultAndWater(), (1 << def) | (1 << water));
    EXPECT_NE(Layers::CharacterTrigger(), 0);
    EXPECT_NE(Layers::Interactable(), 0);
}

TEST(NavMeshHelpersTest, ClosestPositionAndReachedDestination)
{
    TestEngine t;
    t->AddModule<engine::NavigationWorld>();
    // Filled in by the scene callback, which captures it by reference and runs when the scene is
    // loaded; it stays null until then.
    engine::NavMeshAgent* agent = nullptr;
    t->Scenes().RegisterScene(
        "Floor",
        [&](engine::Scene& scene)
        {
            auto& floor = scene.CreateGameObject("Floor");
            auto& source = floor.AddComponent<engine::NavMeshSource>();
            // A box 20 wide around the origin reaches from -10 to 10 in x and z. Its centre at y =
            // -0.1 and height of 0.2 put the walkable top at y = 0.
            source.SetBox(engine::Vector3{0.0f, -0.1f, 0.0f}, engine::Vector3{20.0f, 0.2f, 20.0f});
            auto& walker = scene.CreateGameObject("Walker");
            walker.GetTransform().SetPosition({0, 0.1f, 0});
            agent = &walker.AddComponent<engine::NavMeshAgent>();
        });
    t.LoadScene("Floor");
    t.Step(2);

    // Off the mesh: the nearest point of the floor's edge; too far: the position itself.
    engine::Vector3 near = NavMeshUtils::GetClosestPosition({12.0f, 0.1f, 0.0f}, 5.0f);
    EXPECT_NEAR(near.x, 10.0f, 1.0f); // the edge, less the agent radius
    engine::Vector3 far{40.0f, 0.0f, 0.0f};
    EXPECT_EQ(NavMeshUtils::GetClosestPosition(far, 1.0f), far);

    ASSERT_NE(agent, nullptr);
    agent->SetStoppingDistance(0.5f);
    agent->SetDestination({5.0f, 0.1f, 0.0f});
    t.Step(3);
    // Three frames into a walk of 5 units the answer must still be no, whether the path is being
    // worked out or already followed.
    EXPECT_FALSE(Quorvane::NavMeshExtensions::ReachedDestinationOrGaveUp(*agent));
    t.StepSeconds(8.0);
    EXPECT_TRUE(Quorvane::NavMeshExtensions::ReachedDestinationOrGaveUp(*agent))
        << "remaining " << agent->RemainingDistance() << " pending " << agent->PathPending() << " path "
        << agent->HasPath() << " speed " << engine::Vec::Magnitude(agent->Velocity());
}

TEST(CanvasUtilsTest, PixelPositionsScaleFromTheScreenToTheCanvas)
{
    TestEngine t;
    engine::ScreenInfo screen;
    screen.width = 1000;
    screen.height = 500;
    // The conversion takes just the pixel and the canvas, so the 1000 by 500 screen has to reach
    // it through this module.
    t->AddModule<engine::InputSystem>(engine::InputSettings::Defaults(), nullptr, screen);
    const engine::Rect canvas{0, 0, 2000, 1000};
    const engine::Vector2 centre = CanvasUtils::ConvertPixelPositionToCanvas({500, 250}, canvas);
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
    // The canvas origin is its centre: x is (1000 / 1000 - 0.5) * 2000 = 1000 and y is (0 / 500 -
    // 0.5) * 1000 = -500.
    const engine::Vector2 corner = CanvasUtils::ConvertPixelPositionToCanvas({1000, 0}, canvas);
    EXPECT_FLOAT_EQ(corner.x, 1000.0f);
    EXPECT_FLOAT_EQ(corner.y, -500.0f);
}

TEST(TextExtentionsTest, WritesIntoTheUiTextWithoutMakingAString)
{
    TestEngine t;
    // The scene is empty; it exists so that there is an active scene to hold the label.
    t->Scenes().RegisterScene("Ui", [](engine::Scene&) {});
    t.LoadScene("Ui");
    auto& text = t->Scenes().ActiveScene()->CreateGameObject("Label").AddComponent<engine::Text>();
    TextExtentions::SetText(text, std::int32_t{-1250}, "x", " gold");
    EXPECT_EQ(text.GetText(), "x-1250 gold");
    EXPECT_EQ(Extensions::GetRectTransform(text), text.GetComponent<engine::RectTransform>());
}
