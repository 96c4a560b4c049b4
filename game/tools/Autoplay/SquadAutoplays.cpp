/*
 * Registers one autoplay, a list of steps that takes the hero through hiring a soldier, leaving
 * and re-entering his zone, and picking an upgrade variant. Building the list only captures what
 * the steps need; their conditions look the canvas, windows and roster up again at each check, so
 * objects that come up later are still found. Order matters, since a button press relies on the
 * window or page that the step before it waited for. The lambdas keep the input by reference, so
 * it must outlive the steps.
 */
#include "game/tools/Autoplay/SquadAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"
#include "game/ui/Screens/SoldierUpgradeVariantDisplayUI.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"

#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The scene's objects by their paths of names.
constexpr const char* Candidate = "Candidate";
constexpr const char* Canvas = "MainCanvas";
constexpr const char* HireButton = "MainCanvas/FloatingWindows/Hire/Window/HireButton";
constexpr const char* AcceptButton = "MainCanvas/FloatingWindows/Stats/Window/AcceptButton";
constexpr const char* ChooseButton = "MainCanvas/SoldierUpgrade/Screen/Skills/Next";
constexpr const char* SecondCard = "MainCanvas/SoldierUpgrade/Screen/Variants/Cards/Card 1";
// The variant the road picks, and where the hero steps out of the soldier's zone between hire and upgrade.
constexpr const char* PickedVariant = "melee_2b";
// Both distances are measured from the candidate along negative z. The shorter one has to lie
// where the hire and stats windows show, since the walks to it wait for them.
constexpr float StepOutDistance = 4.0f; // [Units: wu]
constexpr float StepInDistance = 1.1f;  // [Units: wu]

UI::MainCanvas* MainCanvasOf(AutoplayInput& input)
{
    return input.FindComponent<UI::MainCanvas>(Canvas);
}

// The chain stops at the first null, so a canvas or window that isn't there yet reads as not shown
// and the step goes on waiting.
bool HireWindowShown(AutoplayInput& input)
{
    const UI::MainCanvas* canvas = MainCanvasOf(input);
    const UI::FloatingWindows::FloatingWindowsCanvas* windows = canvas ? canvas->FloatingWindows() : nullptr;
    const UI::FloatingWindows::HireWarriorDisplay* hire = windows ? windows->HireDisplay() : nullptr;
    return hire && hire->IsShown();
}

bool StatsWindowShown(AutoplayInput& input)
{
    const UI::MainCanvas* canvas = MainCanvasOf(input);
    const UI::FloatingWindows::FloatingWindowsCanvas* windows = canvas ? canvas->FloatingWindows() : nullptr;
    const UI::FloatingWindows::WarriorStatsDisplay* stats = windows ? windows->WarriorStatsDisplayWindow() : nullptr;
    return stats && stats->IsShown();
}

UI::SoldierUpgradeSelectionUI* UpgradeScreen(AutoplayInput& input)
{
    const UI::MainCanvas* canvas = MainCanvasOf(input);
    return canvas ? canvas->SoldierUpgradeUI() : nullptr;
}

// The roster's first soldier is hired and the hire's cut-scene has given the hero his input back.
bool HireDone()
{
    const auto* roster = Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
    const auto* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
    // The emptiness check guards front(). The level must be exactly 1, so a soldier already raised
    // higher doesn't count as a fresh hire.
    return roster && input && !roster->AllSquadMembers().empty() && roster->AllSquadMembers().front()->Level() == 1 &&
           input->InputIsEnabled();
}

bool PickedTheVariant(AutoplayInput& input)
{
    const UI::SoldierUpgradeSelectionUI* screen = UpgradeScreen(input);
    // A negative index means no card is picked; it is turned away before the cast to an unsigned
    // index.
    if (!screen || screen->SelectedVariant() < 0)
        return false;
    const auto& cards = screen->SpawnedDisplays();
    const auto index = static_cast<std::size_t>(screen->SelectedVariant());
    // The picked card is judged by its variant's name and not by its place. If the second card
    // carried another variant, the step would fail instead of going on with the wrong one.
    return index < cards.size() && cards[index] && cards[index]->Variant() &&
           cards[index]->Variant()->UniqueName() == PickedVariant;
}

// The returned source works the point out when it is called, from where the candidate is then.
// With him at (2, 0, 5), a distance of 1.1 gives (2, 0, 3.9) and 4 gives (2, 0, 1).
AutoplaySteps::PointSource BesideCandidate(AutoplayInput& input, float distance)
{
    return [&input, distance]
    {
        const engine::GameObject* found = input.Find(Candidate);
        // Without a candidate the point is measured from the origin, so the source still gives a
        // position.
        const engine::Vector3 spot = found ? found->GetTransform().Position() : engine::Vector3{0.0f};
        return spot + engine::Vector3{0.0f, 0.0f, -distance};
    };
}

std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    // The hero walks to the same near point twice: the first visit ends on the hire window, the
    // second, after stepping out, on the stats window.
    return {
        AutoplaySteps::WaitForScene(input, SquadAutoplays::SceneName, 10.0f),
        AutoplaySteps::WalkTo(input, "walk-to-the-candidate", BesideCandidate(input, StepInDistance), 20.0f,
                              [&input] { return HireWindowShown(input); }),
        AutoplaySteps::Press(
            input, "hire", HireButton, [] { return HireDone(); }, 10.0f),
        AutoplaySteps::WalkTo(input, "step-out", BesideCandidate(input, StepOutDistance), 10.0f),
        AutoplaySteps::WalkTo(input, "step-back-in", BesideCandidate(input, StepInDistance), 10.0f,
                              [&input] { return StatsWindowShown(input); }),
        AutoplaySteps::Press(
            input, "upgrade", AcceptButton,
            [&input]
            {
                const UI::SoldierUpgradeSelectionUI* screen = UpgradeScreen(input);
                return screen && screen->IsOpened();
            },
            5.0f),
        AutoplaySteps::Press(
            input, "show-the-variants", ChooseButton,
            [&input]
            {
                // The screen is already open from the step before, so only the variants page
                // proves that this press worked.
                const UI::SoldierUpgradeSelectionUI* screen = UpgradeScreen(input);
                return screen && screen->VariantsPageShown();
            },
            5.0f),
        AutoplaySteps::Press(
            input, "pick-melee-2b", SecondCard, [&input] { return PickedTheVariant(input); }, 5.0f),
        // The preview's pose settles before the picture is taken.
        AutoplaySteps::WaitFor("look-at-the-preview", 0.5f),
    };
}
} // namespace

void SquadAutoplays::AddTo(AutoplayRegistry& registry)
{
    // Road is handed over uncalled, so registering builds no steps and touches no scene.
    registry.Add("squad-road", Road);
}

} // namespace Quorvane::Tools::Autoplay
