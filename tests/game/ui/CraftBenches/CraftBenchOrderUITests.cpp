// The craft-bench order window over a bench of the economy's small world: the count the inventory pays for,
// its labels, the buttons, the order handed to the bench with its inputs taken, and the open button of the
// bench's floating window.

#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"
#include "tests/game/economy/support/CraftBenchFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::UI::CraftBenches::CraftBenchOrderUI;
using Quorvane::UI::CraftBenches::CraftBenchProducingItemUI;

// Runs the craft order window against a real bench and inventory. A test starts the game, sets the
// item's inputs, makes the bench and the window, stores resources and calls Show; the chooser then
// works out how many items the store pays for. Clicks are raised on the buttons' events, and the
// results are read from the labels, the store, the bench and the journal. The journal collects the
// window's and the chooser's events in one list, so their order relative to each other can be
// checked.
class CraftBenchOrderUITest : public CraftBenchFixture
{
protected:
    // The window as its prefab builds it, constructed and hidden as the main canvas does.
    void MakeWindow()
    {
        engine::GameObject& root = Scene().CreateGameObject("CraftOrder");
        root.AddComponent<engine::RectTransform>();
        raycaster = &root.AddComponent<engine::GraphicRaycaster>();
        clicks = &root.AddComponent<RecordingAudioPlayer>();
        engine::GameObject& panel = Scene().CreateGameObject("Panel", &root.GetTransform());
        auto& panelRect = panel.AddComponent<engine::RectTransform>();
        auto& displayer = root.AddComponent<Quorvane::Displayer::SimpleDisplayer>();
        SetField(displayer, "_content", engine::Ref<engine::RectTransform>(panelRect));
        close = &MakeButton("Close", panel);
        start = &MakeButton("Start", panel);
        engine::GameObject& chooserObject = Scene().CreateGameObject("Chooser", &panel.GetTransform());
        chooser = &chooserObject.AddComponent<CraftBenchProducingItemUI>();
        minus = &MakeButton("Minus", chooserObject);
        plus = &MakeButton("Plus", chooserObject);
        result = &MakeLabel("Result", chooserObject);
        craftTime = &MakeLabel("CraftTime", chooserObject);
        SetField(*chooser, "_minusButton", engine::Ref<engine::Button>(*minus));
        SetField(*chooser, "_plusButton", engine::Ref<engine::Button>(*plus));
        SetField(*chooser, "_resultResourcesCount", engine::Ref<engine::Text>(*result));
        SetField(*chooser, "_totalCraftTime", engine::Ref<engine::Text>(*craftTime));

        // Added after its parts, since the fields below refer to the raycaster, the chooser and
        // the buttons built above.
        window = &root.AddComponent<CraftBenchOrderUI>();
        SetField(*window, "_raycaster", engine::Ref<engine::GraphicRaycaster>(*raycaster));
        SetField(*window, "_producingItemDisplay", engine::Ref<CraftBenchProducingItemUI>(*chooser));
        SetField(*window, "_closeButton", engine::Ref<engine::Button>(*close));
        SetField(*window, "_startCraftButton", engine::Ref<engine::Button>(*start));
        SetField(*window, "_displayers",
                 std::vector<engine::Ref<Quorvane::Displayer::BaseDisplayer>>{
                     engine::Ref<Quorvane::Displayer::BaseDisplayer>(displayer)});
        window->Construct(clicks, *main);
        window->Initialize();
        // The window starts closed, so a test sees it open only through Show().
        window->HideImmediate();

        // Subscribed after Initialize() and HideImmediate(), so nothing those two raise gets into
        // the journal.
        window->Opened.Subscribe([this](CraftBenchOrderUI&) { journal.push_back("Opened"); });
        window->Closed.Subscribe([this](CraftBenchOrderUI&) { journal.push_back("Closed"); });
        window->CraftStarted.Subscribe([this](CraftBenchOrderUI&) { journal.push_back("CraftStarted"); });
        chooser->ProducingItemsChanged.Subscribe([this](CraftBenchProducingItemUI&, int count)
                                                 { journal.push_back("Changed " + std::to_string(count)); });
    }

    // Changes the fixture's item in place, so call it before Show(), which works from these
    // values. The default of 60 seconds serves tests that do not vary the time.
    void Inputs(std::vector<ResourcesAmountData> inputs, int secondsPerItem = 60)
    {
        SetField(item, "_originalResources", std::move(inputs));
        SetField(item, "_timeToProduce", secondsPerItem);
    }

    engine::Button& MakeButton(const char* name, engine::GameObject& parent)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, &parent.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Button>();
    }
    engine::Text& MakeLabel(const char* name, engine::GameObject& parent)
    {
        engine::GameObject& object = Scene().CreateGameObject(name, &parent.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object.AddComponent<engine::Text>();
    }

    // Raises the click event itself, with no pointer or raycast involved, so the handlers run even
    // where a raycaster is off.
    static void Click(engine::Button& button) { button.onClick.Raise(); }

    CraftBenchOrderUI* window = nullptr;
    CraftBenchProducingItemUI* chooser = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    RecordingAudioPlayer* clicks = nullptr;
    engine::Button* close = nullptr;
    engine::Button* start = nullptr;
    engine::Button* minus = nullptr;
    engine::Button* plus = nullptr;
    engine::Text* result = nullptr;
    engine::Text* craftTime = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CraftBenchOrderUITest, ItOpensAtTheMostTheInventoryPaysForAndPlusAndMinusStayWithinIt)
{
    Start();
    // Three wood per item with 10 stored pays for 10 / 3 = 3 whole items, with one wood left over.
    Inputs({ResourcesAmountData(3, &wood)});
    BenchParts parts = MakeBench();
    MakeWindow();
    Add(wood, 10);
    journal.clear();

    window->Show(item, *parts.bench);

    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 3);
    // The count is settled before Opened is raised, so a listener of Opened already finds the
    // final number.
    EXPECT_EQ(journal, (std::vector<std::string>{"Changed 3", "Opened"}));
    EXPECT_EQ(result->GetText(), "x3");
    EXPECT_TRUE(start->IsInteractable());
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(window->IsShown());
    // The count is already at the most, so plus leaves it at 3; the minus below shows that it can
    // still move down.
    Click(*plus);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 3);
    Click(*minus);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 2);
    EXPECT_EQ(result->GetText(), "x2");
}

TEST_F(CraftBenchOrderUITest, WithTooLittleStoredTheCountIsZeroAndStartIsLocked)
{
    Start();
    Inputs({ResourcesAmountData(3, &wood)});
    BenchParts parts = MakeBench();
    MakeWindow();
    // One short of a single item's input: 2 / 3 gives 0 whole items.
    Add(wood, 2);

    window->Show(item, *parts.bench);

    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 0);
    EXPECT_FALSE(start->IsInteractable());
    // At count zero the two labels differ: the result shows the amount of one item, while the time
    // is worked out from the real count, 0 x 60 s = 0 s.
    EXPECT_EQ(result->GetText(), "x1") << "one item's amount";
    EXPECT_EQ(craftTime->GetText(), "CRAFT TIME: 0s");
    // Both limits are zero here, so plus may not raise the count and minus may not take it below
    // zero.
    Click(*plus);
    Click(*minus);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 0);
}

TEST_F(CraftBenchOrderUITest, TheMostIsTheLeastWholeQuotientOverTheInputs)
{
    struct Case
    {
        int wood, stone, expected;
    };
    // Wood is divided by 3 and stone by 1, and the smaller quotient wins. 10 and 2 give min(3, 2)
    // = 2, 10 and 5 give min(3, 5) = 3, 2 and 9 give min(0, 9) = 0, and 6 and 2 tie at 2.
    for (const Case& c : {Case{10, 2, 2}, Case{10, 5, 3}, Case{2, 9, 0}, Case{6, 2, 2}})
    {
        Start();
        Inputs({ResourcesAmountData(3, &wood), ResourcesAmountData(1, &stone)});
        BenchParts parts = MakeBench();
        MakeWindow();
        main->ClearAllStorage(); // the store outlives each case's game
        Add(wood, c.wood);
        Add(stone, c.stone);
        window->Show(item, *parts.bench);
        EXPECT_EQ(chooser->CurrentProducingItemsCount(), c.expected) << c.wood << " wood, " << c.stone << " stone";
        // Each case runs in a game of its own, so it must be stopped before the next Start().
        Stop();
    }
}

TEST_F(CraftBenchOrderUITest, TheCraftTimeIsWrittenInUnitsFromTheLargestDownToSeconds)
{
    struct Case
    {
        int secondsPerItem, items;
        const char* expected;
    };
    // 90 s x 2 = 180 s is written as 3m 0s, so zero seconds are kept. 45 s has no minutes and
    // leaves that unit out. 3700 s splits into 3600 + 60 + 40, giving 1h 1m 40s.
    for (const Case& c :
         {Case{90, 2, "CRAFT TIME: 3m 0s"}, Case{45, 1, "CRAFT TIME: 45s"}, Case{3700, 1, "CRAFT TIME: 1h 1m 40s"}})
    {
        Start();
        Inputs({ResourcesAmountData(1, &wood)}, c.secondsPerItem);
        BenchParts parts = MakeBench();
        MakeWindow();
        main->ClearAllStorage(); // the store outlives each case's game
        // With one wood per item the stored wood equals the wanted count, and the window opens at
        // exactly that count.
        Add(wood, c.items);
        window->Show(item, *parts.bench);
        EXPECT_EQ(craftTime->GetText(), c.expected) << c.secondsPerItem << " s x " << c.items;
        Stop();
    }
}

TEST_F(CraftBenchOrderUITest, SpendingLowersTheMostAndTheCountButGettingMoreRaisesOnlyTheMost)
{
    Start();
    Inputs({ResourcesAmountData(3, &wood)});
    BenchParts parts = MakeBench();
    MakeWindow();
    Add(wood, 10);
    window->Show(item, *parts.bench);
    journal.clear();

    IMetaStorage* from = nullptr;
    // Takes one wood at a time, from 10 down to 6. The most falls from 3 to 2 when 8 are left and
    // stays 2 at 7 and 6, so the four removals raise a single change.
    for (int i = 0; i < 4; ++i)
        main->TryRemoveResource(wood, from);
    EXPECT_EQ(chooser->MaxProduceItemsCount(), 2);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"Changed 2"}));

    // 6 + 9 = 15 wood pays for 5 items. The chosen count stays at 2, because a fuller store must
    // not enlarge an order the player has set, and so no event is raised.
    Add(wood, 9);
    EXPECT_EQ(chooser->MaxProduceItemsCount(), 5);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 2);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(CraftBenchOrderUITest, SettingTheCurrentCountAgainRaisesNothingAndPlaysNoSound)
{
    Start();
    Inputs({ResourcesAmountData(3, &wood)});
    BenchParts parts = MakeBench();
    MakeWindow();
    Add(wood, 10);
    window->Show(item, *parts.bench);
    journal.clear();
    // Sounds are compared with this number rather than zero, as some may have been played before
    // this point.
    const std::size_t sounds = clicks->clicks.size();

    chooser->SetCurrentProducingItemsCount(3);
    // 7 is above the most and is cut to 3, which is already the current count, so it also counts
    // as no change.
    chooser->SetCurrentProducingItemsCount(7);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(clicks->clicks.size(), sounds);
    // A real change raises one event and plays one sound, which shows that the silence above was
    // not a broken connection.
    chooser->SetCurrentProducingItemsCount(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Changed 1"}));
    EXPECT_EQ(clicks->clicks.size(), sounds + 1);
}

TEST_F(CraftBenchOrderUITest, StartingHandsTheCountToTheBenchClosesAndTakesEveryInput)
{
    Start();
    Inputs({ResourcesAmountData(3, &wood), ResourcesAmountData(1, &stone)});
    BenchParts parts = MakeBench();
    MakeWindow();
    Add(wood, 10);
    Add(stone, 5);
    window->Show(item, *parts.bench);
    // The window opens at min(10 / 3, 5 / 1) = 3. Going down to 2 makes the chosen count differ
    // from the most, so the checks below show which of them is ordered.
    Click(*minus);
    ASSERT_EQ(chooser->CurrentProducingItemsCount(), 2);
    journal.clear();

    Click(*start);

    // Two items take 2 x 3 = 6 wood and 2 x 1 = 2 stone, leaving 10 - 6 = 4 and 5 - 2 = 3.
    EXPECT_EQ(Stored(wood), 4);
    EXPECT_EQ(Stored(stone), 3);
    EXPECT_TRUE(parts.bench->IsProducing());
    EXPECT_EQ(parts.bench->ItemsToProduceLeft(), 2);
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(raycaster->Enabled());
    // Only the first and last entries are fixed: taking the inputs may change the chooser's count
    // and add entries between them. The window reports that it closed before it reports the
    // started craft.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal.front(), "Closed");
    EXPECT_EQ(journal.back(), "CraftStarted");
}

// An item that takes nothing can be ordered up to the largest count: its labels and plus must not overflow.
TEST_F(CraftBenchOrderUITest, AnItemWithoutInputsOpensAtTheLargestCountAndPlusStaysThere)
{
    Start();
    // With an empty list no input limits the count, so the most is the largest int.
    Inputs({});
    BenchParts parts = MakeBench();
    MakeWindow();

    window->Show(item, *parts.bench);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), std::numeric_limits<int>::max());
    Click(*minus);
    EXPECT_EQ(result->GetText(), "x2147483646");
    // The count times 60 seconds is 128849018760, far above the int range. Only the start of the
    // label is checked: rfind with position 0 can match nowhere else.
    EXPECT_EQ(craftTime->GetText().rfind("CRAFT TIME: ", 0), 0u) << craftTime->GetText();
    // The first plus returns to the largest count; the second must stay there and not wrap to a
    // negative number.
    Click(*plus);
    Click(*plus);
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), std::numeric_limits<int>::max());
    EXPECT_EQ(result->GetText(), "x2147483647");
}

// A bench busy with another order refuses a new one: the window closes and the player keeps every input.
TEST_F(CraftBenchOrderUITest, AnOrderTheBenchRefusesTakesNothingAndStartsNothing)
{
    Start();
    Inputs({ResourcesAmountData(3, &wood)});
    BenchParts parts = MakeBench();
    MakeWindow();
    Add(wood, 10);
    window->Show(item, *parts.bench);
    // Ordered from the bench directly, not through the window, so no wood is taken and the store
    // still holds all 10.
    ASSERT_TRUE(parts.bench->ProduceItems(1));
    journal.clear();

    Click(*start);

    EXPECT_EQ(Stored(wood), 10);
    // The one item left belongs to the first order; the refused order for 3 neither replaced it
    // nor added to it.
    EXPECT_EQ(parts.bench->ItemsToProduceLeft(), 1);
    // Closed appears without CraftStarted, so listeners are not told of an order that never began.
    EXPECT_EQ(journal, (std::vector<std::string>{"Closed"}));
    EXPECT_FALSE(window->IsShown());
}

TEST_F(CraftBenchOrderUITest, TheBenchWindowsOpenButtonShowsTheOrderWindowForItsBench)
{
    Start();
    Player& hero = MakeCharacter<Player>("Hero");
    Inputs({ResourcesAmountData(3, &wood)});
    BenchParts parts = MakeBench();
    MakeWindow();
    engine::GameObject& openObject = Scene().CreateGameObject("Open", &parts.display->GetTransform());
    auto& open = openObject.AddComponent<engine::Button>();
    SetField(*parts.display, "_openCraftDisplay", engine::Ref<engine::Button>(open));
    // The floating window is given the order window it opens, and its button field must be set
    // before Initialize().
    parts.display->Construct(window);
    parts.display->Initialize();
    Add(wood, 6);

    Click(open);
    EXPECT_FALSE(window->IsShown()) << "no bench asked for the window yet";

    // The hero's collider is passed in by hand, so no physics step is needed. Entering the trigger
    // is what gives the floating window its bench; before that the same click opens nothing.
    parts.trigger->OnTriggerEnter(*hero.GetGameObject().GetComponent<engine::Collider>());
    Click(open);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->Bench(), parts.bench);
    // 6 wood at 3 per item pays for 2.
    EXPECT_EQ(chooser->CurrentProducingItemsCount(), 2);
}

} // namespace
} // namespace QuorvaneTests
