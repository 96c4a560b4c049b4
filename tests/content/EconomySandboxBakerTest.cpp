// The economy sandbox's baker as the game loads it from content: once the bakery is open, the next step of the
// scene's progression is the baker's hire. Previewing its looks creates the baker once, at his spawn point, with
// his logic off; paying its zone three coins opens the first look and starts him. He walks to the bakery's stand
// point; only then does the bench, which needs him, offer the hero its order window; an order has him work the
// table with the bench's animation and his flour dust, and its end sends him back to idle.
//
// Sections: the fixture (the game over its store, the hero placed by teleports); the hire; the work.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/Sandbox/EconomySandboxBootstrap.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterOpener.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::AI::CraftBenchWorker::CraftBenchWorkerAI;
using Quorvane::Characters::Character;
using Quorvane::WorldJobs::CraftBenches::CraftBench;
using Quorvane::WorldJobs::Openers::WorldOpener;
using DisplayState = Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay::State;

constexpr const char* ThreeCoins = R"({"_items":[{"Key":"main_storage_gold_coin","Value":3}]})";

class EconomySandboxBakerTest : public QuorvaneTests::StoredGameFixture
{
protected:
    EconomySandboxBakerTest() : StoredGameFixture("EconomySandbox") {}

    void Started() override { t->SetFrameTime(Frame); }

    WorldOpener& BakeryOpener() { return On<WorldOpener>("BakeryOpener"); }
    WorldOpener& BakerOpener() { return On<WorldOpener>("BakerOpener"); }
    Quorvane::Characters::CharacterOpener& Hire() { return On<Quorvane::Characters::CharacterOpener>("BakerHire"); }
    CraftBench& Bench() { return On<CraftBench>("Bakery"); }
    Quorvane::Progression::LevelProgression& Progression()
    {
        return On<Quorvane::Progression::LevelProgression>("WorldJobs");
    }
    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    Character* Baker() { return Hire().Character(); }
    CraftBenchWorkerAI& BakerAI() { return *dynamic_cast<CraftBenchWorkerAI*>(Baker()->GetCharacterAI()); }
    std::string Look()
    {
        auto* visual = dynamic_cast<Quorvane::Characters::Visual::CharacterWorkerVisual*>(Baker()->Visual());
        return visual && visual->VisualMeshData() ? visual->VisualMeshData()->DataName() : "<none>";
    }
    int Stored(Quorvane::WorldResources::WorldResourceType* kind)
    {
        return On<Quorvane::MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(*kind);
    }
    Quorvane::WorldResources::AllGameWorldResources& Resources()
    {
        return *On<Quorvane::MetaStorages::MainMetaStorage>("Economy").AllGameResources();
    }
    bool ZoneShown(WorldOpener& opener)
    {
        Quorvane::InteractionZones::InteractionZone& zone = *opener.SpendZone()->InteractionZone();
        return zone.CharacterTrigger()->GetGameObject().ActiveInHierarchy() &&
               zone.Visual()->GetGameObject().ActiveInHierarchy();
    }
    void TeleportHero(const engine::Vector3& to) { Hero().Movement()->TeleportTo(to, {0.0f, 0.0f, 1.0f}); }
    Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay* Window()
    {
        engine::Transform* window =
            (*t)->Scenes().ActiveScene()->FindRoot("MainCanvas")->GetTransform().Find("FloatingWindows/BenchWindow");
        return window ? window->GetGameObject().GetComponent<Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay>()
                      : nullptr;
    }

    // The bakery open, as its zone's payment opens it; the baker's hire is then the progression's step.
    void OpenTheBakery()
    {
        BakeryOpener().CompleteTarget();
        t->Step();
    }

    static constexpr float Frame = 1.0f / 64.0f;
};

TEST_F(EconomySandboxBakerTest, TheHireWaitsHiddenUntilTheBakeryIsOpen)
{
    Start();
    ExpectQuiet("the scene's start");
    EXPECT_EQ(Progression().CurrentTarget(), &BakeryOpener());
    EXPECT_FALSE(ZoneShown(BakerOpener()));
    EXPECT_EQ(Baker(), nullptr);

    OpenTheBakery();
    EXPECT_EQ(Progression().CurrentTarget(), &BakerOpener());
    EXPECT_TRUE(ZoneShown(BakerOpener()));
    EXPECT_EQ(Baker(), nullptr) << "no baker before his hire";
    // The bench needs him before it takes an order from the hero.
    EXPECT_TRUE(Bench().IsOpened());
    EXPECT_FALSE(Bench().CanWorkByWorker());
    ExpectQuiet("the bakery's opening");
}

TEST_F(EconomySandboxBakerTest, PreviewsMakeOneBakerWithHisLogicOffAndThePaidZoneStartsTheFirstLook)
{
    Seed("GLOBAL_INT_DATA", ThreeCoins);
    Start();
    OpenTheBakery();
    ExpectQuiet("the bakery's opening");
    auto& levelCharacters = On<Quorvane::Characters::LevelCharacters>("Characters");
    std::vector<Character*> created;
    levelCharacters.CreatedNewCharacter().Subscribe([&](Character& character) { created.push_back(&character); });

    // As the selection screen previews its cards: the rye look, then the flour one, on one baker.
    BakerOpener().VisualizeVariant(1);
    ASSERT_NE(Baker(), nullptr);
    Character* baker = Baker();
    EXPECT_EQ(Look(), "baker_rye");
    EXPECT_FALSE(baker->Enabled()) << "his logic stays off while he is previewed";
    EXPECT_FALSE(BakerAI().Enabled());
    const engine::Transform& spawn = *Hire().GetTransform().Find("Spawn");
    EXPECT_EQ(&baker->GetTransform().Parent()->GetGameObject(), &spawn.GetGameObject());
    EXPECT_LT(engine::Vec::Distance(baker->Position(), spawn.Position()), 0.01f);
    BakerOpener().VisualizeVariant(0);
    EXPECT_EQ(Baker(), baker);
    EXPECT_EQ(Look(), "baker_flour");
    EXPECT_EQ(created, std::vector<Character*>{baker});
    t->StepSeconds(0.5);
    EXPECT_LT(engine::Vec::Distance(baker->Position(), spawn.Position()), 0.01f) << "he waits for the choice";

    // Three coins in the zone: the first look opens and the baker starts.
    TeleportHero(BakerOpener().SpendZone()->InteractionZone()->GetWorldTargetPoint());
    ASSERT_GT(StepUntil([&] { return BakerOpener().IsOpened() && baker->Enabled(); }), 0);
    EXPECT_EQ(Stored(Resources().GoldCoinResource()), 0);
    EXPECT_EQ(Baker(), baker);
    EXPECT_EQ(Look(), "baker_flour");
    EXPECT_TRUE(BakerAI().Enabled());
    EXPECT_EQ(BakerAI().CurrentCraftBench(), &Bench());
    EXPECT_EQ(BakerAI().CurrentState(), &BakerAI().MoveState());
    EXPECT_EQ(created.size(), 1u);
    ExpectQuiet("the hire");
}

TEST_F(EconomySandboxBakerTest, TheBakerWalksToTheBenchWhichThenTakesTheHerosOrderAndHeWorksItsTable)
{
    Start();
    OpenTheBakery();
    BakerOpener().CompleteTarget();
    ASSERT_NE(Baker(), nullptr);
    ASSERT_TRUE(Baker()->Enabled());
    CraftBenchWorkerAI& ai = BakerAI();
    const engine::Transform& stand = *Bench().WorkerStandPoint();

    // He walks there; the bench is his from the start of his walk.
    ASSERT_GT(StepUntil([&] { return ai.CurrentState() == &ai.IdleState(); }), 0);
    EXPECT_LT(engine::Vec::Distance(Baker()->Position(), stand.Position()), 0.3f);
    EXPECT_TRUE(Bench().CanWorkByWorker());

    // The hero steps up to the bench: its window offers the order menu.
    TeleportHero(Bench().GetTransform().Position() + engine::Vector3{0.0f, 0.0f, 0.6f});
    ASSERT_GT(StepUntil([&] { return Window() && Window()->CurrentState() == DisplayState::WaitingToOpenMenu; }), 0);

    // An order: he works the table, his flour flying, until the loaf is done.
    auto& flour = *Baker()->GetTransform().Find("Flour")->GetGameObject().GetComponent<engine::ParticleSystem>();
    const int bread = Stored(Resources().BreadResource());
    ASSERT_TRUE(Bench().ProduceItems(1));
    EXPECT_EQ(ai.CurrentState(), &ai.WorkState());
    EXPECT_TRUE(flour.IsEmitting());
    t->StepSeconds(1.0);
    EXPECT_TRUE(Baker()->GetCharacterAnimator()->CurrentAnimationIs(
        Quorvane::Helpers::AnimationsCharacter::GetHash(Quorvane::Helpers::AnimationsCharacter::TREE_CUT)));
    EXPECT_EQ(Window()->CurrentState(), DisplayState::Crafting);
    ASSERT_GT(StepUntil([&] { return !Bench().IsProducing(); }, 62.0f), 0);
    EXPECT_EQ(Stored(Resources().BreadResource()), bread + 1);
    EXPECT_EQ(ai.CurrentState(), &ai.IdleState());
    EXPECT_FALSE(flour.IsEmitting());
    EXPECT_FALSE(Baker()->GetCharacterAnimator()->CurrentAnimationIs(
        Quorvane::Helpers::AnimationsCharacter::GetHash(Quorvane::Helpers::AnimationsCharacter::TREE_CUT)));
    ExpectQuiet("the order");
}

} // namespace
