// The craft tutorial in the main city over an order window copied from its prefab onto the main canvas: the
// count set to 0 at opening, the hand on plus and then on start, hidden when the window closes, and the first
// craft started ending it for good.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Tutorial/CraftItemsTutorial.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Tutorial::CraftItemsTutorial;
using Quorvane::UI::CraftBenches::CraftBenchOrderUI;
using Quorvane::WorldJobs::CraftBenches::CraftingItemData;
using Quorvane::WorldResources::ResourcesAmountData;
using Quorvane::WorldResources::WorldResourceType;

// Builds a running city by hand and drives the tutorial purely through the window's events and
// button clicks, so no bench is needed. StartCity comes first in a test, because window,
// inventory, wood and tutorial stay null until it has run; a saved flag has to be seeded even
// earlier. Store then fills the inventory, and Open shows the item and raises Opened, so the count
// Open starts from depends on what was stored before it. The tests read the result from the
// tutorial's hand and finger target and from the count in the window.
class CraftItemsTutorialTest : public RaidsFixture
{
protected:
    // The window on the city's main canvas, started as the canvas starts it, and the tutorial placed after.
    void StartCity()
    {
        Start();
        auto& canvas = *Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::UI::MainCanvas>();
        engine::GameObject& copy =
            engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("UI/Crafting/CraftBenchOrderUI"),
                                &canvas.GetTransform(), false);
        window = copy.GetComponent<CraftBenchOrderUI>();
        // Set before the tutorial component exists, so the canvas already refers to this copy by
        // the time the tutorial runs its first frames.
        SetField(canvas, "_craftBenchOrderUI", engine::Ref<CraftBenchOrderUI>(window));
        inventory = &On<Quorvane::MetaStorages::MainMetaStorage>("Economy");
        window->Construct(nullptr, *inventory);
        window->Initialize();
        window->HideImmediate();
        wood = engine::AssetDatabase::Current().Load<WorldResourceType>("economy/Wood").Get();
        // One Wood pays for one craft, so the highest count equals the stored Wood: three units
        // allow 3, the number the tests expect whenever the tutorial leaves the count alone.
        SetField(item, "_originalResources", std::vector<ResourcesAmountData>{ResourcesAmountData(1, wood)});
        SetField(item, "_producedResources", ResourcesAmountData(1, wood));
        SetField(item, "_timeToProduce", 10);
        tutorial = &(*t)->Scenes().ActiveScene()->CreateGameObject("CraftTutorial").AddComponent<CraftItemsTutorial>();
        t->Step(2);
    }

    void Store(int count)
    {
        Quorvane::MetaStorages::IMetaStorage* into = nullptr;
        for (int i = 0; i < count; ++i)
            inventory->TryAddResource(*wood, into);
    }
    // What the window's Show does, without a bench: the count at the most the inventory pays for, then Opened.
    void Open()
    {
        // Show has to come before Opened. It puts the count at the maximum, and the tutorial's
        // answer to Opened then lowers it to 0; the other way round, Show would bring the 3 back.
        window->ProducingItemDisplay()->Show(item);
        window->Opened.Raise(*window);
    }
    std::size_t Hands()
    {
        return Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::UI::MainCanvas>()
            ->TutorialCanvas()
            ->ActiveHands()
            .size();
    }
    engine::Transform* Plus() { return &window->ProducingItemDisplay()->PlusButton()->GetTransform(); }
    engine::Transform* StartButton() { return &window->StartCraftButton()->GetTransform(); }

    CraftBenchOrderUI* window = nullptr;
    CraftItemsTutorial* tutorial = nullptr;
    Quorvane::MetaStorages::MainMetaStorage* inventory = nullptr;
    WorldResourceType* wood = nullptr;
    CraftingItemData item;
};

TEST_F(CraftItemsTutorialTest, ASavedFlagSwitchesTheTutorialOffAtTheStart)
{
    // Seeded before StartCity, since the tutorial is created and stepped in there and is expected
    // to be inactive as soon as it returns.
    SeedGlobalBool("craft_tutorial_completed", true);
    StartCity();
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
    Store(3);
    Open();
    EXPECT_EQ(Hands(), 0u);
    EXPECT_EQ(window->ProducingItemDisplay()->CurrentProducingItemsCount(), 3) << "nothing set the count to 0";
}

TEST_F(CraftItemsTutorialTest, TheHandGoesToPlusAtOpeningThenToStartOnceAnAmountIsChosen)
{
    StartCity();
    Store(3);
    Open();
    EXPECT_EQ(window->ProducingItemDisplay()->CurrentProducingItemsCount(), 0);
    EXPECT_EQ(tutorial->FingerTarget(), Plus());
    ASSERT_NE(tutorial->Hand(), nullptr);

    // One click takes the count from 0 to 1, within the three that the Wood allows, and the minus
    // click below takes it back to 0; the hand has to follow in both directions.
    window->ProducingItemDisplay()->PlusButton()->onClick.Raise();
    EXPECT_EQ(tutorial->FingerTarget(), StartButton());
    window->ProducingItemDisplay()->MinusButton()->onClick.Raise();
    EXPECT_EQ(tutorial->FingerTarget(), Plus());

    window->Closed.Raise(*window);
    EXPECT_EQ(tutorial->Hand(), nullptr);
    EXPECT_EQ(tutorial->FingerTarget(), nullptr);
}

TEST_F(CraftItemsTutorialTest, OpeningWithTheCountAlreadyZeroShowsNoHandUntilItChanges)
{
    StartCity();
    Store(3);
    Open();
    // Closing leaves the count at the 0 the tutorial set, which the second assertion confirms.
    // Raising Opened alone afterwards, without Show, then finds 0 already there, so setting it to
    // 0 changes nothing and the hand waits for the plus click.
    window->Closed.Raise(*window);
    ASSERT_EQ(tutorial->Hand(), nullptr);
    ASSERT_EQ(window->ProducingItemDisplay()->CurrentProducingItemsCount(), 0);

    window->Opened.Raise(*window); // opened again on the same count
    EXPECT_EQ(tutorial->Hand(), nullptr);
    window->ProducingItemDisplay()->PlusButton()->onClick.Raise();
    EXPECT_EQ(tutorial->FingerTarget(), StartButton());
}

TEST_F(CraftItemsTutorialTest, TheFirstCraftStartedEndsItForGood)
{
    StartCity();
    Store(3);
    Open();
    // Raised directly instead of clicking the start button, so the test depends on the event alone
    // and not on a craft that really runs.
    window->CraftStarted.Raise(*window);
    EXPECT_TRUE(tutorial->IsCompleted());
    EXPECT_TRUE(Global().GetBool("craft_tutorial_completed", false));
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
    EXPECT_EQ(tutorial->Hand(), nullptr);
    // Show puts the count at 3 again; a tutorial still subscribed to Opened would bring it down to
    // 0.
    Open();
    EXPECT_EQ(window->ProducingItemDisplay()->CurrentProducingItemsCount(), 3) << "no longer listening";
}

} // namespace
} // namespace QuorvaneTests
