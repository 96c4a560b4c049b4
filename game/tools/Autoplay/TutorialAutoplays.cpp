/*
 * Registers three autoplays: the tutorial road through the joystick lesson, wood, bread, market
 * and crafting bench; the same road cut short at the variant tutorial's first hand; and a map road
 * that checks the raid tutorials' hands between steps taken from MapAutoplays. Small predicates
 * read the live scene and give false while something is missing, so a step keeps waiting until its
 * time runs out. Builders wrap them into walks, presses and waits, appended in playing order.
 * Later steps rely on the goods and windows that earlier ones leave behind. The steps hold the
 * input by reference, so it must outlive them.
 */
#include "game/tools/Autoplay/TutorialAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Player/Joystick.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Tutorial/CraftItemsTutorial.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "game/level/Tutorial/RaidSkipTutorial.h"
#include "game/level/Tutorial/RaidStartTutorial.h"
#include "game/level/Tutorial/SelectVariantTutorial.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/MapAutoplays.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* StartPileZone = "StartPile/StandZone";
constexpr const char* TileZone = "TileZone";
constexpr const char* TileStep = "TileStep";
constexpr const char* Woodcutter = "Woodcutter";
constexpr const char* WoodcutterZone = "Woodcutter/WorkZone";
constexpr const char* WoodPileJob = "Woodcutter/WoodPile";
constexpr const char* WoodPileZone = "Woodcutter/WoodPile/StandZone";
constexpr const char* WoodPile = "Woodcutter/WoodPile/Pile";
constexpr const char* Bakery = "Bakery";
constexpr const char* BakeryZone = "Bakery/StandZone";
constexpr const char* BreadPileJob = "Bakery/BreadPile";
constexpr const char* BreadPileZone = "Bakery/BreadPile/StandZone";
constexpr const char* BreadPile = "Bakery/BreadPile/Pile";
constexpr const char* MarketZone = "MarketZone";
// A zone and its opener are separate objects: the hero walks to the zone, while the opener tells
// whether the place is open.
constexpr const char* MarketOpener = "MarketOpener";
constexpr const char* BenchZone = "BenchZone";
constexpr const char* BenchOpener = "BenchOpener";
constexpr const char* BenchTrigger = "Bench/HeroTrigger";
constexpr const char* Canvas = "MainCanvas";
constexpr const char* BenchWindow = "MainCanvas/FloatingWindows/BenchWindow";
constexpr const char* BenchOpenButton = "MainCanvas/FloatingWindows/BenchWindow/Open";
constexpr const char* OrderWindow = "MainCanvas/CraftBenchOrderUI";
constexpr const char* OrderPlus = "MainCanvas/CraftBenchOrderUI/Panel/ProducingItem/Plus";
constexpr const char* OrderStart = "MainCanvas/CraftBenchOrderUI/Panel/Start";
constexpr const char* Level = "Level";
constexpr const char* FirstCard = "MainCanvas/JobSelection/Cards/Card 0";
constexpr const char* ApplyButton = "MainCanvas/JobSelection/Apply";
// Cards are numbered from zero, so this path and the index 1 given to VariantHandOnCard mean the
// same card.
constexpr const char* SecondCard = "MainCanvas/JobSelection/Cards/Card 1";
constexpr const char* VariantTutorial = "MainCanvas/SelectVariantTutorial";
constexpr const char* VariantTutorialHand = "MainCanvas/SelectVariantTutorial/Hand";
// The arrows stand at a place within this, across the ground. [Units: wu]
constexpr float SamePlace = 0.05f;
// The detailed arrows' wait before each change, and some frames more. [Units: s]
constexpr float ArrowsChangeTimeOut = 3.0f;

// The count must match exactly, so leftovers matter: with 1 Wood still held, a pile of 2 brings
// the inventory to 3, and a check for 2 is false there.
AutoplaySteps::Condition InventoryHolds(AutoplayInput& input, const char* kind, int count)
{
    // The type is loaded once, when the step is built, and the condition keeps it. If the load
    // gives nothing, the condition stays false and the step times out.
    engine::Ref<WorldResources::WorldResourceType> type(
        engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>(kind).Get());
    return [&input, type, count]
    {
        const auto* inventory = input.FindComponent<MetaStorages::MainMetaStorage>("Economy");
        return inventory && type && inventory->StoredResourcesCountOfType(*type) == count;
    };
}

AutoplaySteps::Condition PileHolds(AutoplayInput& input, const char* pile, int count)
{
    // Unlike the inventory check, more than the count is fine here, since work may go on between
    // two checks. The path is kept as a bare pointer, so pass a string that outlives the step,
    // such as the constants above.
    return [&input, pile, count]
    {
        const auto* holder = input.FindComponent<WorldResources::WorldResourcesHolder>(pile);
        // Items still on the move hold the condition back, so the hero doesn't leave for the pile
        // before it has settled.
        return holder && holder->StoredResourcesCount() >= count && !holder->HasMovingItems();
    };
}

// Where the job at the path has its worker stand now; none while it has no state.
bool WorkingPosition(AutoplayInput& input, const char* job, engine::Vector3& position)
{
    const auto* found = input.FindComponent<WorldJobs::WorldJob>(job);
    const WorldJobs::JobStates::WorldJobState* state = found ? found->CurrentJobState() : nullptr;
    if (!state)
        return false;
    // The position is written only on success; after a false return the caller must not read it.
    position = state->GetWorkingPosition();
    return true;
}

// Tells whether the arrows are showing and end at the place, by comparing squared distances across
// the ground.
bool ArrowsAt(const engine::Vector3& place)
{
    const auto* arrows =
        Core::LevelServices::GetServiceOrDefault<Environment::PointingArrows::ArrowPathVisualization>();
    if (!arrows || !arrows->IsShowingPath())
        return false;
    // The arrows' end is the place moved onto the navigation mesh: the ground's height there.
    const engine::Vector3 offset = arrows->TargetPosition() - place;
    // Height is left out on purpose. An offset of (0.03, 1.5, 0.03) gives 0.0018, under the limit
    // of 0.0025, and passes; (0.04, 0, 0.04) gives 0.0032 and doesn't.
    return offset.x * offset.x + offset.z * offset.z <= SamePlace * SamePlace;
}

// Asks the job for its working position again at each check, because that position comes from the
// job's current state and may change while the step waits.
AutoplayStep ArrowsAtJob(AutoplayInput& input, std::string name, const char* job)
{
    return AutoplaySteps::WaitUntil(
        std::move(name),
        [&input, job]
        {
            engine::Vector3 place;
            // The order of the two calls matters: the place has a meaning only once
            // WorkingPosition has returned true.
            return WorkingPosition(input, job, place) && ArrowsAt(place);
        },
        ArrowsChangeTimeOut);
}

// For targets that are plain objects, such as the market and bench zones: the arrows are compared
// with the object's own position, with no job state involved.
AutoplayStep ArrowsAtObject(AutoplayInput& input, std::string name, const char* path)
{
    return AutoplaySteps::WaitUntil(
        std::move(name),
        [&input, path]
        {
            const engine::GameObject* found = input.Find(path);
            return found && ArrowsAt(found->GetTransform().Position());
        },
        ArrowsChangeTimeOut);
}

bool SelectionOpen(AutoplayInput& input)
{
    return AutoplaySteps::JobSelectionOpen(input, Canvas);
}

bool Opened(AutoplayInput& input, const char* opener)
{
    const auto* found = input.FindComponent<WorldJobs::Openers::WorldOpener>(opener);
    // An open place isn't enough: the selection screen must be closed too, or the next step would
    // start with the cards still up.
    return found && found->IsOpened() && !SelectionOpen(input);
}

bool BenchOrderOffered(AutoplayInput& input)
{
    const auto* display = input.FindComponent<UI::FloatingWindows::CraftBenchOrderDisplay>(BenchWindow);
    // The window's state is what counts, since the display can be found while it isn't yet
    // offering the order menu.
    return display && display->CurrentState() == UI::FloatingWindows::CraftBenchOrderDisplay::State::WaitingToOpenMenu;
}

const Tutorial::JoystickTutorial* JoystickLesson(AutoplayInput& input)
{
    return input.FindComponent<Tutorial::JoystickTutorial>(Level);
}

// The lesson's ghost joystick shows at that opacity, with that many touches still to make.
bool GhostShownAt(AutoplayInput& input, float opacity, int touchesLeft)
{
    const Tutorial::JoystickTutorial* lesson = JoystickLesson(input);
    const UI::InputCanvas* ghostCanvas = lesson ? lesson->TutorialInputCanvas() : nullptr;
    const engine::RectTransform* background = ghostCanvas ? ghostCanvas->Joystick().Background() : nullptr;
    const auto* ring = background ? background->GetComponent<engine::Image>() : nullptr;
    // The ring must be enabled as well, since its colour keeps an alpha even when it isn't drawn.
    // The opacity is compared with a small tolerance: for 0.5, a reading of 0.505 passes and 0.52
    // doesn't. The touches left must match exactly.
    return lesson && lesson->IsShown() && lesson->ActivationsLeft() == touchesLeft && ring && ring->Enabled() &&
           std::abs(ring->GetColor().a - opacity) < 0.01f;
}

const UI::CraftBenches::CraftBenchOrderUI* OrderUI(AutoplayInput& input)
{
    return input.FindComponent<UI::CraftBenches::CraftBenchOrderUI>(OrderWindow);
}

// The craft tutorial's hand follows the element at the path.
bool CraftHandOn(AutoplayInput& input, const char* path)
{
    const auto* tutorial = input.FindComponent<Tutorial::CraftItemsTutorial>("CraftItemsTutorial");
    const engine::GameObject* target = input.Find(path);
    // Compares the transform's address, so a hand that merely stands at the same spot while
    // following another element doesn't pass.
    return tutorial && target && tutorial->Hand() && tutorial->FingerTarget() == &target->GetTransform();
}

bool SavedFlag(std::string_view flag)
{
    auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    // A flag that was never written reads as false. One already saved before the run satisfies the
    // check at once, so it proves the tutorial's end only over data where the flag isn't set yet.
    return saves && saves->GlobalScope().GetBool(flag, false);
}

// Pays the zone, then picks the first card and applies it, as the player opens a step's target.
void PayAndApply(std::vector<AutoplayStep>& steps, AutoplayInput& input, const std::string& what, const char* zone,
                 const char* opener)
{
    // The step names are built from the given word: "bench" makes "pay-the-bench",
    // "pick-the-bench-card" and so on. The walk ends when the cards come up, which shows that the
    // zone has been paid.
    steps.push_back(AutoplaySteps::WalkTo(input, "pay-the-" + what, AutoplaySteps::PositionOf(input, zone), 30.0f,
                                          [&input] { return SelectionOpen(input); }));
    // The camera flies to the opened place meanwhile; the card is pressed once it stands.
    steps.push_back(AutoplaySteps::WaitFor("show-the-" + what + "-cards", 0.5f));
    // The condition itself does the pressing: it tries the card again at each check until Press
    // returns true. Nothing here checks what the press changed; the apply step's condition shows
    // that the place opened.
    steps.push_back(AutoplaySteps::WaitUntil(
        "pick-the-" + what + "-card", [&input] { return input.Press(FirstCard); }, 5.0f));
    steps.push_back(AutoplaySteps::WaitFor("preview-the-" + what, 0.5f));
    steps.push_back(AutoplaySteps::Press(
        input, "apply-the-" + what, ApplyButton, [&input, opener] { return Opened(input, opener); }, 5.0f));
}

// Works the woodcutter until its pile holds `count`, then collects them into the inventory (which then holds
// `count`), each place once the arrows point at it.
void CutWood(std::vector<AutoplayStep>& steps, AutoplayInput& input, const std::string& round, int count)
{
    // The round is a suffix that keeps the step names of two rounds apart, as in
    // "work-the-woodcutter" and "work-the-woodcutter-again".
    steps.push_back(ArrowsAtJob(input, "arrows-at-the-woodcutter" + round, Woodcutter));
    steps.push_back(AutoplaySteps::WalkTo(input, "work-the-woodcutter" + round,
                                          AutoplaySteps::PositionOf(input, WoodcutterZone), 30.0f,
                                          PileHolds(input, WoodPile, count)));
    steps.push_back(ArrowsAtJob(input, "arrows-at-the-wood-pile" + round, WoodPileJob));
    // The inventory must hold no Wood when the round begins. With a count of 2 and 1 left over,
    // the exact check would already pass after a single piece was collected, and the hero would
    // walk off early.
    steps.push_back(AutoplaySteps::WalkTo(input, "collect-the-wood" + round,
                                          AutoplaySteps::PositionOf(input, WoodPileZone), 30.0f,
                                          InventoryHolds(input, "economy/Wood", count)));
}

// The variant-selection tutorial's hand shown in full over the target, under that message.
bool VariantHandOn(AutoplayInput& input, const engine::Transform* target, std::string_view message)
{
    const auto* tutorial = input.FindComponent<Tutorial::UI::SelectVariantTutorial>(VariantTutorial);
    const auto* hand = input.FindComponent<Displayer::BaseDisplayer>(VariantTutorialHand);
    // The target was checked for null above, so a tutorial with no hand target can't match a
    // missing element. The message tells the tutorial's stages apart, as the hand alone would not.
    return tutorial && hand && target && !hand->IsHidden() && tutorial->Message() == message &&
           tutorial->ShownHandTarget() == target;
}

bool VariantHandOnCard(AutoplayInput& input, int card, std::string_view message)
{
    const auto* canvas = input.FindComponent<UI::MainCanvas>(Canvas);
    const UI::VisualSelectionUI* screen = canvas ? canvas->JobSelectionUI() : nullptr;
    // The card is taken from the screen by its index, counted from zero. While the canvas, screen
    // or card is missing, the hand counts as not shown.
    const engine::Button* shown = screen ? screen->Card(card) : nullptr;
    return shown && VariantHandOn(input, &shown->GetTransform(), message);
}

// The market's cards are the first the player is offered: the variant tutorial's hand over the second card, which
// the road previews; then the hand on apply, and applying ends the tutorial for good.
void TeachTheVariantsAtTheMarket(std::vector<AutoplayStep>& steps, AutoplayInput& input)
{
    // PayAndApply isn't used here, because the tutorial's hand and message have to be checked
    // between the payment, the preview and the apply.
    steps.push_back(AutoplaySteps::WalkTo(input, "pay-the-market", AutoplaySteps::PositionOf(input, MarketZone), 30.0f,
                                          [&input] { return SelectionOpen(input); }));
    // The name is a shared constant because SelectRoad cuts the road at it. If the two differed,
    // SelectRoad would run the whole road.
    steps.push_back(AutoplaySteps::WaitUntil(
        TutorialAutoplays::FirstCardHandStep, [&input] { return VariantHandOnCard(input, 1, "TAP TO PREVIEW"); },
        2.0f));
    // The press has worked once the message moves on from "TAP TO PREVIEW" to "TAP TO SELECT".
    // Where the hand went is left to the next step, so a failure tells which of the two went
    // wrong.
    steps.push_back(AutoplaySteps::Press(
        input, "preview-the-second-card", SecondCard,
        [&input]
        {
            const auto* tutorial = input.FindComponent<Tutorial::UI::SelectVariantTutorial>(VariantTutorial);
            return tutorial && tutorial->Message() == "TAP TO SELECT";
        },
        5.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-variant-hand-on-apply",
        [&input]
        {
            const engine::GameObject* apply = input.Find(ApplyButton);
            return apply && VariantHandOn(input, &apply->GetTransform(), "TAP TO SELECT");
        },
        2.0f));
    steps.push_back(AutoplaySteps::Press(
        input, "apply-the-market", ApplyButton, [&input] { return Opened(input, MarketOpener); }, 5.0f));
    // Checked after the market has opened, so a failure here points at the saving and not at the
    // apply button.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-select-tutorial-saved",
        [] { return SavedFlag(Tutorial::UI::SelectVariantTutorial::SELECTION_VARIANT_TUTORIAL_COMPLETED_KEY); }, 2.0f));
}

// The goods carry the road from stop to stop: 2 Wood from the start pile for the tile, 2 cut for
// the bakery, 2 Bread for the market, then 2 more Wood for the bench. Changing one count means
// changing the checks and the scene's prices that go with it.
std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    std::vector<AutoplayStep> steps{
        AutoplaySteps::WaitForScene(input, TutorialAutoplays::SceneName, 10.0f),
        // The joystick lesson's first drag.
        AutoplaySteps::WalkTo(input, "collect-the-start-pile", AutoplaySteps::PositionOf(input, StartPileZone), 20.0f,
                              InventoryHolds(input, "economy/Wood", 2)),
        // Released, the ghost comes back at half its opacity for the last touch.
        AutoplaySteps::WaitUntil(
            "the-ghost-back-at-half", [&input] { return GhostShownAt(input, 0.5f, 1); }, 2.0f),
        // And its second.
        AutoplaySteps::WalkTo(input, "pay-the-tile", AutoplaySteps::PositionOf(input, TileZone), 20.0f,
                              [&input]
                              {
                                  // The walk is over when the tile has opened and not merely when
                                  // the hero arrives, so the road can't go on with the tile
                                  // unpaid.
                                  const auto* tile = input.FindComponent<SpendZone::OpenTileBySpendZone>(TileStep);
                                  return tile && tile->IsOpened();
                              }),
    };
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-lesson-over",
        [&input]
        {
            // A hidden ghost alone proves little, since it also goes away between the two touches;
            // with no touches left as well, the lesson is really over.
            const Tutorial::JoystickTutorial* lesson = JoystickLesson(input);
            return lesson && !lesson->IsShown() && lesson->ActivationsLeft() == 0;
        },
        2.0f));
    CutWood(steps, input, "", 2);
    steps.push_back(ArrowsAtJob(input, "arrows-at-the-bakery", Bakery));
    // The bakery works from the Wood just collected. The hero's stay in its zone ends when 2 Bread
    // lie settled in the pile.
    steps.push_back(AutoplaySteps::WalkTo(input, "bake-the-bread", AutoplaySteps::PositionOf(input, BakeryZone), 30.0f,
                                          PileHolds(input, BreadPile, 2)));
    steps.push_back(ArrowsAtJob(input, "arrows-at-the-bread-pile", BreadPileJob));
    steps.push_back(AutoplaySteps::WalkTo(input, "collect-the-bread", AutoplaySteps::PositionOf(input, BreadPileZone),
                                          30.0f, InventoryHolds(input, "economy/Bread", 2)));
    steps.push_back(ArrowsAtObject(input, "arrows-at-the-market-zone", MarketZone));
    TeachTheVariantsAtTheMarket(steps, input);
    // The second round starts from the same exact count of 2, so the bakery must have used up the
    // first round's Wood by now.
    CutWood(steps, input, "-again", 2);
    steps.push_back(ArrowsAtObject(input, "arrows-at-the-bench-zone", BenchZone));
    // The variant tutorial ended at the market, so the plain pay, pick and apply steps do here.
    PayAndApply(steps, input, "bench", BenchZone, BenchOpener);
    // Reaching the trigger isn't enough: the open button is pressed only after the bench's window
    // says it is waiting to open the menu.
    steps.push_back(AutoplaySteps::WalkTo(input, "open-the-bench-order", AutoplaySteps::PositionOf(input, BenchTrigger),
                                          20.0f, [&input] { return BenchOrderOffered(input); }));
    steps.push_back(AutoplaySteps::Press(
        input, "open-the-order", BenchOpenButton,
        [&input]
        {
            const UI::CraftBenches::CraftBenchOrderUI* order = OrderUI(input);
            return order && order->IsShown();
        },
        5.0f));
    // The hand is checked before the press, because pressing plus should move it on to the start
    // button, which the later hand step looks for.
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-hand-on-plus", [&input] { return CraftHandOn(input, OrderPlus); }, 2.0f));
    steps.push_back(AutoplaySteps::Press(
        input, "press-plus", OrderPlus,
        [&input]
        {
            const UI::CraftBenches::CraftBenchOrderUI* order = OrderUI(input);
            // At least one item must be in the order; the exact number doesn't matter to the steps
            // that follow.
            return order && order->ProducingItemDisplay() &&
                   order->ProducingItemDisplay()->CurrentProducingItemsCount() >= 1;
        },
        5.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-hand-on-start", [&input] { return CraftHandOn(input, OrderStart); }, 2.0f));
    // Success is read from the saved flag and not from the window, so this one step covers both
    // the press on start and the tutorial's end.
    steps.push_back(AutoplaySteps::Press(
        input, "press-start", OrderStart,
        [] { return SavedFlag(Tutorial::CraftItemsTutorial::CRAFT_ITEMS_TUTORIAL_COMPLETED_KEY); }, 5.0f));
    return steps;
}
// The tutorial road up to the variant tutorial's first hand.
std::vector<AutoplayStep> SelectRoad(AutoplayInput& input)
{
    // Builds the full road and keeps its steps up to and including the one with the shared name,
    // so the shorter autoplay follows changes to the longer one by itself.
    std::vector<AutoplayStep> steps;
    for (AutoplayStep& step : Road(input))
    {
        // The name is compared before the move, because a moved-from step can no longer be relied
        // on to hold it.
        const bool last = step.Name == TutorialAutoplays::FirstCardHandStep;
        steps.push_back(std::move(step));
        if (last)
            break;
    }
    return steps;
}

// What the map tutorial road looks at, all looked up each time: the raid tutorials' hands and what they point at.
class MapTutorialState
{
public:
    // Only the raid's data is loaded here, once; a failed load leaves it null, and the checks that
    // need it then stay false.
    explicit MapTutorialState(AutoplayInput& input)
        : _input(input),
          _raid(engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidData>("raids/RaidCamp").Get())
    {
    }

    // The target counts only while the tutorial has a hand; otherwise the result is null. The
    // callers first make sure that the element they compare with exists, so two nulls are never
    // taken for a match.
    engine::Transform* StartHandTarget() const
    {
        const auto* tutorial = _input.FindInScene<Tutorial::RaidStartTutorial>(true);
        return tutorial && tutorial->Hand() ? tutorial->HandTarget() : nullptr;
    }
    engine::Transform* SkipHandTarget() const
    {
        const auto* tutorial = _input.FindInScene<Tutorial::RaidSkipTutorial>(true);
        return tutorial && tutorial->Hand() ? tutorial->HandTarget() : nullptr;
    }
    static Map::GlobalMapVisual* Visual()
    {
        auto* map = Core::ProjectServices::GetService<Map::IGlobalMap>();
        return map ? map->Visual() : nullptr;
    }
    static UI::Map::GlobalMapUI* MapUi()
    {
        auto* canvas = Core::LevelServices::GetServiceOrDefault<UI::MainCanvas>();
        return canvas ? canvas->GlobalMapUI() : nullptr;
    }
    static UI::Map::RaidSetupDisplay* SetupWindow()
    {
        UI::Map::GlobalMapUI* mapUi = MapUi();
        return mapUi ? mapUi->RaidSetupDisplay() : nullptr;
    }
    static UI::Map::RaidProgressDisplay* ProgressWindow()
    {
        UI::Map::GlobalMapUI* mapUi = MapUi();
        return mapUi ? mapUi->RaidProgressDisplay() : nullptr;
    }

    // The point is found through the raid's data and not by a name in the scene, so the check
    // still holds if the map object is renamed.
    bool HandOnTheForest() const
    {
        Map::GlobalMapVisual* visual = Visual();
        const Map::MapStartRaidPoint* forest = visual && _raid ? visual->TryFindMapPointWithRaidData(*_raid) : nullptr;
        return forest && StartHandTarget() == &forest->GetTransform();
    }
    // The button is taken from the row of the same raid as the map point, so a hand on another
    // raid's row doesn't pass.
    bool HandOnTheEnterButton() const
    {
        UI::Map::GlobalMapUI* mapUi = MapUi();
        const auto* row = mapUi && _raid ? mapUi->RaidSelectionDisplay()->TryGetRaidDisplay(*_raid) : nullptr;
        return row && row->EnterRaidButton() && StartHandTarget() == &row->EnterRaidButton()->GetTransform();
    }
    // Two things at once: the hand is on the hero's button, and the start button exists but can't
    // be pressed yet. HandOnStartUnlocked is its counterpart after the hero has been pressed.
    bool HandOnTheHeroStartLocked() const
    {
        const UI::Map::RaidSetupDisplay* setup = SetupWindow();
        const auto* hero = setup ? setup->PlayerButton() : nullptr;
        return hero && setup->StartRaidButton() && !setup->StartRaidButton()->IsInteractable() &&
               StartHandTarget() == &hero->GetTransform();
    }
    // Both parts are needed, since a hand on a button that is still locked would leave the next
    // press without effect.
    bool HandOnStartUnlocked() const
    {
        const UI::Map::RaidSetupDisplay* setup = SetupWindow();
        const engine::Button* start = setup ? setup->StartRaidButton() : nullptr;
        return start && start->IsInteractable() && StartHandTarget() == &start->GetTransform();
    }
    bool HandOnTheIcon() const
    {
        auto* raids = Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>();
        Map::GlobalMapVisual* visual = Visual();
        // The emptiness check has to come before front(). Only the first active raid is looked at,
        // so the road expects its own raid to stand there.
        if (!raids || !visual || raids->ActiveRaids().empty())
            return false;
        const Map::GlobalMapSquadIcon* icon = visual->TryGetSquadIconWithRaid(*raids->ActiveRaids().front());
        return icon && SkipHandTarget() == &icon->GetTransform();
    }
    // The skip is free and the ad stand-in grants nothing: no ad is needed.
    bool HandOnAFreeSkip() const
    {
        const UI::Map::RaidProgressDisplay* progress = ProgressWindow();
        // The cast gives null when there is no ads service or when it is of another type. The
        // check then passes on that point; only a VandrelAds with its cheat on fails it.
        auto* ads = dynamic_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
        return progress && progress->IsOpened() && progress->CanSkipWithoutAd() && progress->SkipButton() &&
               (!ads || !ads->AdsCheatEnabled()) && SkipHandTarget() == &progress->SkipButton()->GetTransform();
    }
    static bool Saved(std::string_view flag)
    {
        auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
        return saves && saves->GlobalScope().GetBool(flag, false);
    }

private:
    // Held by reference, not owned: the input must live as long as the steps that share this
    // state.
    AutoplayInput& _input;
    engine::Ref<Core::Raids::StaticRaidData> _raid;
};

std::vector<AutoplayStep> MapTutorialRoad(AutoplayInput& input)
{
    // The state is shared because the steps run after this function has returned: each check's
    // lambda holds its own pointer and keeps the state alive.
    auto state = std::make_shared<MapTutorialState>(input);
    using Check = bool (MapTutorialState::*)() const;
    // Before each of these steps of the map's road, the hand where the tutorials put it.
    const std::vector<std::pair<std::string, std::pair<const char*, Check>>> checks = {
        {"tap-the-forest", {"the-hand-on-the-forest", &MapTutorialState::HandOnTheForest}},
        {"enter-raid-camp", {"the-hand-on-the-enter-button", &MapTutorialState::HandOnTheEnterButton}},
        {"press-the-hero", {"the-hand-on-the-hero-start-locked", &MapTutorialState::HandOnTheHeroStartLocked}},
        {"start-the-raid", {"the-hand-on-start", &MapTutorialState::HandOnStartUnlocked}},
        {"tap-the-icon", {"the-hand-on-the-icon", &MapTutorialState::HandOnTheIcon}},
        {"skip-the-way", {"the-hand-on-the-free-skip", &MapTutorialState::HandOnAFreeSkip}},
    };
    std::vector<AutoplayStep> steps;
    // Goes through the map's own steps and puts a hand check in front of those named in the table.
    // The match is by name alone: if a step is renamed in MapAutoplays, its check is dropped
    // without an error.
    for (AutoplayStep& step : MapAutoplays::StepsToTheSkip(input))
    {
        for (const auto& [before, check] : checks)
            if (step.Name == before)
                steps.push_back(AutoplaySteps::WaitUntil(
                    check.first, [state, method = check.second] { return ((*state).*method)(); }, 2.0f));
        // The step is moved only after the table has been searched, since the search reads its
        // name. "tap-the-forest" thus comes right after "the-hand-on-the-forest".
        steps.push_back(std::move(step));
    }
    // Both flags must be set at the same check, so the road ends only when the start and the skip
    // tutorials are both saved as completed.
    steps.push_back(AutoplaySteps::WaitUntil(
        "both-raid-tutorials-saved",
        []
        {
            return MapTutorialState::Saved(Tutorial::RaidStartTutorial::RAID_TUTORIAL_COMPLETED_KEY) &&
                   MapTutorialState::Saved(Tutorial::RaidSkipTutorial::SKIP_RAID_TUTORIAL_COMPLETED_KEY);
        },
        2.0f));
    return steps;
}

} // namespace

void TutorialAutoplays::AddTo(AutoplayRegistry& registry)
{
    // The builders are passed uncalled, so no asset is loaded and no scene object looked up while
    // registering. The names given here are the ones the registry knows the roads by.
    registry.Add("tutorial-road", Road);
    registry.Add(MapTutorialRoadName, MapTutorialRoad);
    registry.Add("tutorial-select", SelectRoad);
}

} // namespace Quorvane::Tools::Autoplay
