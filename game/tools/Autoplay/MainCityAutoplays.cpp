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
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"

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
// What the start pile holds and the quarry's zone asks.
constexpr int StartWood = 5;

// The inventory holds this many of the kind (at least, with `orMore`).
AutoplaySteps::Condition InventoryHolds(AutoplayInput& input, const char* kind, int count, bool orMore = false)
{
    engine::Ref<WorldResources::WorldResourceType> type(
        engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>(kind).Get());
    return [&input, type, count, orMore]
    {
        const auto* inventory = input.FindComponent<MetaStorages::MainMetaStorage>("Economy");
        if (!inventory || !type)
            return false;
        const int stored = inventory->StoredResourcesCountOfType(*type);
        return orMore ? stored >= count : stored == count;
    };
}

bool SelectionOpen(AutoplayInput& input)
{
    return AutoplaySteps::JobSelectionOpen(input, Canvas);
}

bool QuarryOpened(AutoplayInput& input)
{
    const auto* opener = input.FindComponent<WorldJobs::Openers::WorldOpener>(QuarryOpener);
    return opener && opener->IsOpened() && !SelectionOpen(input);
}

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
    return brain && quarry && brain->TargetJob() == quarry;
}

bool StoneLaid(AutoplayInput& input)
{
    const auto* pile = input.FindComponent<WorldResources::WorldResourcesHolder>(StonePile);
    return pile && pile->HasStoredResources();
}

std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, MainCityAutoplays::SceneName, 10.0f),
        AutoplaySteps::WalkTo(input, "collect-the-start-pile", AutoplaySteps::PositionOf(input, StartPileZone), 20.0f,
                              InventoryHolds(input, "economy/Wood", StartWood)),
        AutoplaySteps::WalkTo(input, "pay-the-zone", AutoplaySteps::PositionOf(input, QuarryZone), 20.0f,
                              [&input] { return SelectionOpen(input); }),
        // The camera flies to the quarry meanwhile; the card is pressed once it stands.
        AutoplaySteps::WaitFor("show-the-cards", 0.5f),
        AutoplaySteps::WaitUntil(
            "pick-the-card", [&input] { return input.Press(FirstCard); }, 5.0f),
        AutoplaySteps::WaitFor("preview-the-card", 0.5f),
        AutoplaySteps::Press(
            input, "apply", ApplyButton, [&input] { return QuarryOpened(input); }, 5.0f),
        AutoplaySteps::WaitUntil(
            "worker-takes-the-quarry", [&input] { return WorkerOnTheQuarry(input); }, 20.0f),
        AutoplaySteps::WaitUntil(
            "wait-for-the-stone", [&input] { return StoneLaid(input); }, 30.0f),
        AutoplaySteps::WalkTo(input, "collect-the-stone", AutoplaySteps::PositionOf(input, QuarryCollectZone), 20.0f,
                              InventoryHolds(input, "economy/Stone", 1, true)),
        // The stone's flight into the inventory ends before the game quits and saves.
        AutoplaySteps::WaitFor("let-it-land", 1.0f),
    };
}

std::vector<AutoplayStep> Resume(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, MainCityAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil("find-the-stone", InventoryHolds(input, "economy/Stone", 1, true), 2.0f),
        AutoplaySteps::WaitUntil(
            "find-the-quarry-open", [&input] { return QuarryOpened(input) && QuarryZoneHidden(input); }, 2.0f),
        AutoplaySteps::WaitUntil(
            "worker-takes-the-quarry-again", [&input] { return WorkerOnTheQuarry(input); }, 20.0f),
    };
}
} // namespace

void MainCityAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("main-city-road", Road);
    registry.Add("main-city-resume", Resume);
}

} // namespace Quorvane::Tools::Autoplay
