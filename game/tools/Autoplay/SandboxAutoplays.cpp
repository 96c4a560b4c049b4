/*
 * Registers three autoplays over the economy sandbox, each a list of steps that begins by waiting
 * for the scene. One pays the bakery's zone in two loads, one finds that payment again without
 * moving the hero, and one walks to the zone and waits for the bakery to open. Progress is judged
 * by two counts, what the hero carries and what the zone was paid, read afresh at each check. The
 * paying and the finding lists must expect the same total.
 */
#include "game/tools/Autoplay/SandboxAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their root names.
constexpr const char* Zone = "SpendZone";
// The second load comes from here, after the Wood has left the hero's hands.
constexpr const char* StonePile = "StonePile";
constexpr const char* BakeryOpener = "BakeryOpener";
// What the scene lays under the hero and beside him, and his hands hold.
constexpr int LaidItems = 3;

// The hero holds exactly this many items in his hands.
AutoplaySteps::Condition HeroCarries(AutoplayInput& input, int count)
{
    // Keeps a reference to the input, which must outlive the condition. Missing hands give false
    // even for a count of 0, so a paying walk can't end just because there is no hero.
    return [&input, count]
    {
        const Characters::Player* hero = input.Hero();
        const WorldResources::WorldResourcesHolder* hands = hero ? hero->FindResourcesHolder() : nullptr;
        return hands && hands->StoredResourcesCount() == count;
    };
}

// Null when the object or its opener is not there; both callers test for it.
const WorldJobs::Openers::WorldOpener* Bakery(AutoplayInput& input)
{
    const engine::GameObject* found = input.Find(BakeryOpener);
    return found ? found->GetComponent<WorldJobs::Openers::WorldOpener>() : nullptr;
}

bool BakeryOpened(AutoplayInput& input)
{
    const WorldJobs::Openers::WorldOpener* opener = Bakery(input);
    return opener && opener->IsOpened();
}

// The bakery's zone holds exactly this many paid items of all kinds.
AutoplaySteps::Condition ZoneHolds(AutoplayInput& input, int count)
{
    // A missing zone is false and not an empty one. The amounts are summed over all kinds, so 3
    // Wood and 3 Stone make 6, and 5 or 7 would not pass.
    return [&input, count]
    {
        const WorldJobs::Openers::WorldOpener* opener = Bakery(input);
        const SpendZones::ResourceSpendZone* zone = opener ? opener->SpendZone() : nullptr;
        if (!zone)
            return false;
        int paid = 0;
        for (const SpendZones::SpendData& data : zone->ResourcesToSpend())
            paid += data.SpentAmount();
        return paid == count;
    };
}

// Each walk ends on the hero's hands: 0 after paying, 3 after taking. The hands empty before the
// zone's count is checked, so that check has a wait of its own.
std::vector<AutoplayStep> PayTheZone(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, SandboxAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil("take-the-wood", HeroCarries(input, LaidItems), 5.0f),
        AutoplaySteps::WalkTo(input, "pay-the-wood", AutoplaySteps::PositionOf(input, Zone), 20.0f,
                              HeroCarries(input, 0)),
        AutoplaySteps::WalkTo(input, "take-the-stone", AutoplaySteps::PositionOf(input, StonePile), 20.0f,
                              HeroCarries(input, LaidItems)),
        AutoplaySteps::WalkTo(input, "pay-the-stone", AutoplaySteps::PositionOf(input, Zone), 20.0f,
                              HeroCarries(input, 0)),
        AutoplaySteps::WaitUntil("zone-takes-them", ZoneHolds(input, 2 * LaidItems), 3.0f),
        // The zone saves what it was paid as each item lands.
        AutoplaySteps::WaitFor("let-them-land", 1.0f),
    };
}

// Has to run over the data folder of the paying autoplay. Nothing is paid here, so the 6 items can
// only come from what was saved.
std::vector<AutoplayStep> FindThePayment(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, SandboxAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil("find-the-paid-items", ZoneHolds(input, 2 * LaidItems), 2.0f),
    };
}

// The walk ends once the opener reports itself open, whatever the hero carries.
std::vector<AutoplayStep> WaitForTheBakery(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, SandboxAutoplays::SceneName, 10.0f),
        AutoplaySteps::WalkTo(input, "open-the-bakery", AutoplaySteps::PositionOf(input, Zone), 4.0f,
                              [&input] { return BakeryOpened(input); }),
    };
}
} // namespace

// The names are what a run asks for, so the paying one and the resuming one are started
// separately, in that order.
void SandboxAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("economy-sandbox-pay", PayTheZone);
    registry.Add("economy-sandbox-resume", FindThePayment);
    registry.Add("economy-sandbox-timeout", WaitForTheBakery);
}

} // namespace Quorvane::Tools::Autoplay
