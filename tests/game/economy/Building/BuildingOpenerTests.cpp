// Buildings opened by their opener: the saved build-finished flag, construction, a finished building at the next
// load, building details, and the income pop-ups of a finished scene.

#include "engine/core/Log.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/BuildingDetail.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/Building/BuildingStaticOpenVisualData.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/economy/Building/IdleIncomeAnimation.h"
#include "game/economy/Building/LevelBuilding.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Progression/Contracts/ObjectWithVisualProgressionData.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"
#include "tests/game/economy/Tiles/LevelOf.h"
#include "tests/game/economy/support/EconomyWorld.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Buildings::BuildingConstructionAnimation;
using Quorvane::Buildings::BuildingOpener;
using Quorvane::Buildings::BuildingVisual;
using Quorvane::Buildings::LevelBuilding;
using Quorvane::Environment::Doors::Door;

// An open target that is no building.
class Signpost final : public Quorvane::OpenTarget
{
public:
    Quorvane::WorldJobs::SpawnAnimations::SpawnAnimation* SpawnAnimation() const override { return nullptr; }
    int SubVisualsCount() const override { return 0; }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    void Initialize() override {}
    void ActivateVariant(int) override {}
    Quorvane::WorldJobs::StaticOpenVisualData* GetStaticVisualData(int) const override { return nullptr; }
    void LoadAdditionalData(const Quorvane::Core::SaveLoad::UniqueObjectData&,
                            Quorvane::Core::SaveLoad::ISaveLoadSystem&) override
    {
    }
    void SaveAdditionalData(const Quorvane::Core::SaveLoad::UniqueObjectData&,
                            Quorvane::Core::SaveLoad::ISaveLoadSystem&) override
    {
    }
    void SetObjectActive(bool value) override { GetGameObject().SetActive(value); }
    void StartWorking() override {}
};

// Fixture for a level with one house. The unique data and the look are members of the fixture, not
// of the scene, so a level built after Restart gets the same objects as the one before it.
class BuildingTest : public EconomyWorldTest
{
protected:
    BuildingTest()
    {
        // Named before the world starts. The name is the first part of the save key the tests
        // read, "house_build_finished". It goes in as a std::string because SetField matches the
        // field by the exact type of the value, and a bare literal would count as a const char
        // pointer.
        SetField(unique, "_uniqueName", std::string("house"));
        Start();
    }

    // Plain pointers into the level for the tests to look at; they own nothing. After Restart a
    // test must build a new level and use the new House. `progression` stays null when BuildLevel
    // is told not to make one.
    struct House
    {
        BuildingOpener* opener = nullptr;
        LevelBuilding* building = nullptr;
        BuildingVisual* visual = nullptr;
        engine::GameObject* mesh = nullptr;
        Door* door = nullptr;
        engine::GameObject* colliders = nullptr;
        engine::GameObject* constructionCollider = nullptr;
        BuildingConstructionAnimation* construction = nullptr;
        SpendZoneParts zone;
        Quorvane::Progression::LevelProgression* progression = nullptr;
    };

    // A house behind its opener, constructed in three groups over 2 s; with `progression` the opener is the one
    // step of a loaded and activated progression.
    House BuildLevel(int groups = 3, bool progression = true)
    {
        House house;
        MakeLevelServices(Scene(), highlighter);
        engine::GameObject& root = Scene().CreateGameObject("House");
        engine::GameObject& visualObject = Scene().CreateGameObject("Visual");
        visualObject.GetTransform().SetParent(&root.GetTransform());
        house.mesh = &Scene().CreateGameObject("Mesh");
        house.mesh->GetTransform().SetParent(&visualObject.GetTransform());
        engine::GameObject& doorObject = Scene().CreateGameObject("Door");
        doorObject.GetTransform().SetParent(&visualObject.GetTransform());
        house.door = &doorObject.AddComponent<Door>();
        auto& autoOpening = doorObject.AddComponent<Quorvane::Environment::Doors::DoorAutoOpening>();
        // The value is wrapped in a Ref of the field's own type, since SetField throws on any
        // other. The same holds for the references set below.
        SetField(autoOpening, "_door", engine::Ref<Door>(*house.door));
        house.visual = &visualObject.AddComponent<BuildingVisual>();
        SetField(*house.visual, "_mesh", engine::Ref<engine::Transform>(house.mesh->GetTransform()));
        SetField(*house.visual, "_mainDoor", engine::Ref<Quorvane::Environment::Doors::DoorAutoOpening>(autoOpening));
        house.building = &root.AddComponent<LevelBuilding>();
        SetField(*house.building, "_visualBuilding", engine::Ref<BuildingVisual>(*house.visual));
        SetField(*house.building, "_buildingVisualData",
                 engine::Ref<Quorvane::WorldJobs::BuildingStaticOpenVisualData>(look));

        house.colliders = &Scene().CreateGameObject("Colliders");
        house.constructionCollider = &Scene().CreateGameObject("ConstructionCollider");
        engine::GameObject& constructionObject = Scene().CreateGameObject("Construction");
        TileBuilder b(Scene());
        // Each group holds one piece at height g, so three groups give heights 0, 1 and 2. They
        // are hung under the construction object before its component is added. With zero groups
        // the object has no children at all.
        for (int g = 0; g < groups; ++g)
        {
            SetupOptions options;
            options.animationTime = 0.5f;
            auto& setup = b.Setup("Group" + std::to_string(g), {{0.0f, static_cast<float>(g), 0.0f}}, options);
            setup.GetTransform().SetParent(&constructionObject.GetTransform());
        }
        house.construction = &constructionObject.AddComponent<BuildingConstructionAnimation>();

        // A price of two wood. The tests don't carry any wood here: they raise the zone's
        // AllResourcesSpent event themselves, or skip the zone by calling CompleteTarget.
        house.zone = MakeSpendZone({{&wood, 2}}, false);
        house.opener = &Scene().CreateGameObject("HouseOpener").AddComponent<BuildingOpener>();
        Quorvane::Progression::ObjectWithVisualProgressionData data;
        // Each level built by a test uses the same unique data and thus the same save name, which
        // is how a second level after Restart finds what the first one saved.
        SetField(data, "_uniqueObjectData", engine::Ref<Quorvane::Core::SaveLoad::UniqueObjectData>(unique));
        SetField(*house.opener, "_objectProgressionData", data);
        SetField(*house.opener, "_spendZone", engine::Ref<ResourceSpendZone>(*house.zone.zone));
        // The house is the one variant, so index 0 in Open and VisualizeVariant means this
        // building.
        SetField(*house.opener, "_openTargetVariants",
                 std::vector<engine::Ref<Quorvane::OpenTarget>>{engine::Ref<Quorvane::OpenTarget>(*house.building)});
        SetField(*house.opener, "_buildingColliders", engine::Ref<engine::GameObject>(*house.colliders));
        SetField(*house.opener, "_constructionCollider", engine::Ref<engine::GameObject>(*house.constructionCollider));
        SetField(*house.opener, "_constructionAnimation",
                 engine::Ref<BuildingConstructionAnimation>(*house.construction));
        // Comes last, when all the opener's fields are set. A caller that passes false can still
        // change fields and then has to make the progression, or construct and initialize the
        // opener, itself.
        if (progression)
        {
            house.progression = &MakeProgression(Scene(), {house.opener}, *creator, *saveLoad);
            house.progression->LoadAndActivateProgression();
        }
        return house;
    }

    // Looks at the Message level only; an error has to be looked for in the engine's logs
    // directly.
    bool LogContains(const std::string& text) { return engine->Logs().Contains(engine::LogLevel::Message, text); }

    Quorvane::Core::SaveLoad::UniqueObjectData unique;
    Quorvane::WorldJobs::BuildingStaticOpenVisualData look;
    RecordingHighlighter* highlighter = nullptr;
};

// The expected 2 s is not the sum of the groups' animation times, which would be 3 x 0.5 = 1.5 s.
// BuildLevel sets no building time on the opener, so the opener's own value applies.
TEST_F(BuildingTest, TheOpenerGivesItsBuildingsItsConstructionTimedByItsBuildingTime)
{
    House house = BuildLevel();
    EXPECT_FLOAT_EQ(house.construction->TotalConstructionTime(), 2.0f);
    EXPECT_EQ(house.building->ConstructionAnimation(), house.construction);
    EXPECT_EQ(house.building->GetStaticVisualData(0), &look);
    EXPECT_EQ(house.building->SubVisualsCount(), 1);
    EXPECT_FALSE(house.visual->GetGameObject().ActiveSelf()) << "hidden until opened";
    EXPECT_FALSE(house.colliders->ActiveSelf());
    EXPECT_EQ(house.opener->CurrentSelectedBuilding(), nullptr);
}

TEST_F(BuildingTest, APaidOpenerSavesTheBuildingFinishedThenConstructsItAndOpensItsDoor)
{
    House house = BuildLevel();
    // Stands for the last resource being paid. The flag is checked before Open is called, so it
    // must be written by the payment itself and not by the opening or the end of the construction.
    house.zone.zone->AllResourcesSpent.Raise(*house.zone.zone);
    EXPECT_TRUE(SceneScope().GetBool("house_build_finished", false)) << "saved when the selection starts";

    int started = 0;
    // Subscribed before Open because the start is announced within that call: the count is checked
    // with no frame run in between.
    house.building->ConstructionAnimationStarted.Subscribe([&](LevelBuilding&, BuildingConstructionAnimation&)
                                                           { ++started; });
    house.opener->Open(0);
    EXPECT_EQ(house.opener->CurrentSelectedBuilding(), house.building);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(house.building->IsConstructing());
    EXPECT_FALSE(house.mesh->ActiveSelf()) << "the finished mesh waits";
    EXPECT_TRUE(house.constructionCollider->ActiveSelf());
    EXPECT_FALSE(house.door->IsOpen());

    // One second more than the 2 s construction, so the checks below don't hang on the exact frame
    // in which it ends.
    engine->StepSeconds(3.0);
    EXPECT_FALSE(house.building->IsConstructing());
    EXPECT_TRUE(house.mesh->ActiveSelf());
    EXPECT_TRUE(house.colliders->ActiveSelf());
    EXPECT_FALSE(house.constructionCollider->ActiveSelf());
    EXPECT_TRUE(house.door->IsOpen());
    EXPECT_TRUE(LogContains("Building Finished House"));
}

// The counterpart of the test above: the same payment and opening, but cut off midway. The flag
// saved at payment is what makes the next level show a finished house.
TEST_F(BuildingTest, QuittingDuringTheConstructionGivesAFinishedBuildingAtTheNextLoadWithoutConstructionOrDoor)
{
    House house = BuildLevel();
    house.zone.zone->AllResourcesSpent.Raise(*house.zone.zone);
    house.opener->Open(0);
    // Half of the 2 s construction.
    engine->StepSeconds(1.0);
    // An assertion that stops the test, since a restart after the construction had ended would
    // show nothing about quitting during it.
    ASSERT_TRUE(house.building->IsConstructing());
    Restart();

    House again = BuildLevel();
    EXPECT_TRUE(again.opener->IsOpened());
    EXPECT_FALSE(again.construction->IsPlaying());
    EXPECT_TRUE(again.visual->GetGameObject().ActiveSelf());
    EXPECT_TRUE(again.mesh->ActiveSelf());
    EXPECT_TRUE(again.colliders->ActiveSelf());
    EXPECT_FALSE(again.constructionCollider->ActiveSelf());
    EXPECT_FALSE(again.door->IsOpen()) << "no door animation";
    // The first run was stopped before its end and the second loads the house as finished, so
    // neither may report a finish.
    EXPECT_FALSE(LogContains("Building Finished House"));
}

// No frame is run between CompleteTarget and the checks. The finish must therefore come within the
// call, and still be announced exactly once, even though there is nothing to animate.
TEST_F(BuildingTest, AConstructionWithoutGroupsFinishesTheBuildingAtOnce)
{
    House house = BuildLevel(0);
    int finished = 0;
    house.construction->AnimationFinished.Subscribe([&](BuildingConstructionAnimation&) { ++finished; });
    house.opener->CompleteTarget();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(house.mesh->ActiveSelf());
    EXPECT_FALSE(house.constructionCollider->ActiveSelf());
    EXPECT_TRUE(house.door->IsOpen());
}

TEST_F(BuildingTest, AnOpenerWithoutAConstructionFinishesItsBuildingAtOnce)
{
    // Built without a progression so that the construction reference can be emptied before the
    // opener is initialized. The progression is made by hand afterwards.
    House house = BuildLevel(3, false);
    SetField(*house.opener, "_constructionAnimation", engine::Ref<BuildingConstructionAnimation>());
    house.progression = &MakeProgression(Scene(), {house.opener}, *creator, *saveLoad);
    house.progression->LoadAndActivateProgression();
    house.opener->CompleteTarget();
    EXPECT_TRUE(house.mesh->ActiveSelf());
    EXPECT_TRUE(house.door->IsOpen());
    EXPECT_TRUE(LogContains("Building Finished House"));
}

// The opener gets two variants: the house at index 0 and a Signpost, which derives straight from
// OpenTarget, at index 1. The error names the objects, so "Well" and "HouseOpener" must match the
// names they were created with.
TEST_F(BuildingTest, ATargetThatIsNotABuildingIsLoggedAndLeftWithoutConstruction)
{
    House house = BuildLevel(3, false);
    auto& job = Scene().CreateGameObject("Well").AddComponent<Signpost>();
    SetField(*house.opener, "_openTargetVariants",
             std::vector<engine::Ref<Quorvane::OpenTarget>>{engine::Ref<Quorvane::OpenTarget>(*house.building),
                                                            engine::Ref<Quorvane::OpenTarget>(job)});
    // Does by hand the part of a progression's work this test needs, with an empty progression
    // that only fills the parameter. Initialize comes after Construct, once the opener has what it
    // was given.
    house.opener->Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                            Scene().CreateGameObject("None").AddComponent<Quorvane::Progression::LevelProgression>(),
                            engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad));
    house.opener->Initialize();
    EXPECT_TRUE(engine->Logs().Contains(
        engine::LogLevel::Error, "Open Target 'Well' In Building Opener 'HouseOpener' Is Not Of Type LevelBuilding"));
    EXPECT_EQ(house.building->ConstructionAnimation(), house.construction) << "the building still gets its share";
}

// Covers both ways a detail can meet its opener: present while the house is previewed and opened,
// and added to a level whose opener was already opened by loading.
TEST_F(BuildingTest, ADetailPlaysOnAPreviewAndBlocksFromThenAndStandsFinishedOnceTheOpenerIsOpened)
{
    // Makes a fence of one group with its own construction and a separate blocking object, tied to
    // the given opener. It returns the construction and hands the blocking object back through
    // `block`, which the second level reuses for its own.
    auto makeDetail = [this](BuildingOpener& opener, engine::GameObject*& block)
    {
        engine::GameObject& object = Scene().CreateGameObject("Fence");
        TileBuilder b(Scene());
        SetupOptions options;
        options.animationTime = 0.5f;
        b.Setup("FenceGroup", {{3.0f, 0.0f, 0.0f}}, options).GetTransform().SetParent(&object.GetTransform());
        auto& construction = object.AddComponent<BuildingConstructionAnimation>();
        block = &Scene().CreateGameObject("FenceBlock");
        auto& detail = object.AddComponent<Quorvane::Buildings::BuildingDetail>();
        SetField(detail, "_buildingOpener", engine::Ref<Quorvane::WorldJobs::Openers::WorldOpener>(opener));
        SetField(detail, "_constructionAnimation", engine::Ref<BuildingConstructionAnimation>(construction));
        SetField(detail, "_blockCollider", engine::Ref<engine::GameObject>(*block));
        return &construction;
    };
    House house = BuildLevel();
    engine::GameObject* block = nullptr;
    BuildingConstructionAnimation* fence = makeDetail(*house.opener, block);
    // Gives the new detail its first frame. Before any payment or preview it must have switched
    // its block off and left the fence still.
    engine->Step();
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_FALSE(fence->IsPlaying());

    house.zone.zone->AllResourcesSpent.Raise(*house.zone.zone);
    // The preview alone starts the fence; the house itself is opened only by the Open call that
    // follows.
    house.opener->VisualizeVariant(0);
    EXPECT_TRUE(fence->IsPlaying());
    EXPECT_TRUE(block->ActiveSelf());
    house.opener->Open(0);
    EXPECT_TRUE(fence->IsPlaying()) << "still the one play";
    // Happens after payment, so the finished flag is in the save and the next opener is opened
    // from the load on.
    Restart();

    House again = BuildLevel();
    fence = makeDetail(*again.opener, block);
    int finished = 0;
    // Subscribed before the first frame, so that a finish announced during it would be counted.
    // The fence has to reach its end pose silently.
    fence->AnimationFinished.Subscribe([&](BuildingConstructionAnimation&) { ++finished; });
    engine->Step();
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_FALSE(fence->IsPlaying());
    EXPECT_EQ(finished, 0);
    // The first child is the FenceGroup and its first child the piece in it, whose height at rest
    // is 0.
    EXPECT_NEAR(fence->GetTransform().GetChild(0)->GetChild(0)->LocalPosition().y, 0.0f, 1e-5f) << "at its end pose";
}

// Keeps the finished scenes as a list of addresses. A scene counts as finished only if that very
// object was added, whatever its fields say, and marking one does not raise SceneFinished.
class FinishedScenes final : public engine::Object, public Quorvane::Core::GameProgression::IGlobalGameProgression
{
public:
    SceneFinishedEvent& SceneFinished() override { return finished; }
    void MarkCurrentSceneProgressAsFinished() override {}
    void MarkSceneProgressAsFinished(Quorvane::Core::SceneData& scene) override { done.push_back(&scene); }
    bool IsSceneProgressionCompleted(const Quorvane::Core::SceneData& scene) const override
    {
        return std::find(done.begin(), done.end(), &scene) != done.end();
    }
    SceneFinishedEvent finished;
    std::vector<const Quorvane::Core::SceneData*> done;
};

// Notes the resource pop-ups in the order they are asked for, so an index in `shown` is also the
// place in time. Positions and text pop-ups are not kept.
class PopUpsLog final : public engine::Object, public Quorvane::UI::IWorldPopUpCreator
{
public:
    void ShowTextPopUp(const engine::Vector3&, std::string_view, const engine::Color&, float) override {}
    void ShowResourcePopUp(const engine::Vector3&, WorldResourceType& type, int amount, float time) override
    {
        shown.push_back({&type, amount, time});
    }
    struct Shown
    {
        WorldResourceType* type;
        int amount;
        float time;
    };
    std::vector<Shown> shown;
};

// Adds income to the house level: the tests choose the finished scenes, raise the production
// themselves and read the pop-ups from the log.
class IncomeTest : public BuildingTest
{
protected:
    // Makes an income animation for the fixture's scene and the given opener. The tests run a
    // frame before looking at whether it stays on, so the scene and the opener have to be in the
    // wanted state before that first frame.
    Quorvane::Buildings::IdleIncomeAnimation& Animation(BuildingOpener& opener)
    {
        auto& animation = Scene().CreateGameObject("Income").AddComponent<Quorvane::Buildings::IdleIncomeAnimation>();
        // The name has to match the component's field letter for letter, as SetField throws for a
        // name it does not find.
        SetField(animation, "_actiavteAfterFinished", engine::Ref<Quorvane::Core::SceneData>(sceneData));
        SetField(animation, "_buildingOpener", engine::Ref<BuildingOpener>(opener));
        animation.Construct(engine::Ref<Income::IBusinessIdleIncome>(income),
                            engine::Ref<Quorvane::Core::GameProgression::IGlobalGameProgression>(scenes),
                            engine::Ref<Quorvane::UI::IWorldPopUpCreator>(popUps));
        return animation;
    }

    // Raises the production event directly, always for wood, so listeners run before it returns.
    void Produce(Quorvane::Core::SceneData& scene, int amount) { income.produced.Raise(scene, wood, amount); }

    FinishedScenes scenes;
    PopUpsLog popUps;
    Quorvane::Core::SceneData otherScene;
};

// Traces the delay in frames. Income that comes early is neither dropped nor merged: each amount
// waits for its own turn, 0.25 s after the pop-up before it.
TEST_F(IncomeTest, PopUpsComeNoCloserThanTheirDelayAndTheMeshSquashes)
{
    scenes.done.push_back(&sceneData);
    House house = BuildLevel();
    house.opener->CompleteTarget();
    // Lets the 2 s construction end first, so the finished mesh that gets squashed is there.
    engine->StepSeconds(3.0);
    auto& animation = Animation(*house.opener);
    engine->Step();
    EXPECT_TRUE(animation.GetGameObject().ActiveSelf());
    EXPECT_FALSE(animation.Enabled()) << "idle until income comes";

    // Frames of 1/16 s: the delay of 0.25 s is four of them exactly.
    engine->SetFrameTime(0.0625f);
    // No frame runs before the check, so the first pop-up and the start of the squash both come
    // within this call, although the component is disabled.
    Produce(sceneData, 3);
    ASSERT_EQ(popUps.shown.size(), 1u) << "the first one at once";
    EXPECT_EQ(popUps.shown[0].amount, 3);
    EXPECT_FLOAT_EQ(popUps.shown[0].time, 2.0f);
    EXPECT_NEAR(house.mesh->GetTransform().LocalScale().y, 0.9f, 1e-4f) << "the squash starts";
    // Two frames are 0.125 s. The next two single steps bring it to 0.1875 s, still too early, and
    // to 0.25 s, when the waiting 4 appears.
    engine->Step(2);
    Produce(sceneData, 4);
    EXPECT_EQ(popUps.shown.size(), 1u) << "about 0.1 s after the last: it waits";
    engine->Step();
    EXPECT_EQ(popUps.shown.size(), 1u);
    engine->Step();
    ASSERT_EQ(popUps.shown.size(), 2u) << "shown 0.25 s after the last";
    EXPECT_EQ(popUps.shown[1].amount, 4);

    // Sixteen frames are 1 s, far past the delay, so the next income is shown at once again.
    engine->Step(16);
    // With two pop-ups already noted, the 1 becomes the third now, the 2 the fourth after four
    // frames and the 5 the fifth after eight, at index 4.
    Produce(sceneData, 1);
    Produce(sceneData, 2);
    Produce(sceneData, 5);
    EXPECT_EQ(popUps.shown.size(), 3u) << "three in a frame: one now";
    engine->Step(3);
    EXPECT_EQ(popUps.shown.size(), 3u);
    engine->Step();
    EXPECT_EQ(popUps.shown.size(), 4u) << "the next 0.25 s later";
    engine->Step(3);
    EXPECT_EQ(popUps.shown.size(), 4u);
    engine->Step();
    ASSERT_EQ(popUps.shown.size(), 5u) << "and the last 0.25 s after that";
    EXPECT_EQ(popUps.shown[4].amount, 5) << "in the order produced";
    engine->StepSeconds(1.0);
    EXPECT_FALSE(animation.Enabled()) << "idle once everything is shown and the squash is done";
    EXPECT_NEAR(house.mesh->GetTransform().LocalScale().y, 1.0f, 1e-4f);
}

// The scene is finished and the house opened, so the different scene is the only thing that can
// hold the pop-up back. The component must not be enabled by it either.
TEST_F(IncomeTest, IncomeOfAnotherSceneShowsNothing)
{
    scenes.done.push_back(&sceneData);
    House house = BuildLevel();
    house.opener->CompleteTarget();
    auto& animation = Animation(*house.opener);
    engine->Step();
    Produce(otherScene, 3);
    EXPECT_TRUE(popUps.shown.empty());
    EXPECT_FALSE(animation.Enabled());
}

TEST_F(IncomeTest, AnUnfinishedSceneOrAnUnopenedBuildingSwitchesItOffForGood)
{
    House house = BuildLevel();
    auto& unfinished = Animation(*house.opener);
    engine->Step();
    EXPECT_FALSE(unfinished.GetGameObject().ActiveSelf()) << "the scene is not finished";

    // With the scene finished now, the unopened house is the only reason left for the second
    // animation to switch off.
    scenes.done.push_back(&sceneData);
    auto& unopened = Animation(*house.opener);
    engine->Step();
    EXPECT_FALSE(unopened.GetGameObject().ActiveSelf()) << "the opener has no opened building";
    // Raised for the right scene with both animations already off. The first one does not come
    // back although its scene has been marked finished since.
    Produce(sceneData, 3);
    EXPECT_TRUE(popUps.shown.empty());
}

} // namespace
} // namespace QuorvaneTests
