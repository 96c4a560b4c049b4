/*
 * Checks when a dragon that follows a hero stays idle, when it walks and where its goal lies.
 * StartIn() binds a scene service first, since the current scene decides the distance multiplier,
 * and then builds the hero, the movement fake and the dragon. Tests move the hero or shorten the
 * idle times, step the engine, and compare the current state and the stored goal with the recorded
 * walks. The last test adds a navigation mesh, which limits where a goal may lie.
 */
#include "AIFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "tests/game/characters/support/NeutralMovement.h"

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

namespace Quorvane::Characters::Tests
{

using AI::Dragon::DragonAI;

namespace
{
// Records the walks; stands at the goal only when the test says so.
class RecordingMovement final : public QuorvaneTests::NeutralMovement
{
public:
    // Records the order without moving the character, so the dragon stays where it was created and
    // the hero's position alone sets the distance between them.
    void MoveTo(const engine::Vector3& position, const engine::Vector3& forward) override
    {
        moves.push_back(position);
        lastForward = forward;
    }
    // Ignores both arguments: arrival is decided by the test's flag, however far away the goal is.
    bool IsStandingAtAndFacing(const engine::Vector3&, const engine::Vector3&) const override { return standing; }

    std::vector<engine::Vector3> moves;
    engine::Vector3 lastForward{0.0f};
    bool standing = false;
};

// Knows the main city and the scene the game is in.
class ScenesStub final : public engine::Component, public Core::ISceneChanger
{
public:
    engine::Ref<Core::AllGameScenesDataContainer> AllGameScenesContainer() const override { return container; }
    engine::Ref<Core::SceneData> PreviousScene() const override { return {}; }
    engine::Ref<Core::SceneData> CurrentScene() const override { return current; }
    int PreviousSceneExitIndex() const override { return 0; }
    bool IsLoadingScene() const override { return false; }
    engine::Event<const Core::SceneData&>& RequestedToLoadNewScene() override { return events; }
    engine::Event<const Core::SceneData&>& SceneUnloaded() override { return events; }
    engine::Event<const Core::SceneData&>& StartedLoadingScene() override { return events; }
    engine::Event<const Core::SceneData&>& SceneLoaded() override { return events; }
    void LoadScene(const Core::SceneData&) override {}
    void SetExitIndex(int) override {}

    engine::Ref<Core::AllGameScenesDataContainer> container;
    engine::Ref<Core::SceneData> current;
    // One event object stands behind all four accessors, so raising it through one would reach the
    // listeners of the others as well.
    engine::Event<const Core::SceneData&> events;
};

class ScenesBinder final : public Core::Binders::ServiceBinder<IProjectService>
{
public:
    // Must be set before BindServices() runs, which dereferences it without a check.
    ScenesStub* scenes = nullptr;

protected:
    void BindServices() override { BindAs<ScenesStub, Core::ISceneChanger>(*scenes); }
};
} // namespace

class DragonAITest : public AIFixture
{
protected:
    DragonAITest()
    {
        // Goals are snapped to the navigation mesh; without a mesh a goal stays where it is.
        engine->AddModule<engine::NavigationWorld>();
        // Nothing is filled into either scene data object; what makes one of them the main city is
        // that the container points to it.
        SetField(*container, "_mainCity", engine::Ref<Core::SceneData>(mainCity.get()));
    }

    // Call it once per test, before using hero, movement or dragon, which are null until then.
    void StartIn(Core::SceneData& scene, const engine::Vector3& heroPosition)
    {
        engine::GameObject& project = engine->Scenes().PersistentScene().CreateGameObject("Project");
        auto& locator = project.AddComponent<Core::ProjectServices>();
        auto& scenes = project.AddComponent<ScenesStub>();
        scenes.container = engine::Ref<Core::AllGameScenesDataContainer>(container.get());
        scenes.current = engine::Ref<Core::SceneData>(scene);
        auto& binder = project.AddComponent<ScenesBinder>();
        binder.scenes = &scenes;
        using ProjectBinder = Core::Binders::ServiceBinder<IProjectService>;
        // The binder list has to be in place before the locator initializes, and the locator
        // before the dragon, whose search depends on the current scene.
        SetField(locator, "_serviceBinders",
                 std::vector<engine::Ref<ProjectBinder>>{engine::Ref<ProjectBinder>(binder)});
        locator.Initialize();

        hero = &Object("Hero", heroPosition).GetTransform();
        Character& character = MakeCharacter("Dragon");
        movement = &character.GetGameObject().AddComponent<RecordingMovement>();
        SetField(character, "_movement", engine::Ref<CharacterMovementBase>(*movement));
        dragon = &Object("DragonAI").AddComponent<DragonAI>();
        SetField(*dragon, "_followTarget", engine::Ref<engine::Transform>(*hero));
        dragon->Construct(character, {}, {});
        dragon->Initialize();
    }

    bool Moving() const { return dragon->CurrentState() == &dragon->MoveState(); }
    bool Idle() const { return dragon->CurrentState() == &dragon->IdleState(); }
    // Past one search check (0.22 s) and no more.
    void StepOneCheck()
    {
        // Four frames of 0.05 s reach 0.20 s, short of the check, and the fifth reaches 0.25 s,
        // well before a second check at 0.44 s. The frame time stays at 0.05 s after the call.
        engine.SetFrameTime(0.05f);
        engine.Step(5);
    }

    // The fixture owns the container and both scenes; the stub and the container's field merely
    // refer to them.
    std::unique_ptr<Core::AllGameScenesDataContainer> container = std::make_unique<Core::AllGameScenesDataContainer>();
    std::unique_ptr<Core::SceneData> mainCity = std::make_unique<Core::SceneData>();
    std::unique_ptr<Core::SceneData> raid = std::make_unique<Core::SceneData>();
    engine::Transform* hero = nullptr;
    RecordingMovement* movement = nullptr;
    DragonAI* dragon = nullptr;
};

TEST_F(DragonAITest, InTheMainCityExactlyFiveFromTheGoalStays)
{
    StartIn(*mainCity, {5.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(dragon->SearchState().DistanceMultiplier(), 1.0f);
    EXPECT_TRUE(Idle());
    StepOneCheck();
    EXPECT_TRUE(Idle()) << "exactly 5 is not farther than 5";
    EXPECT_TRUE(movement->moves.empty());

    // One hundredth past the limit is enough to start a walk, which pins the comparison to
    // strictly greater.
    hero->SetPosition({5.01f, 0.0f, 0.0f});
    StepOneCheck();
    ASSERT_TRUE(Moving());
    const float fromHero = glm::distance(dragon->SearchState().TargetMovePoint(), hero->Position());
    // The goal lies in a ring around the hero, 1.3 to 3.0 away; the 1e-4 allows for float
    // rounding.
    EXPECT_GE(fromHero, 1.3f - 1e-4f);
    EXPECT_LE(fromHero, 3.0f + 1e-4f);
    movement->standing = true;
    engine.Step();
    EXPECT_TRUE(Idle()) << "standing at the goal, facing it";
}

TEST_F(DragonAITest, OutsideTheMainCityEveryDistanceIsDoubled)
{
    StartIn(*raid, {10.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(dragon->SearchState().DistanceMultiplier(), 2.0f);
    StepOneCheck();
    EXPECT_TRUE(Idle()) << "10 is not farther than 5 times 2";
    hero->SetPosition({10.01f, 0.0f, 0.0f});
    StepOneCheck();
    ASSERT_TRUE(Moving());
    // The goal is drawn at random, so it is drawn 40 times. Calling RepositionDragon() directly
    // skips the wait for the search check. With the multiplier of 2 the ring of 1.3 to 3.0 becomes
    // 2.6 to 6.0.
    for (int i = 0; i < 40; ++i)
    {
        dragon->SearchState().RepositionDragon();
        const engine::Vector3 goal = dragon->SearchState().TargetMovePoint();
        const float fromHero = glm::distance(goal, hero->Position());
        EXPECT_GE(fromHero, 2.6f - 1e-4f);
        EXPECT_LE(fromHero, 6.0f + 1e-4f);
        EXPECT_FLOAT_EQ(goal.y, hero->Position().y) << "the direction is horizontal";
        EXPECT_EQ(movement->moves.back(), goal) << "it walks to the goal it stores";
    }
}

TEST_F(DragonAITest, AGoalUnderTheDragonFacesNowhere)
{
    StartIn(*mainCity, {});
    // A range of 0 to 0 puts the goal exactly on the hero, who here stands on the dragon. The
    // field name must be spelled as the state spells it.
    SetField(dragon->SearchState(), "_offetFromTarget", Helpers::RangeFloat{0.0f, 0.0f});
    dragon->SearchState().RepositionDragon();
    // The way to the goal has zero length and so no direction; normalizing it would give NaN, and
    // a zero vector is expected instead.
    EXPECT_EQ(dragon->MoveState().TargetFacingForward(), engine::Vector3{0.0f});
    // Now the goal is (0, 0, 4), and dividing by its length of 4 gives the forward (0, 0, 1).
    hero->SetPosition({0.0f, 0.0f, 4.0f});
    dragon->SearchState().RepositionDragon();
    EXPECT_NEAR(glm::distance(dragon->MoveState().TargetFacingForward(), engine::Vector3{0.0f, 0.0f, 1.0f}), 0.0f,
                1e-5f);
}

TEST_F(DragonAITest, ItRestsOnceAnIdlePeriodAndWandersWhenTheStandTimeIsOver)
{
    StartIn(*mainCity, {});
    auto& idle = dragon->IdleState();
    EXPECT_GE(idle.RestTimeLeft(), 2.0f);
    EXPECT_LE(idle.RestTimeLeft(), 4.0f);
    EXPECT_GE(idle.StandTimeLeft(), 3.0f);
    EXPECT_LE(idle.StandTimeLeft(), 6.0f);

    // Ranges with equal ends make the draws predictable. They are set before StartIdle(), which
    // begins a new idle period and draws from them.
    SetField(idle, "_delayForRestTimeRange", Helpers::RangeFloat{2.0f, 2.0f});
    SetField(idle, "_idleStandTimeRange", Helpers::RangeFloat{3.0f, 3.0f});
    dragon->StartIdle();
    engine.SetFrameTime(0.1f);
    // The steps add up to 1.9 s, 2.1 s and 3.1 s, falling on either side of the 2 s rest time and
    // then past the 3 s stand time. The hero is at distance 0, so the search check cannot be what
    // starts the walk.
    engine.StepSeconds(1.9);
    EXPECT_FALSE(idle.DragonRested());
    engine.StepSeconds(0.2);
    EXPECT_TRUE(idle.DragonRested());
    engine.StepSeconds(1.0);
    ASSERT_TRUE(Moving()) << "a new point around the hero, whatever the distance";
    movement->standing = true;
    engine.Step();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(idle.DragonRested()) << "a new idle period may rest again";

    // The stand time of 1 s now ends before the rest time, which is still 2 s.
    SetField(idle, "_idleStandTimeRange", Helpers::RangeFloat{1.0f, 1.0f});
    // Left at true, this would end the coming walk on its next frame.
    movement->standing = false;
    dragon->StartIdle();
    engine.StepSeconds(1.1);
    ASSERT_TRUE(Moving());
    // In total 3.1 s have passed since StartIdle(), more than the rest time, so the rest countdown
    // must not go on during a walk.
    engine.StepSeconds(2.0);
    EXPECT_FALSE(idle.DragonRested()) << "it left before its rest time: no rest";
}

TEST_F(DragonAITest, AGoalOffTheMeshIsMovedOntoIt)
{
    // The mesh is built from the sources a scene starts with.
    engine->Scenes().RegisterScene("Floor",
                                   [](engine::Scene& scene)
                                   {
                                       // Centred at height -0.1 and 0.2 thick, the box has its top
                                       // at 0; 20 wide, it reaches from -10 to 10 in x and z.
                                       scene.CreateGameObject("Floor").AddComponent<engine::NavMeshSource>().SetBox(
                                           engine::Vector3{0.0f, -0.1f, 0.0f}, engine::Vector3{20.0f, 0.2f, 20.0f});
                                   });
    engine.LoadScene("Floor");
    engine.Step(2);
    // A fixed seed gives the same goals on each run.
    engine::Random::InitState(7);
    // The hero stands 1.5 beyond the edge, so goals 1.3 to 3.0 away would mostly miss the floor:
    // their x can lie anywhere from 8.5 to 14.5 before they are moved.
    StartIn(*mainCity, {11.5f, 0.0f, 0.0f});
    for (int i = 0; i < 30; ++i)
    {
        dragon->SearchState().RepositionDragon();
        const engine::Vector3 goal = dragon->SearchState().TargetMovePoint();
        EXPECT_LE(goal.x, 10.0f + 1e-3f) << "the floor ends at 10: a goal past it could never be reached";
        // The walk must use the goal after it was moved onto the mesh, not the point first drawn.
        EXPECT_EQ(dragon->MoveState().TargetPosition(), goal);
    }
}

} // namespace Quorvane::Characters::Tests
