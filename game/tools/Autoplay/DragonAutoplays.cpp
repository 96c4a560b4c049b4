/*
 * Builds scripted plays over the dragon egg as lists of steps: looking at the half-grown egg,
 * hatching it into a red dragon, and a pair of steps that measures the egg's growing cut-scene.
 * The small queries at the top look up the egg, the opener and the dragon afresh on each call, so
 * a step's condition reads the scene as it stands and gives false while something is missing. The
 * steps of a road lean on their order, each starting from the state the one before it waited for.
 * Only the cut-scene pair keeps state of its own, in a watch that both steps hold.
 */
#include "game/tools/Autoplay/DragonAutoplays.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "game/characters/Characters/CharacterOpener.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
using Environment::MainCity::DragonEgg;
using Environment::MainCity::DragonEggGrowAnimation;
using Environment::MainCity::DragonEggOpener;

// The button paths below begin with this same name, so a change here has to be made in them too.
constexpr const char* Canvas = "MainCanvas";
constexpr const char* GrowDragonButton = "MainCanvas/FloatingWindows/SimpleButton";
constexpr const char* ApplyButton = "MainCanvas/JobSelection/Apply";
// The looks' cards in their order: green, red, black.
constexpr const char* RedLookCard = "MainCanvas/JobSelection/Cards/Card 1";
// The opener that makes the chosen look's dragon.
constexpr const char* DragonOpener = "EggHatching/VisualSelection";
// Where the hero walks once the dragon is his, so that it has to follow him. [Units: wu from the hatching point]
constexpr engine::Vector3 WalkOffFromThePoint{-4.0f, 0.0f, 3.0f};
// How near the dragon keeps to the hero once he stands. [Units: wu]
constexpr float DragonFollowsWithin = 4.0f;
// The egg's model under the egg, the transform it grows.
constexpr const char* EggModel = "Model";
// Where the hero stands to look at the egg, beside it on the city's side. [Units: wu from its widget]
constexpr engine::Vector3 InFrontOfTheEgg{-2.5f, 0.0f, 0.0f};
// How far off the egg's cut-scene may end from its length, a frame's steps either way. [Units: s]
constexpr float CutsceneSlack = 0.1f;

DragonEgg* Egg(AutoplayInput& input)
{
    return input.FindInScene<DragonEgg>(true);
}

// False also when no input service is registered, so a wait for the hero to be free passes in that
// case as well.
bool InputHeld()
{
    const auto* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
    return input && !input->InputIsEnabled();
}

// The egg has grown to the progress: its share of steps, the widget's grow bar and the model's scale.
bool EggGrownTo(AutoplayInput& input, float progress)
{
    // Compared within 0.001, as the progress is a float: for 0.5, a value of 0.4995 passes and
    // 0.498 does not.
    const DragonEgg* egg = Egg(input);
    if (!egg || std::abs(egg->NormalizedEggProgress() - progress) > 0.001f)
        return false;
    const auto& bar = egg->EggUI().GrowProgressBar();
    const engine::Transform* model = egg->GetTransform().Find(EggModel);
    const DragonEggGrowAnimation* grow = egg->EggVisual().GrowAnimation();
    // The bar must be at rest as well as at the right fill, since a moving bar could be passing
    // through the value on its way elsewhere.
    if (bar.IsAnimating() || std::abs(bar.Fill() - progress) > 0.001f || !model || !grow)
        return false;
    // The differences on the three axes are added up, so they share the one tolerance: 0.0004 on
    // each axis makes 0.0012 and fails.
    const engine::Vector3 offset = model->LocalScale() - grow->ScaleOf(progress);
    return std::abs(offset.x) + std::abs(offset.y) + std::abs(offset.z) < 0.001f;
}

// The text is compared too, so the same button shown with another message does not count.
bool GrowDragonShown(AutoplayInput& input)
{
    const auto* canvas = input.FindComponent<UI::MainCanvas>(Canvas);
    const auto* windows = canvas ? canvas->FloatingWindows() : nullptr;
    return windows && windows->SimpleButtonShown() && windows->SimpleButtonMessage() == DragonEggOpener::BUTTON_MESSAGE;
}

// Falls back to the world's origin when there is no opener, so a walk built on it still gets a
// target; the walk into the point ends on the button being shown, not on this position.
engine::Vector3 HatchingPoint(AutoplayInput& input)
{
    const DragonEggOpener* opener = input.FindInScene<DragonEggOpener>(true);
    return opener ? opener->GetTransform().Position() : engine::Vector3{0.0f};
}

// The dragon the look choice made; null before.
const Characters::Character* NewDragon(AutoplayInput& input)
{
    const auto* opener = input.FindComponent<Characters::CharacterOpener>(DragonOpener);
    return opener ? opener->Character() : nullptr;
}

// The raised flag and the look come from the project-wide dragon, while the last check wants the
// character itself in the scene; the steps after "apply" need that character to follow the hero.
bool RedDragonRaised(AutoplayInput& input)
{
    const auto* dragon = Core::ProjectServices::GetService<Dragon::GlobalPlayerDragon>();
    return dragon && dragon->EggRaised() &&
           dragon->DragonVisual() == static_cast<int>(Characters::Visual::DragonVisualType::Red) && NewDragon(input);
}

// Height is left out, so uneven ground does not count as distance. A dragon 3 off on x and 2 on z
// is about 3.6 away and passes; 3 and 3 is about 4.2 and fails.
bool DragonByTheHero(AutoplayInput& input)
{
    const Characters::Character* dragon = NewDragon(input);
    const Characters::Player* hero = input.Hero();
    if (!dragon || !hero)
        return false;
    const engine::Vector3 offset = dragon->GetTransform().Position() - hero->GetTransform().Position();
    return std::sqrt(offset.x * offset.x + offset.z * offset.z) <= DragonFollowsWithin;
}

// What a road notes of the egg's cut-scene: when it took the hero's input and when the egg said it ended.
struct EggCutsceneWatch
{
    // Negative means not noted yet, for both times.
    float beganAt = -1.0f;
    float endedAt = -1.0f;
    engine::Ref<Environment::MainCity::DragonEggVisual> visual;
    engine::EventToken token;

    // May be called over and over: it does nothing until the egg exists, and once the visual is
    // held it does not subscribe again.
    void Listen(AutoplayInput& input)
    {
        DragonEgg* egg = Egg(input);
        if (visual || !egg)
            return;
        visual.Reset(&egg->EggVisual());
        // The handler keeps a bare pointer to this watch, so the watch must stay at its address
        // until Stop has unsubscribed it; a copy would not receive the end time.
        token = visual->CutSceneEnded.Subscribe([this] { endedAt = engine::Time::TimeSinceStart(); });
    }
    bool Playing() const { return visual && visual->IsPlayingCutScene(); }
    // Dropping the visual makes a second call harmless. The noted times are kept.
    void Stop()
    {
        if (visual)
            visual->CutSceneEnded.Unsubscribe(token);
        visual.Reset();
    }
};

std::vector<AutoplayStep> View(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, DragonAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil(
            "the-egg-half-grown", [&input] { return EggGrownTo(input, 0.5f); }, 1.0f),
        AutoplaySteps::WalkTo(
            input, "walk-up-to-the-egg",
            [&input]
            {
                const DragonEgg* egg = Egg(input);
                return egg ? egg->EggUI().GetTransform().Position() + InFrontOfTheEgg : engine::Vector3{0.0f};
            },
            20.0f,
            [&input]
            {
                // Arrival needs the label as well as the distance, so the walk also proves that
                // the widget answers to the hero being near.
                const DragonEgg* egg = Egg(input);
                return egg && egg->EggUI().LabelShown() &&
                       input.HeroDistanceTo(egg->EggUI().GetTransform().Position() + InFrontOfTheEgg) <=
                           AutoplaySteps::ArrivalRadius;
            }),
        // The widget's bars settle before the picture.
        AutoplaySteps::WaitFor("look-at-the-egg", 1.0f),
    };
}

// Picking the look uses the press itself as the wait's condition, so it is tried until the card
// takes it; the other presses name the state that must follow them.
std::vector<AutoplayStep> Hatch(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, DragonAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil(
            "the-timer-runs",
            [&input]
            {
                const DragonEgg* egg = Egg(input);
                return egg && egg->EggTimer().IsRunning();
            },
            1.0f),
        // As the developers' cheat menu does it: the scene's egg, its timer completed unless it has finished.
        AutoplayStep{"complete-the-timer",
                     1.0f,
                     {},
                     [&input]
                     {
                         DragonEgg* egg = Egg(input);
                         if (egg && !egg->EggTimer().IsTimerFinished())
                             egg->EggTimer().CompleteTimer();
                     },
                     [&input]
                     {
                         // Waits for the opener too, because the next step walks into its point
                         // and expects the button there.
                         const DragonEgg* egg = Egg(input);
                         const DragonEggOpener* opener = input.FindInScene<DragonEggOpener>(true);
                         return egg && egg->EggTimer().IsTimerFinished() && opener && opener->IsOpen();
                     },
                     {}},
        AutoplaySteps::WalkTo(
            input, "into-the-hatching-point", [&input] { return HatchingPoint(input); }, 20.0f,
            [&input] { return GrowDragonShown(input); }),
        AutoplaySteps::Press(
            input, "grow-dragon", GrowDragonButton, [&input] { return AutoplaySteps::JobSelectionOpen(input, Canvas); },
            5.0f),
        AutoplaySteps::WaitFor("show-the-looks", 0.5f),
        AutoplaySteps::WaitUntil(
            "pick-the-red-look", [&input] { return input.Press(RedLookCard); }, 5.0f),
        AutoplaySteps::WaitFor("preview-the-red-look", 0.5f),
        AutoplaySteps::Press(
            input, "apply", ApplyButton, [&input] { return RedDragonRaised(input); }, 5.0f),
        // The egg's cut-scene and the camera's three looks at the dragon are over.
        AutoplaySteps::WaitUntil(
            "the-hero-is-free", [] { return !InputHeld(); }, 8.0f),
        AutoplaySteps::WalkTo(
            input, "walk-off-with-the-dragon", [&input] { return HatchingPoint(input) + WalkOffFromThePoint; }, 20.0f),
        AutoplaySteps::WaitUntil(
            "the-dragon-follows", [&input] { return DragonByTheHero(input); }, 6.0f),
    };
}

} // namespace

// Gives back two steps to be placed in a road in this order: the second cannot pass until the
// first has noted the beginning.
DragonAutoplays::EggGrowth DragonAutoplays::MeetTheEggGrowing(AutoplayInput& input, const std::string& name,
                                                              float progress, bool seenFromItsStart)
{
    // Shared, because the steps' lambdas outlive this call and must read and write the same times.
    auto watch = std::make_shared<EggCutsceneWatch>();
    EggGrowth growth;
    growth.begins = AutoplaySteps::WaitUntil(
        name + "-starts",
        [&input, watch]
        {
            // Subscribes before looking whether the cut-scene plays, so that the listener is in
            // place when the end is announced.
            watch->Listen(input);
            if (!watch->Playing() || !InputHeld())
                return false;
            // This is the moment the step first saw the cut-scene with the input held, which may
            // be later than its real start.
            watch->beganAt = engine::Time::TimeSinceStart();
            return true;
        },
        1.0f);
    growth.ends = AutoplaySteps::WaitUntil(
        name + "-ends",
        [&input, watch, progress, seenFromItsStart]
        {
            if (watch->beganAt < 0.0f || watch->endedAt < 0.0f || watch->Playing() || InputHeld())
                return false;
            // Joined midway, only the upper bound can be checked. Were the length 3 s, a cut-scene
            // seen from its start would have to last 2.9 to 3.1 s, while one joined late could
            // show 1.2 s and pass.
            const float seen = watch->endedAt - watch->beganAt;
            const bool length = seenFromItsStart ? std::abs(seen - EggCutsceneLength) <= CutsceneSlack
                                                 : seen <= EggCutsceneLength + CutsceneSlack;
            // The bar may still be moving when the cut-scene is over; the condition then stays
            // false and is asked again within the step's time.
            return length && EggGrownTo(input, progress);
        },
        2.0f * EggCutsceneLength + 1.0f);
    // Releases the subscription as the step ends; the lambda's own share keeps the watch alive
    // until then.
    growth.ends.End = [watch] { watch->Stop(); };
    return growth;
}

// The functions themselves are handed over, not their steps, so a road's list is built only when
// it is called with an input.
void DragonAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("egg-view", View);
    registry.Add("egg-hatch", Hatch);
}

} // namespace Quorvane::Tools::Autoplay
