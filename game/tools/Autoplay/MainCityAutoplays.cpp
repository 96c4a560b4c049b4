/*
 * Builds the step lists of the main city's autoplays and registers two of them by name. Each step
 * acts or waits until a condition over the live scene holds, and the conditions look their objects
 * up by path at each check, so a list can be built before the city has loaded. The first leg, to
 * the elder, is shared: the full road and the shorter one to the second Wood both begin with it. A
 * guidance watch follows the mission panel along a road, and the lines expected of it pile up,
 * each list repeating the earlier ones.
 */
#include "game/tools/Autoplay/MainCityAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/DragonAutoplays.h"
#include "game/tools/Autoplay/GuidanceWatch.h"
#include "game/ui/Missions/MissionDisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* StartPileZone = "StartPile/StandZone";
constexpr const char* QuarryZone = "SpendZone";
constexpr const char* QuarryOpener = "QuarryOpener";
constexpr const char* Quarry = "Quarry";
constexpr const char* QuarryCollectZone = "Quarry/StandZone";
constexpr const char* StonePile = "Quarry/StonePile";
constexpr const char* Worker = "Worker";
constexpr const char* Canvas = "MainCanvas";
constexpr const char* FirstCard = "MainCanvas/JobSelection/Cards/Card 0";
constexpr const char* ApplyButton = "MainCanvas/JobSelection/Apply";
constexpr const char* TalkToElder = "TalkToElder";
constexpr const char* ElderMeet = "TalkToElder/Meet";
constexpr const char* RaidCampStep = "RaidCampStep";
// Beside the start pile's zone, on the way to the elder, so that the first leg takes no Wood. [Units: wu]
constexpr engine::Vector3 PastThePile{-0.5f, 0.0f, 1.0f};
// The missions the panel shows along the road.
constexpr const char* TalkMission = "Talk to the elder";
constexpr const char* BuildMission = "Build the quarry";
constexpr const char* QuarryWorkMission = "Quarry work (0/1)";
constexpr const char* RaidMission = "Raid the camp in the Forest";
// The ground arrows laid along a route long enough for all of them.
constexpr std::size_t AllArrows = 4;
// What the start pile holds and the quarry's zone asks.
constexpr int StartWood = 5;

// The inventory holds this many of the kind (at least, with `orMore`).
AutoplaySteps::Condition InventoryHolds(AutoplayInput& input, const char* kind, int count, bool orMore = false)
{
    // The type is resolved once, as the step is built, and the closure keeps it by Ref; the
    // inventory is looked up at each check, since the scene may not be up yet.
    engine::Ref<WorldResources::WorldResourceType> type(
        engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>(kind).Get());
    // The closure holds the input by reference, so the input must outlive each step made with this
    // condition.
    return [&input, type, count, orMore]
    {
        const auto* inventory = input.FindComponent<MetaStorages::MainMetaStorage>("Economy");
        // A missing inventory or type reads as "not yet": the step goes on waiting instead of
        // dereferencing null.
        if (!inventory || !type)
            return false;
        const int stored = inventory->StoredResourcesCountOfType(*type);
        // Without orMore the count must match exactly: with count 5, a stored 6 does not pass.
        // With orMore and count 1, a stored 3 does.
        return orMore ? stored >= count : stored == count;
    };
}

// The mission line at a given count, out of StartWood: CollectWood(2) gives "Collect Wood (2/5)".
std::string CollectWood(int count)
{
    return "Collect Wood (" + std::to_string(count) + "/" + std::to_string(StartWood) + ")";
}

// The result can be null while the scene lacks the object, so callers test it before use.
const Level::Progression::ProgressTarget* Step(AutoplayInput& input, const char* path)
{
    return input.FindComponent<Level::Progression::ProgressTarget>(path);
}

// The arrows lie toward the step's look point.
AutoplaySteps::Condition ArrowsAtStep(AutoplayInput& input, const char* path)
{
    // Only the pointer to the path is captured, not its text, so the path must be a string that
    // outlives the step, as the constants above do.
    return [&input, path]
    {
        const auto* step = Step(input, path);
        return step && GuidanceWatch::ArrowsPointAt(step->LookShowPosition(), AllArrows);
    };
}

bool SelectionOpen(AutoplayInput& input)
{
    return AutoplaySteps::JobSelectionOpen(input, Canvas);
}

// An opened quarry does not count while the card selection is still up, so the step that presses
// Apply ends only when both have happened.
bool QuarryOpened(AutoplayInput& input)
{
    const auto* opener = input.FindComponent<WorldJobs::Openers::WorldOpener>(QuarryOpener);
    return opener && opener->IsOpened() && !SelectionOpen(input);
}

// Follows the chain from opener to spend zone to interaction zone to trigger. A missing link gives
// false, so a zone that could not be found is not taken for a hidden one. ActiveSelf reads the
// trigger object's own flag, whatever its parents' state.
bool QuarryZoneHidden(AutoplayInput& input)
{
    const auto* opener = input.FindComponent<WorldJobs::Openers::WorldOpener>(QuarryOpener);
    const SpendZones::ResourceSpendZone* zone = opener ? opener->SpendZone() : nullptr;
    const InteractionZones::InteractionZone* interaction = zone ? zone->InteractionZone() : nullptr;
    const Triggers::CharacterTrigger* trigger = interaction ? interaction->CharacterTrigger() : nullptr;
    return trigger && !trigger->GetGameObject().ActiveSelf();
}

bool WorkerOnTheQuarry(AutoplayInput& input)
{
    const auto* character = input.FindComponent<Characters::Character>(Worker);
    const auto* brain = character ? dynamic_cast<const AI::Worker::WorkerAI*>(character->GetCharacterAI()) : nullptr;
    const auto* quarry = input.FindComponent<WorldJobs::WorldJob>(Quarry);
    // The jobs are compared by address. The test of quarry matters: without it, a null target
    // would equal a quarry that was not found.
    return brain && quarry && brain->TargetJob() == quarry;
}

// Asks only whether the pile holds something, not how much or of which kind.
bool StoneLaid(AutoplayInput& input)
{
    const auto* pile = input.FindComponent<WorldResources::WorldResourcesHolder>(StonePile);
    return pile && pile->HasStoredResources();
}

std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    const std::shared_ptr<GuidanceWatch> guide = GuidanceWatch::Over(input, Canvas);
    std::vector<AutoplayStep> road = MainCityAutoplays::ToTheElder(input, *guide);
    // The lines expected by the time the Wood is in: the talk, then 0/5 to 4/5, then the building,
    // seven in all. There is no 5/5 line, as the loop stops at 4.
    std::vector<std::string> lines{TalkMission};
    for (int wood = 0; wood < StartWood; ++wood)
        lines.push_back(CollectWood(wood));
    lines.emplace_back(BuildMission);
    // A copy, so that the seven lines stay as they are for the check after the Wood; this one
    // grows to nine.
    std::vector<std::string> toTheRaid = lines;
    toTheRaid.insert(toTheRaid.end(), {QuarryWorkMission, RaidMission});
    // The quarry is the first of the egg's two steps: it grows halfway while the road waits for the Stone.
    DragonAutoplays::EggGrowth egg = DragonAutoplays::MeetTheEggGrowing(input, "the-egg-grows", 0.5f, true);
    // The order carries the road: the Wood pays the zone, paying opens the selection, and a card
    // is picked before Apply is pressed. The egg's growth begins after the quarry opens and is
    // ended after the raid's arrows are seen, so it spans the wait for the worker and the Stone.
    // The check of the quarry's work leaves out the last of the nine lines, the raid, which is
    // expected only once the Stone is laid.
    std::vector<AutoplayStep> rest{
        AutoplaySteps::WalkTo(input, "collect-the-start-pile", AutoplaySteps::PositionOf(input, StartPileZone), 20.0f,
                              InventoryHolds(input, "economy/Wood", StartWood)),
        guide->ExpectLines("the-wood-counted-up", lines, 1.0f),
        AutoplaySteps::WalkTo(input, "pay-the-zone", AutoplaySteps::PositionOf(input, QuarryZone), 20.0f,
                              [&input] { return SelectionOpen(input); }),
        // The camera flies to the quarry meanwhile; the card is pressed once it stands.
        AutoplaySteps::WaitFor("show-the-cards", 0.5f),
        AutoplaySteps::WaitUntil(
            "pick-the-card", [&input] { return input.Press(FirstCard); }, 5.0f),
        AutoplaySteps::WaitFor("preview-the-card", 0.5f),
        AutoplaySteps::Press(
            input, "apply", ApplyButton, [&input] { return QuarryOpened(input); }, 5.0f),
        std::move(egg.begins),
        guide->ExpectLines("the-quarry-work-asked-for",
                           std::vector<std::string>(toTheRaid.begin(), toTheRaid.end() - 1), 1.0f),
        AutoplaySteps::WaitUntil(
            "worker-takes-the-quarry", [&input] { return WorkerOnTheQuarry(input); }, 20.0f),
        AutoplaySteps::WaitUntil(
            "wait-for-the-stone", [&input] { return StoneLaid(input); }, 30.0f),
        guide->ExpectLines("the-raid-asked-for", toTheRaid, 1.0f),
        AutoplaySteps::WaitUntil("arrows-at-the-raid-step", ArrowsAtStep(input, RaidCampStep), 1.0f),
        std::move(egg.ends),
        AutoplaySteps::WalkTo(input, "collect-the-stone", AutoplaySteps::PositionOf(input, QuarryCollectZone), 20.0f,
                              InventoryHolds(input, "economy/Stone", 1, true)),
        // The stone's flight into the inventory ends before the game quits and saves.
        AutoplaySteps::WaitFor("let-it-land", 1.0f),
    };
    // The steps are moved over, which leaves rest with emptied steps; it is not used again.
    road.insert(road.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    return road;
}

// Needs a data folder in which the road has already run: it collects nothing itself and only
// checks what was restored. The watch is a new one, so the raid's line alone is expected. One
// Stone or more will do, as the road may have collected several.
std::vector<AutoplayStep> Resume(AutoplayInput& input)
{
    const std::shared_ptr<GuidanceWatch> guide = GuidanceWatch::Over(input, Canvas);
    return {
        AutoplaySteps::WaitForScene(input, MainCityAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil("find-the-stone", InventoryHolds(input, "economy/Stone", 1, true), 2.0f),
        guide->ExpectLines("the-raid-asked-for", {RaidMission}, 0.5f),
        AutoplaySteps::WaitUntil(
            "find-the-quarry-open", [&input] { return QuarryOpened(input) && QuarryZoneHidden(input); }, 2.0f),
        AutoplaySteps::WaitUntil(
            "worker-takes-the-quarry-again", [&input] { return WorkerOnTheQuarry(input); }, 20.0f),
    };
}
} // namespace

// Takes the caller's watch instead of making one, so that the lines seen here and those the caller
// expects later belong to one list: first the talk, then the talk and 0/5, and from there the
// caller goes on.
std::vector<AutoplayStep> MainCityAutoplays::ToTheElder(AutoplayInput& input, GuidanceWatch& guide)
{
    return {
        AutoplaySteps::WaitForScene(input, SceneName, 10.0f),
        guide.ExpectLines("the-elder-asked-for", {TalkMission}, 0.5f),
        AutoplaySteps::WaitUntil("arrows-at-the-elder", ArrowsAtStep(input, TalkToElder), 0.5f),
        AutoplaySteps::WalkTo(
            input, "past-the-pile", [] { return PastThePile; }, 10.0f),
        AutoplaySteps::WalkTo(input, "talk-to-the-elder", AutoplaySteps::PositionOf(input, ElderMeet), 30.0f,
                              [&input]
                              {
                                  // The walk ends when the step itself has opened, not on reaching
                                  // the meeting place.
                                  const auto* step = Step(input, TalkToElder);
                                  return step && step->IsOpened();
                              }),
        guide.ExpectLines("the-wood-asked-for", {TalkMission, CollectWood(0)}, 0.5f),
    };
}

std::vector<AutoplayStep> MainCityAutoplays::ToTheSecondWood(AutoplayInput& input)
{
    const std::shared_ptr<GuidanceWatch> guide = GuidanceWatch::Over(input, Canvas);
    std::vector<AutoplayStep> road = ToTheElder(input, *guide);
    // Exactly two, partway through the pile of five, so this walk ends well before the one in the
    // full road, which waits for all of it.
    road.push_back(AutoplaySteps::WalkTo(input, "collect-two-wood", AutoplaySteps::PositionOf(input, StartPileZone),
                                         20.0f, InventoryHolds(input, "economy/Wood", 2)));
    road.push_back(
        guide->ExpectLines("the-wood-counting", {TalkMission, CollectWood(0), CollectWood(1), CollectWood(2)}, 1.0f));
    // The panel types the new count in: the road ends once it shows whole.
    road.push_back(AutoplaySteps::WaitUntil(
        "the-count-typed",
        [&input]
        {
            // A line that is not found keeps the step waiting, just as one still typing does.
            const auto* line =
                input.FindComponent<UI::Missions::MissionDisplay>(std::string(Canvas) + "/MissionPanel/Line");
            return line && !line->IsTyping();
        },
        3.0f));
    return road;
}

// The functions are registered, not their results: the steps are built when a road is called with
// its input.
void MainCityAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("main-city-road", Road);
    registry.Add("main-city-resume", Resume);
}

} // namespace Quorvane::Tools::Autoplay
