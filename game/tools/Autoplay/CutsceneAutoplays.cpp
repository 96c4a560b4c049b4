#include "game/tools/Autoplay/CutsceneAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* Elder = "Elder";
constexpr const char* ElderGreeting = "ElderGreeting";
constexpr const char* MusingZone = "MusingZone/Trigger";
constexpr const char* WallTrigger = "WallTrigger";
constexpr const char* Wall = "Wall";
constexpr const char* CutsceneTrigger = "CutsceneTrigger";
constexpr const char* Villager = "Villager";
constexpr const char* VillagerMark = "VillagerMark";
constexpr const char* Lamp = "Lamp";
constexpr const char* LampLight = "Lamp/Light";
constexpr const char* Worker = "Worker";
constexpr const char* Cart = "Cart";
constexpr const char* Canvas = "MainCanvas";
// The wall stands 1 unit up and sinks 2.1. [Units: wu]
constexpr float WallSunkBelow = -1.0f;
// How close the villager must stand to his mark. [Units: wu]
constexpr float AtMark = 0.5f;

// The name of the dialog the character's bubble shows now; empty without one.
std::string_view ShownDialog(Characters::Character* character)
{
    UI::SpeechBubbles::DialogPlayer* speaker = character ? character->GetDialogPlayer() : nullptr;
    const UI::SpeechBubbles::SpeechBubble* bubble = speaker ? speaker->SpeechBubble() : nullptr;
    const Dialogs::DialogData* dialog = bubble ? bubble->CurrentDialog() : nullptr;
    return dialog ? std::string_view(dialog->Name()) : std::string_view{};
}

// The villager his provider made, as its child; null before.
Characters::Character* MadeVillager(AutoplayInput& input)
{
    const engine::GameObject* spot = input.Find(Villager);
    if (!spot)
        return nullptr;
    for (const engine::Transform* child : spot->GetTransform().Children())
        if (auto* character = child->GetGameObject().GetComponent<Characters::Character>())
            return character;
    return nullptr;
}

const Level::TimelineCutscenes::ITimelineCutscenesPlayer* CutscenePlayer()
{
    return Core::LevelServices::GetServiceOrDefault<Level::TimelineCutscenes::ITimelineCutscenesPlayer>();
}

bool PlayingCutscene()
{
    const auto* player = CutscenePlayer();
    return player && player->IsPlayingCutscene();
}

bool ArrowsShowing()
{
    const auto* arrows =
        Core::LevelServices::GetServiceOrDefault<Environment::PointingArrows::ArrowPathVisualization>();
    return arrows && arrows->IsShowingPath();
}

bool BarsShown(AutoplayInput& input)
{
    const auto* canvas = input.FindComponent<UI::MainCanvas>(Canvas);
    const UI::Cutscnes::CutsceneCanvasUI* bars = canvas ? canvas->CutsceneCanvasUI() : nullptr;
    if (!bars || bars->BorderDisplayers().empty())
        return false;
    for (const auto& border : bars->BorderDisplayers())
        if (!border || border->IsHidden())
            return false;
    return true;
}

AutoplayStep IntoTheCutscene(AutoplayInput& input)
{
    return AutoplaySteps::WalkTo(input, "into-the-cut-scene", AutoplaySteps::PositionOf(input, CutsceneTrigger), 20.0f,
                                 [] { return PlayingCutscene(); });
}

AutoplayStep VillagerSays(AutoplayInput& input, const char* name)
{
    return AutoplaySteps::WaitUntil(
        name, [&input] { return ShownDialog(MadeVillager(input)) == "VillagerTwoLines"; }, 3.0f);
}

std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    std::vector<AutoplayStep> steps;
    steps.push_back(AutoplaySteps::WaitForScene(input, CutsceneAutoplays::SceneName, 10.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-cart-with-its-worker",
        [&input]
        {
            const auto* cart = input.FindComponent<Environment::CarryableCart>(Cart);
            const auto* worker = input.FindComponent<Characters::Character>(Worker);
            return cart && worker && cart->IsFollowing() && cart->Owner() == worker;
        },
        2.0f));
    steps.push_back(AutoplaySteps::WalkTo(
        input, "greeted-by-the-elder", AutoplaySteps::PositionOf(input, ElderGreeting), 20.0f,
        [&input] { return ShownDialog(input.FindComponent<Characters::Character>(Elder)) == "ElderGreeting"; }));
    steps.push_back(AutoplaySteps::WalkTo(input, "musing-in-the-zone", AutoplaySteps::PositionOf(input, MusingZone),
                                          20.0f, [&input] { return ShownDialog(input.Hero()) == "ZoneLine"; }));
    steps.push_back(
        AutoplaySteps::WalkTo(input, "before-the-wall", AutoplaySteps::PositionOf(input, WallTrigger), 20.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-wall-sunk",
        [&input]
        {
            const engine::GameObject* wall = input.Find(Wall);
            return wall && wall->GetTransform().Position().y <= WallSunkBelow;
        },
        2.0f));
    steps.push_back(IntoTheCutscene(input));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-bars-up-the-arrows-popped", [&input] { return BarsShown(input) && !ArrowsShowing(); }, 1.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-villager-made", [&input] { return MadeVillager(input) != nullptr; }, 1.5f));
    steps.push_back(VillagerSays(input, "the-villager-speaks"));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-villager-at-his-mark",
        [&input]
        {
            const Characters::Character* villager = MadeVillager(input);
            const engine::GameObject* mark = input.Find(VillagerMark);
            if (!villager || !mark)
                return false;
            engine::Vector3 offset = villager->GetTransform().Position() - mark->GetTransform().Position();
            offset.y = 0.0f;
            return offset.x * offset.x + offset.z * offset.z <= AtMark * AtMark;
        },
        6.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-scene-given-back", [&input] { return !PlayingCutscene() && !BarsShown(input); }, 7.0f));
    steps.push_back(AutoplaySteps::WalkTo(input, "the-arrows-back", AutoplaySteps::PositionOf(input, Lamp), 10.0f,
                                          [] { return ArrowsShowing(); }));
    // Each change of the light's own flag is one blink.
    auto last = std::make_shared<int>(-1);
    auto changes = std::make_shared<int>(0);
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-lamp-blinks",
        [&input, last, changes]
        {
            const engine::GameObject* light = input.Find(LampLight);
            if (!light)
                return false;
            const int now = light->ActiveSelf() ? 1 : 0;
            if (*last >= 0 && now != *last)
                ++*changes;
            *last = now;
            return *changes >= 2;
        },
        3.5f));
    return steps;
}

std::vector<AutoplayStep> DialogRoad(AutoplayInput& input)
{
    std::vector<AutoplayStep> steps;
    steps.push_back(AutoplaySteps::WaitForScene(input, CutsceneAutoplays::SceneName, 10.0f));
    steps.push_back(IntoTheCutscene(input));
    steps.push_back(VillagerSays(input, "the-villager-speaks"));
    steps.push_back(AutoplaySteps::WaitFor("a-second-into-his-line", 1.0f));
    return steps;
}

} // namespace

void CutsceneAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("cutscene-road", Road);
    registry.Add("cutscene-dialog", DialogRoad);
}

} // namespace Quorvane::Tools::Autoplay
