#include "game/tools/Autoplay/CutsceneAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/PointingArrow.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Environment/CarryableCart.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/ICutsceneEndsRecorder.h"
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

#include <cmath>
#include <memory>
#include <string>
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
constexpr const char* LampLight = "Lamp/Light";
constexpr const char* Worker = "Worker";
constexpr const char* Cart = "Cart";
constexpr const char* Canvas = "MainCanvas";
// The wall stands 1 unit up and sinks 2.1. [Units: wu]
constexpr float WallSunkBelow = -1.0f;
// How close the villager must stand to his mark. [Units: wu]
constexpr float AtMark = 0.5f;
constexpr const char* HeroStart = "SpawnPoints/Default";
constexpr const char* CartWheel = "Cart/WheelLeft";
// The zone speaks again this long after it spoke while the hero stays in it, and the cut-scene lasts this long,
// each give or take a few frames. [Units: s]
constexpr float ZoneRepeat = 10.0f;
constexpr float CutsceneLength = 6.0f;
constexpr float TimingSlack = 0.25f;
// An end of the arrows' route must move this far before they are laid again; a frame's walk of slack. [Units: wu]
constexpr float ArrowsRepath = 0.5f;
constexpr float ArrowsRepathSlack = 0.1f;
// A frame's movement of the worker and a spin of his cart's wheel worth counting. [Units: wu]
constexpr float WorkerStep = 0.005f;
constexpr float WheelSpin = 0.001f;
// Frames of rolling needed each way.
constexpr int RollingFrames = 10;
// How far from the trigger's centre the hero may end the cut-scene (the trigger is 2 units deep). [Units: wu]
constexpr float AtTrigger = 1.5f;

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

Level::TimelineCutscenes::ITimelineCutscenesPlayer* CutscenePlayer()
{
    return Core::LevelServices::GetServiceOrDefault<Level::TimelineCutscenes::ITimelineCutscenesPlayer>();
}

bool PlayingCutscene()
{
    const auto* player = CutscenePlayer();
    return player && player->IsPlayingCutscene();
}

const Environment::PointingArrows::ArrowPathVisualization* Arrows()
{
    return Core::LevelServices::GetServiceOrDefault<Environment::PointingArrows::ArrowPathVisualization>();
}

bool ArrowsShowing()
{
    const auto* arrows = Arrows();
    return arrows && arrows->IsShowingPath();
}

// Whether an arrow lies on the ground that is not on its way out.
bool ArrowsLaid()
{
    const auto* arrows = Arrows();
    if (!arrows)
        return false;
    for (const auto& arrow : arrows->SpawnedArrows())
        if (arrow && !arrow->IsPoping())
            return true;
    return false;
}

float Now()
{
    return engine::Time::TimeSinceStart();
}

// A check that went wrong keeps its step from being done, so that the road stops at that step's time-out; the
// log says what was wrong, once.
void Fail(bool& failed, const std::string& step, const std::string& why)
{
    if (failed)
        return;
    failed = true;
    engine::Log::Warning("Autoplay 'cutscene-road': step '" + step + "': " + why);
}

// Done once the condition has held for that long; a break fails the step.
AutoplayStep HoldsFor(std::string name, std::function<bool()> holds, float seconds, std::string why)
{
    auto held = std::make_shared<float>(0.0f);
    auto failed = std::make_shared<bool>(false);
    AutoplayStep step;
    step.Name = name;
    step.TimeOut = seconds + 1.0f;
    step.Done = [=]
    {
        if (!holds())
            Fail(*failed, name, why);
        return !*failed && *held >= seconds;
    };
    step.Act = [held] { *held += engine::Time::DeltaTime(); };
    return step;
}

const engine::GameObject* Hero(AutoplayInput& input)
{
    const Characters::Player* hero = input.Hero();
    return hero ? &hero->GetGameObject() : nullptr;
}

const Characters::IPlayerInput* PlayerInput()
{
    return Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
}

// Whether every gameplay canvas of the main canvas is on (or, with `enabled` false, off); false without any.
bool GameplayCanvasesAre(AutoplayInput& input, bool enabled)
{
    const auto* canvas = input.FindComponent<UI::MainCanvas>(Canvas);
    if (!canvas || canvas->GameplayCanvases().empty())
        return false;
    for (const auto& gameplay : canvas->GameplayCanvases())
        if (!gameplay || gameplay->Enabled() != enabled)
            return false;
    return true;
}

// The input blocked, the joystick and the gameplay canvases hidden (or, with `held` false, all given back).
bool SceneHeld(AutoplayInput& input, bool held)
{
    const auto* playerInput = PlayerInput();
    return playerInput && playerInput->InputIsEnabled() != held && playerInput->JoystickIsVisible() != held &&
           GameplayCanvasesAre(input, !held);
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

// The line of the dialog the character's bubble shows now, by its index; -1 without one.
int ShownLine(Characters::Character* character)
{
    UI::SpeechBubbles::DialogPlayer* speaker = character ? character->GetDialogPlayer() : nullptr;
    const UI::SpeechBubbles::SpeechBubble* bubble = speaker ? speaker->SpeechBubble() : nullptr;
    const Dialogs::DialogData* dialog = bubble ? bubble->CurrentDialog() : nullptr;
    const engine::Text* label = bubble ? bubble->GetComponentInChildren<engine::Text>() : nullptr;
    if (!dialog || !label)
        return -1;
    const auto& messages = dialog->Messages();
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (messages[i] == label->GetText())
            return static_cast<int>(i);
    return -1;
}

// The villager's bubble shows his first line, then his second, nothing else between.
AutoplayStep VillagerSaysBothLines(AutoplayInput& input)
{
    static constexpr const char* Name = "the-villager-says-both-lines";
    auto lines = std::make_shared<std::vector<int>>();
    auto failed = std::make_shared<bool>(false);
    return AutoplaySteps::WaitUntil(
        Name,
        [&input, lines, failed]
        {
            const int line = ShownLine(MadeVillager(input));
            if (line >= 0 && (lines->empty() || lines->back() != line))
            {
                lines->push_back(line);
                if (line != static_cast<int>(lines->size()) - 1)
                    Fail(*failed, Name,
                         "line " + std::to_string(line) + " came as his line number " + std::to_string(lines->size()));
            }
            return !*failed && lines->size() == 2;
        },
        6.0f);
}

// The cart's wheel rolls the way the worker walks: its top turns toward +z (the spin about the world's x axis is
// positive) while he walks up the yard, toward -z once he walks back, turning with the cart behind him.
AutoplayStep WheelsTurnWithTheWorker(AutoplayInput& input)
{
    struct Rolling
    {
        bool primed = false;
        engine::Vector3 wheelUp{0.0f};
        engine::Vector3 workerAt{0.0f};
        int forward = 0;
        int backward = 0;
        int against = 0;
    };
    auto rolling = std::make_shared<Rolling>();
    return AutoplaySteps::WaitUntil(
        "the-wheels-turn-with-the-worker",
        [&input, rolling]
        {
            const engine::GameObject* wheel = input.Find(CartWheel);
            const auto* worker = input.FindComponent<Characters::Character>(Worker);
            if (!wheel || !worker)
                return false;
            const engine::Vector3 up = wheel->GetTransform().Up();
            const engine::Vector3 at = worker->GetTransform().Position();
            if (rolling->primed)
            {
                const float walked = at.z - rolling->workerAt.z;
                const float spin = engine::Vec::Cross(rolling->wheelUp, up).x;
                if (std::abs(walked) > WorkerStep && std::abs(spin) > WheelSpin)
                {
                    if ((walked > 0.0f) != (spin > 0.0f))
                        ++rolling->against;
                    else if (walked > 0.0f)
                        ++rolling->forward;
                    else
                        ++rolling->backward;
                }
            }
            rolling->primed = true;
            rolling->wheelUp = up;
            rolling->workerAt = at;
            // A few frames of the cart swinging round behind him as he turns may roll against him.
            return rolling->forward >= RollingFrames && rolling->backward >= RollingFrames &&
                   4 * rolling->against <= rolling->forward + rolling->backward;
        },
        40.0f);
}

// What the road saw of the cut-scene's start and end.
struct CutsceneWatch
{
    float started = -1.0f;
    float ended = -1.0f;
    int endsHeard = 0;
    // The trigger's callback runs counted as CutsceneEnded was raised.
    int callbacksAtEnd = -1;
    bool givenBackAtEnd = false;
    // Where the arrows' route began when it was last worked out, as the cut-scene ended.
    engine::Vector3 routeOrigin{0.0f};
    bool hasRoute = false;
    // Where the hero stood as it ended: still at the trigger, his last steering gone with the blocked input.
    engine::Vector3 heroAtEnd{0.0f};
    engine::EventToken token;
};

int CallbacksReceived(AutoplayInput& input)
{
    const auto* recorder = input.FindComponent<ICutsceneEndsRecorder>(CutsceneTrigger);
    return recorder ? recorder->CutsceneEndsReceived() : -1;
}

void WatchCutsceneEnd(AutoplayInput& input, const std::shared_ptr<CutsceneWatch>& watch)
{
    Level::TimelineCutscenes::ITimelineCutscenesPlayer* player = CutscenePlayer();
    if (!player)
        return;
    watch->token = player->CutsceneEnded().Subscribe(
        [&input, watch](Level::TimelineCutscenes::ITimelineCutscenesPlayer& source,
                        const Level::Cutscenes::TimelineCutscene&)
        {
            watch->ended = Now();
            ++watch->endsHeard;
            watch->callbacksAtEnd = CallbacksReceived(input);
            watch->givenBackAtEnd = !source.IsPlayingCutscene() && SceneHeld(input, false);
            if (const engine::GameObject* hero = Hero(input))
                watch->heroAtEnd = hero->GetTransform().Position();
            if (const auto* arrows = Arrows(); arrows && arrows->Route().PointsCount() > 0)
            {
                watch->routeOrigin = arrows->Route()[arrows->Route().PointsCount() - 1];
                watch->hasRoute = true;
            }
            // Once: the road ends before the scene does.
            source.CutsceneEnded().Unsubscribe(watch->token);
        });
}

float FlatDistance(engine::Vector3 a, const engine::Vector3& b)
{
    a.y = b.y;
    return engine::Vec::Distance(a, b);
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
    steps.push_back(WheelsTurnWithTheWorker(input));
    const auto elderSilent = [&input]
    { return ShownDialog(input.FindComponent<Characters::Character>(Elder)).empty(); };
    steps.push_back(AutoplaySteps::WalkTo(
        input, "greeted-by-the-elder", AutoplaySteps::PositionOf(input, ElderGreeting), 20.0f,
        [&input] { return ShownDialog(input.FindComponent<Characters::Character>(Elder)) == "ElderGreeting"; }));
    // He greets once: walked out and past him again, the hero gets no second bubble.
    steps.push_back(AutoplaySteps::WaitUntil("the-elder-falls-silent", elderSilent, 8.0f));
    steps.push_back(
        AutoplaySteps::WalkTo(input, "away-from-the-elder", AutoplaySteps::PositionOf(input, HeroStart), 20.0f));
    steps.push_back(
        AutoplaySteps::WalkTo(input, "past-the-elder-again", AutoplaySteps::PositionOf(input, ElderGreeting), 20.0f));
    steps.push_back(HoldsFor("no-second-greeting", elderSilent, 4.0f, "the elder greeted the hero a second time"));
    // The zone's line over the hero at his entry, and again 10 s later while he stays.
    auto zoneSpoke = std::make_shared<float>(-1.0f);
    steps.push_back(AutoplaySteps::WalkTo(input, "musing-in-the-zone", AutoplaySteps::PositionOf(input, MusingZone),
                                          20.0f,
                                          [&input, zoneSpoke]
                                          {
                                              if (ShownDialog(input.Hero()) != "ZoneLine")
                                                  return false;
                                              *zoneSpoke = Now();
                                              return true;
                                          }));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-zone-falls-silent", [&input] { return ShownDialog(input.Hero()).empty(); }, 8.0f));
    auto zoneFailed = std::make_shared<bool>(false);
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-zone-speaks-again",
        [&input, zoneSpoke, zoneFailed]
        {
            if (ShownDialog(input.Hero()) != "ZoneLine")
                return false;
            const float after = Now() - *zoneSpoke;
            if (std::abs(after - ZoneRepeat) > TimingSlack)
                Fail(*zoneFailed, "the-zone-speaks-again",
                     "the zone spoke again " + std::to_string(after) + " s later");
            return !*zoneFailed;
        },
        ZoneRepeat));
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
    auto watch = std::make_shared<CutsceneWatch>();
    AutoplayStep intoTheCutscene = IntoTheCutscene(input);
    intoTheCutscene.Begin = [&input, watch] { WatchCutsceneEnd(input, watch); };
    intoTheCutscene.Done = [watch, playing = std::move(intoTheCutscene.Done)]
    {
        if (!playing())
            return false;
        watch->started = Now();
        return true;
    };
    steps.push_back(std::move(intoTheCutscene));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-bars-up-the-arrows-popped", [&input] { return BarsShown(input) && !ArrowsShowing(); }, 1.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-input-blocked-the-canvases-hidden", [&input] { return SceneHeld(input, true); }, 1.0f));
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-villager-made", [&input] { return MadeVillager(input) != nullptr; }, 1.5f));
    steps.push_back(VillagerSays(input, "the-villager-speaks"));
    steps.push_back(VillagerSaysBothLines(input));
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
    // At its end the scene is given back, CutsceneEnded is raised, and only then the trigger's callback runs.
    auto endFailed = std::make_shared<bool>(false);
    steps.push_back(AutoplaySteps::WaitUntil(
        "the-end-heard-before-the-callback",
        [&input, watch, endFailed]
        {
            static constexpr const char* Name = "the-end-heard-before-the-callback";
            if (watch->endsHeard == 0)
                return false;
            const float length = watch->ended - watch->started;
            if (std::abs(length - CutsceneLength) > TimingSlack)
                Fail(*endFailed, Name, "the cut-scene ended after " + std::to_string(length) + " s");
            if (!watch->givenBackAtEnd)
                Fail(*endFailed, Name, "CutsceneEnded came before the input and the canvases were given back");
            if (watch->callbacksAtEnd != 0)
                Fail(*endFailed, Name,
                     "the callback had run " + std::to_string(watch->callbacksAtEnd) + " times as CutsceneEnded came");
            if (CallbacksReceived(input) != 1 || watch->endsHeard != 1)
                Fail(*endFailed, Name,
                     "the end came " + std::to_string(watch->endsHeard) + " times, the callback " +
                         std::to_string(CallbacksReceived(input)));
            const float fromTrigger =
                FlatDistance(watch->heroAtEnd, AutoplaySteps::PositionOf(input, CutsceneTrigger)());
            if (fromTrigger > AtTrigger)
                Fail(*endFailed, Name,
                     "the hero ended the cut-scene " + std::to_string(fromTrigger) + " units from its trigger");
            if (!SceneHeld(input, false))
                Fail(*endFailed, Name, "the input or the canvases are not given back");
            return !*endFailed;
        },
        1.0f));
    // The arrows show again at the end but lie down only once the hero stands 0.5 units from where their route was
    // last worked out, before the cut-scene: at once when he had gone that far while they were hidden.
    auto arrowsFailed = std::make_shared<bool>(false);
    steps.push_back(AutoplaySteps::WalkTo(
        input, "the-arrows-back", AutoplaySteps::PositionOf(input, WallTrigger), 10.0f,
        [&input, watch, arrowsFailed]
        {
            const engine::GameObject* hero = Hero(input);
            if (!hero || !watch->hasRoute || !ArrowsShowing() || !ArrowsLaid())
                return false;
            const float walked = FlatDistance(hero->GetTransform().Position(), watch->routeOrigin);
            if (walked < ArrowsRepath - ArrowsRepathSlack)
                Fail(*arrowsFailed, "the-arrows-back",
                     "the arrows lay down " + std::to_string(walked) + " units from the route's start");
            return !*arrowsFailed;
        }));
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
