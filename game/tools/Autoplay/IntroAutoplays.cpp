#include "game/tools/Autoplay/IntroAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

#include <string_view>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* Opening = "Opening";
constexpr const char* SpawnPoint = "Opening/SpawnPoint";
constexpr const char* StartFight = "Opening/StartFight";
constexpr const char* Bandit = "Opening/Bandit";
constexpr const char* Cart = "Opening/Cart";
// The logs' step rides on the cart while the opening runs.
constexpr const char* TakeLogs = "Opening/Cart/Body/HoldPoint/TakeLogs";
constexpr const char* Canvas = "MainCanvas";
// The missions the panel shows along the opening.
constexpr std::string_view InspectMission = "level/missions/MainCityInspectTerritory";
constexpr std::string_view FightMission = "level/missions/MainCityFightBandit";
constexpr std::string_view LogsMission = "level/missions/MainCityTakeLogs";
// How far from the spawn point the knocked-out hero may lie. [Units: wu]
constexpr float LyingRadius = 0.3f;

const Level::Cutscenes::MainCityIntroCutScene* TheOpening(AutoplayInput& input)
{
    return input.FindComponent<Level::Cutscenes::MainCityIntroCutScene>(Opening);
}

AutoplaySteps::Condition MissionShown(AutoplayInput& input, std::string_view mission)
{
    return [&input, mission]
    {
        const auto* canvas = input.FindComponent<UI::MainCanvas>(Canvas);
        const UI::Missions::MissionDisplayUI* panel = canvas ? canvas->MissionsDisplay() : nullptr;
        const Progression::MissionData* shown = panel ? panel->CurrentMissionData() : nullptr;
        return shown && shown->Path() == mission;
    };
}

bool BanditDown(AutoplayInput& input)
{
    const auto* bandit = input.FindComponent<Characters::Character>(Bandit);
    return bandit && !bandit->Health().IsAlive();
}

bool IntroFinishedSaved()
{
    auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    return saves && saves->GlobalScope().GetBool(Level::Cutscenes::MainCityIntroCutScene::INTRO_FINISHED_KEY, false);
}

std::vector<AutoplayStep> MainCityOpeningRoad(AutoplayInput& input)
{
    std::vector<AutoplayStep> road = IntroAutoplays::MainCityOpening(input);
    // The logs' flight into the inventory ends before the game quits and saves.
    road.push_back(AutoplaySteps::WaitFor("let-the-logs-land", 1.0f));
    return road;
}
} // namespace

std::vector<AutoplayStep> IntroAutoplays::MainCityOpening(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, MainCitySceneName, 10.0f),
        AutoplaySteps::WaitUntil(
            "knocked-out-at-the-spawn-point",
            [&input]
            {
                const Level::Cutscenes::MainCityIntroCutScene* opening = TheOpening(input);
                const engine::GameObject* spawn = input.Find(SpawnPoint);
                return opening && spawn && opening->BlocksInput() &&
                       input.HeroDistanceTo(spawn->GetTransform().Position()) <= LyingRadius;
            },
            0.5f),
        // Knocked out 2 s, then 1 s getting up.
        AutoplaySteps::WaitUntil(
            "up",
            [&input]
            {
                const Level::Cutscenes::MainCityIntroCutScene* opening = TheOpening(input);
                return opening && !opening->BlocksInput();
            },
            4.0f),
        AutoplaySteps::WaitUntil("look-around-asked-for", MissionShown(input, InspectMission), 0.5f),
        AutoplaySteps::WalkTo(input, "into-the-fight-trigger", AutoplaySteps::PositionOf(input, StartFight), 20.0f,
                              MissionShown(input, FightMission)),
        AutoplaySteps::WalkTo(
            input, "beat-the-bandit",
            [&input]
            {
                const engine::GameObject* bandit = input.Find(Bandit);
                return bandit ? bandit->GetTransform().Position() : engine::Vector3{0.0f};
            },
            60.0f, [&input] { return BanditDown(input); }),
        AutoplaySteps::WaitUntil("the-logs-asked-for", MissionShown(input, LogsMission), 1.0f),
        AutoplaySteps::WalkTo(input, "take-the-logs", AutoplaySteps::PositionOf(input, Cart), 20.0f,
                              [&input]
                              {
                                  const auto* step = input.FindComponent<Level::Progression::ProgressTarget>(TakeLogs);
                                  return step && step->IsOpened() && IntroFinishedSaved();
                              }),
    };
}

void IntroAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("main-city-opening", MainCityOpeningRoad);
}

} // namespace Quorvane::Tools::Autoplay
