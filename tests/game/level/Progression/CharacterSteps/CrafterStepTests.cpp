// The hire-crafter step in the squad sandbox: a baker for the bakery's bench, hired for 2 Wood through the
// sandbox's hire window, and a game loaded with him hired.

#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/UiDriver.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/Contracts/ICraftBench.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Cutscenes/CharacterProviderCraftBenchWorker.h"
#include "game/level/Progression/Targets/HireCrafterProgressionTarget.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Cutscenes::CharacterProviderCraftBenchWorker;
using Quorvane::Level::Progression::HireCrafterProgressionTarget;
using Quorvane::WorldJobs::CraftBenches::ICraftBench;

// Drives the hire-crafter step from two sides: played live until the hero pays for the baker, and
// started with its flag already saved as done. Both tests call Start first, build the step with
// MakeCrafter, then hand it to Play; MakeCrafter leaves the provider and trigger in fields that
// BakerAI and the checks read later. Both also listen to the characters creator, the first to
// count the workers made, the second to announce a bench at the moment the baker appears. Money
// and window are read from the sandbox's own storage and canvas, so the tests see what the hire
// really changed.
constexpr const char* HireButton = "MainCanvas/FloatingWindows/Hire/Window/HireButton";

// A bench that only stands somewhere and takes its worker.
class StandingBench final : public engine::Component, public ICraftBench
{
public:
    bool IsProducing() const override { return false; }
    // The bench's own transform serves as the place to stand, so the load test can compare the
    // baker's position directly with the bench's.
    engine::Transform* WorkerStandPoint() const override { return &GetTransform(); }
    const Quorvane::Characters::CharacterCustomAnimation& JobAnimation() const override { return animation; }
    // Keeps the pointer without owning the AI. A non-null value afterwards is the proof that a
    // worker was assigned here.
    void SetWorker(Quorvane::AI::CraftBenchWorker::CraftBenchWorkerAI* workerAi) override { worker = workerAi; }
    void RestartPlayerTrigger() override {}
    BenchEvent& StartedProducing() override { return started; }
    BenchEvent& FinishedProducing() override { return finished; }

    Quorvane::Characters::CharacterCustomAnimation animation;
    Quorvane::AI::CraftBenchWorker::CraftBenchWorkerAI* worker = nullptr;
    BenchEvent started;
    BenchEvent finished;
};

class CrafterStepTest : public CharacterStepsTest
{
protected:
    // Wires the provider first, then the step that refers to it. Everything is set through
    // serialized field names, so renaming one of those fields in the game code has to be followed
    // here.
    HireCrafterProgressionTarget& MakeCrafter()
    {
        engine::GameObject& at = Scene().CreateGameObject("BakerSpot");
        // Three units from the trigger at Away. The load test's bench is offset by (-3, 0, 5),
        // about 3.6 units from this spot, so a baker left here would miss that test's 0.3 limit.
        at.GetTransform().SetPosition(Away + engine::Vector3{0.0f, 0.0f, 3.0f});
        provider = &at.AddComponent<CharacterProviderCraftBenchWorker>();
        auto& assets = engine::AssetDatabase::Current();
        SetField(*provider, "_craftBenchWorkerPrefab",
                 engine::Ref<Character>(*assets.LoadPrefab("Characters/Baker").GetComponent<Character>()));
        SetField(
            *provider, "_characterData",
            engine::Ref(*assets.Load<Quorvane::Characters::Visual::CharacterData>("combat/squad/looks/Melee1Look")));
        SetField(
            *provider, "_craftBenchData",
            engine::Ref(*assets.Load<Quorvane::WorldJobs::CraftBenches::CraftBenchData>("economy/benches/Bakery")));
        auto& step = MakeStep<HireCrafterProgressionTarget>("hire_baker");
        trigger = &MakeTrigger("BakerTrigger", Away);
        SetField(step, "_characterProvider", engine::Ref(*provider));
        SetField(step, "_playerTrigger", engine::Ref(*trigger));
        // The price the live test expects to see taken: a stock of 10 would have to read 8 after
        // the hire.
        SetField(step, "_requiredResources", Quorvane::WorldResources::ResourcesAmountData(2, Wood().Get()));
        return step;
    }
    engine::Ref<Quorvane::WorldResources::WorldResourceType> Wood()
    {
        return engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>("economy/Wood");
    }
    int StoredWood()
    {
        return On<Quorvane::MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(*Wood());
    }
    Quorvane::UI::FloatingWindows::HireWarriorDisplay& Window()
    {
        return *On<Quorvane::UI::MainCanvas>("MainCanvas").FloatingWindows()->HireDisplay();
    }
    // Can be called only once the provider has made its character: after the two frames in the
    // live test, after Play in the load test.
    Quorvane::Characters::CharacterAI& BakerAI() { return *provider->GetCharacter().GetCharacterAI(); }

    CharacterProviderCraftBenchWorker* provider = nullptr;
    PlayerTrigger* trigger = nullptr;
};

TEST_F(CrafterStepTest, TheWorkerWaitsWithHisAIOffUntilTheHeroPaysInTheHireWindow)
{
    Start();
    HireCrafterProgressionTarget& hire = MakeCrafter();
    LevelProgression& progression = Play({&hire});
    EXPECT_TRUE(hire.CanSafelySkip());
    EXPECT_TRUE(trigger->GetGameObject().ActiveSelf()) << "on with its group";
    // Subscribed after Play and before the first stepped frame, so the count covers just the
    // workers made in the frames below.
    int created = 0;
    Quorvane::Core::LevelServices::GetService<Quorvane::Characters::ICharactersCreator>()
        ->CreatedNewCharacter()
        .Subscribe([&created](Character&) { ++created; });
    t->Step();
    t->Step();
    EXPECT_EQ(created, 1) << "the worker is made a frame after the group is shown";
    EXPECT_FALSE(BakerAI().Enabled());

    // The stock is taken as a baseline instead of a fixed number, so the sandbox's starting wood
    // may change as long as it covers the price of 2.
    const int wood = StoredWood();
    ASSERT_GE(wood, 2);
    PutHeroAt(Away);
    ASSERT_TRUE(Window().IsShown());
    EXPECT_EQ(On<Quorvane::UI::MainCanvas>("MainCanvas").FloatingWindows()->HireDisplayTarget(), &hire.GetTransform())
        << "over the step";
    // Walking six units off must close the window without hiring. The hero then has to come back
    // before the button can be clicked.
    PutHeroAt(Away + engine::Vector3{6.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Window().IsShown()) << "leaving closes it";
    EXPECT_FALSE(hire.IsOpened());

    PutHeroAt(Away);
    engine::UiDriver(*(*t).operator->(), t->FrameTime()).Click(HireButton);
    // The payment is given up to four seconds of frames to finish; the wait ends early at the
    // moment the step opens.
    StepUntil([&] { return hire.IsOpened(); }, 4.0f);
    ASSERT_TRUE(hire.IsOpened()) << t->DumpLogs();
    EXPECT_EQ(StoredWood(), wood - 2);
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    // The trigger is already off here, but the window and the baker's AI are checked one frame
    // later, once the hero's exit has been handled.
    t->Step();
    EXPECT_FALSE(Window().IsShown()) << "the trigger going off let the hero out";
    EXPECT_TRUE(BakerAI().Enabled()) << "set to work";
    EXPECT_TRUE(Saved("hire_baker"));
    // The baker's step is the only one played, so completing it leaves the progression without a
    // current target.
    EXPECT_EQ(progression.CurrentTarget(), nullptr);
}

TEST_F(CrafterStepTest, AWorkerLoadedAsHiredIsMadeWorkingAndAtHisBenchBeforeTheFirstFrame)
{
    Start();
    // The key is the step's name followed by "_opened". It has to be written before Play, and the
    // name must match the one MakeCrafter gives the step.
    SaveLoad().SceneScope().SaveBool("hire_baker_opened", true);
    HireCrafterProgressionTarget& hire = MakeCrafter();
    auto& bench = Scene().CreateGameObject("Bench").AddComponent<StandingBench>();
    bench.GetTransform().SetPosition(Away + engine::Vector3{-3.0f, 0.0f, 5.0f});
    // The bakery stands open in this scene: its worker finds it as he is made.
    auto* jobs = &On<Quorvane::WorldJobs::LevelWorldJobs>("WorldJobs");
    auto* data = engine::AssetDatabase::Current()
                     .Load<Quorvane::WorldJobs::CraftBenches::CraftBenchData>("economy/benches/Bakery")
                     .Get();
    // Must be subscribed before Play, because the baker is made inside that call. Raising the
    // event from the creation callback offers him the bench at the moment he exists.
    Quorvane::Core::LevelServices::GetService<Quorvane::Characters::ICharactersCreator>()
        ->CreatedNewCharacter()
        .Subscribe([&](Character&) { jobs->OpenedNewCraftBench().Raise(bench, data); });

    // No frame is stepped after this call, so everything checked below has to be done by the load
    // itself.
    Play({&hire});
    EXPECT_TRUE(hire.IsOpened());
    ASSERT_NE(bench.worker, nullptr) << "made during the load";
    EXPECT_TRUE(BakerAI().Enabled());
    // Only a small gap is allowed. With no frame run he can't have walked the distance, so being
    // this near means he was moved at once.
    EXPECT_LT(glm::length(provider->GetCharacter().Position() - bench.GetTransform().Position()), 0.3f)
        << "teleported to his bench";
}

} // namespace
} // namespace QuorvaneTests
