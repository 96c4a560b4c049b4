#include "game/tools/Autoplay/RaidAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Raid/BossFight.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* Guards[] = {"Guard1", "Guard2"};
constexpr const char* Gates = "Gates";
constexpr const char* CampChest = "Chest";
// The raid's extra enemies come out below their spawner on a raid played again.
constexpr const char* ExtraEnemies = "ExtraEnemies";
constexpr const char* BossFightObject = "Raid";
constexpr const char* Boss = "Boss";
constexpr const char* RewardChest = "RewardChest";
constexpr const char* RewardScreen = "MainCanvas/RaidFinal";
constexpr const char* ClaimButton = "MainCanvas/RaidFinal/Screen/Claim";
// Where the hero walks through the gates and into the arena, past its start trigger.
constexpr engine::Vector3 BeyondTheGates{0.0f, 0.0f, 16.0f};
constexpr engine::Vector3 IntoTheArena{0.0f, 0.0f, 30.0f};
// How far to the side of the fallen boss the hero goes round him. [Units: wu]
constexpr float SideStep = 2.2f;
// How far beside a chest's centre the hero stands to open it, within its trigger. [Units: wu]
constexpr float ChestSideDistance = 1.0f;

bool GuardsDead(AutoplayInput& input)
{
    for (const char* guard : Guards)
        if (AutoplaySteps::Alive(input, guard))
            return false;
    return true;
}

// The first living enemy the spawner brought out; null when none is left.
const Characters::Character* LivingExtraEnemy(AutoplayInput& input)
{
    const engine::GameObject* spawner = input.Find(ExtraEnemies);
    if (!spawner)
        return nullptr;
    const engine::Transform& points = spawner->GetTransform();
    for (int i = 0; i < points.ChildCount(); ++i)
    {
        const auto* enemy = points.GetChild(i)->GetGameObject().GetComponent<Characters::Character>();
        if (enemy && enemy->Health().IsAlive())
            return enemy;
    }
    return nullptr;
}

// Beside where the boss fell, `ahead` metres on toward his chest: his body's blocker stands in the straight way.
AutoplaySteps::PointSource BesideTheFallenBoss(AutoplayInput& input, float ahead)
{
    return [&input, ahead]
    {
        const engine::GameObject* boss = input.Find(Boss);
        const engine::Vector3 fell = boss ? boss->GetTransform().Position() : engine::Vector3{0.0f};
        return engine::Vector3{fell.x + SideStep, 0.0f, fell.z + ahead};
    };
}

// At the chest's side, inside its trigger: the camera then sees the lid open beside the hero.
AutoplaySteps::PointSource BesideTheChest(AutoplayInput& input, const char* path)
{
    return [&input, path]
    {
        const engine::GameObject* chest = input.Find(path);
        const engine::Vector3 at = chest ? chest->GetTransform().Position() : engine::Vector3{0.0f};
        return engine::Vector3{at.x - ChestSideDistance, 0.0f, at.z};
    };
}

AutoplaySteps::PointSource At(engine::Vector3 point)
{
    return [point] { return point; };
}

bool GatesOpen(AutoplayInput& input)
{
    const Environment::Raid::RaidGates* gates = input.FindComponent<Environment::Raid::RaidGates>(Gates);
    return gates && gates->Door() && gates->Door()->Opened();
}

bool ChestOpened(AutoplayInput& input, const char* path)
{
    const Environment::Chests::Chest* chest = input.FindComponent<Environment::Chests::Chest>(path);
    return chest && chest->IsOpened();
}

bool FightStarted(AutoplayInput& input)
{
    const Environment::Raid::BossFight* fight = input.FindComponent<Environment::Raid::BossFight>(BossFightObject);
    return fight && fight->FightStarted();
}

UI::RaidFinalUI* Screen(AutoplayInput& input)
{
    return input.FindComponent<UI::RaidFinalUI>(RewardScreen);
}

// The reward screen shows with its claim button.
bool ClaimOffered(AutoplayInput& input)
{
    const UI::RaidFinalUI* screen = Screen(input);
    return screen && screen->IsShown() && screen->ClaimButtonShown();
}

std::vector<AutoplayStep> ToTheRewardScreen(AutoplayInput& input)
{
    return {
        // The raid scene loads once the hero's raid has reached its target (15 s from the city).
        AutoplaySteps::WaitForScene(input, RaidAutoplays::SceneName, 40.0f),
        AutoplaySteps::Fight(input, "fight-the-guards", AutoplaySteps::FirstAlive(input, {Guards[0], Guards[1]}), 60.0f,
                             [&input] { return GuardsDead(input); }),
        AutoplaySteps::WaitUntil(
            "gates-open", [&input] { return GatesOpen(input); }, 5.0f),
        AutoplaySteps::WalkTo(input, "through-the-gates", At(BeyondTheGates), 15.0f),
        // None on the first play; on a replay they would keep the camp's chest from opening.
        AutoplaySteps::Fight(
            input, "fight-the-extra-enemies", [&input] { return LivingExtraEnemy(input); }, 90.0f,
            [&input] { return LivingExtraEnemy(input) == nullptr; }),
        AutoplaySteps::WalkTo(input, "open-the-camp-chest", AutoplaySteps::PositionOf(input, CampChest), 15.0f,
                              [&input] { return ChestOpened(input, CampChest); }),
        AutoplaySteps::WalkTo(input, "into-the-arena", At(IntoTheArena), 20.0f,
                              [&input] { return FightStarted(input); }),
        AutoplaySteps::Fight(input, "fight-the-boss", AutoplaySteps::FirstAlive(input, {Boss}), 90.0f,
                             [&input] { return FightStarted(input) && !AutoplaySteps::Alive(input, Boss); }),
        AutoplaySteps::WalkTo(input, "round-the-fallen-boss", BesideTheFallenBoss(input, 0.0f), 15.0f),
        AutoplaySteps::WalkTo(input, "past-the-fallen-boss", BesideTheFallenBoss(input, 2.5f), 10.0f),
        AutoplaySteps::WalkTo(input, "open-the-reward-chest", BesideTheChest(input, RewardChest), 20.0f,
                              [&input] { return ChestOpened(input, RewardChest); }),
        AutoplaySteps::WaitUntil(
            "reward-screen", [&input] { return ClaimOffered(input); }, 10.0f),
    };
}

std::vector<AutoplayStep> Chest(AutoplayInput& input)
{
    std::vector<AutoplayStep> steps = ToTheRewardScreen(input);
    // The lid and the screen settle before the picture is taken.
    steps.push_back(AutoplaySteps::WaitFor("look-at-the-reward", 0.5f));
    return steps;
}
} // namespace

std::vector<AutoplayStep> RaidAutoplays::RaidRoad(AutoplayInput& input)
{
    std::vector<AutoplayStep> steps = ToTheRewardScreen(input);
    steps.push_back(AutoplaySteps::Press(
        input, "claim", ClaimButton,
        [&input]
        {
            const UI::RaidFinalUI* screen = Screen(input);
            return screen && !screen->IsShown();
        },
        5.0f));
    steps.push_back(AutoplaySteps::WaitForScene(input, RaidAutoplays::ReturnSceneName, 15.0f));
    return steps;
}

void RaidAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("raid-road", RaidRoad);
    registry.Add("raid-chest", Chest);
}

} // namespace Quorvane::Tools::Autoplay
