#include "game/tools/Autoplay/AutoplaySteps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"

#include <memory>
#include <utility>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// Between two presses of an element that has not done its part yet. [Units: s]
constexpr float PressRepeatTime = 1.0f;
} // namespace

AutoplayStep AutoplaySteps::WaitForScene(AutoplayInput& input, const std::string& sceneName, float timeOut)
{
    AutoplayStep step;
    step.Name = "start-" + sceneName;
    step.TimeOut = timeOut;
    step.Done = [&input, sceneName]
    {
        return engine::Engine::Current().Scenes().ActiveSceneName() == sceneName && input.Hero() != nullptr &&
               !input.ScreenCovered();
    };
    return step;
}

AutoplayStep AutoplaySteps::WaitUntil(std::string name, Condition done, float timeOut)
{
    AutoplayStep step;
    step.Name = std::move(name);
    step.TimeOut = timeOut;
    step.Done = std::move(done);
    return step;
}

AutoplayStep AutoplaySteps::WaitFor(std::string name, float seconds)
{
    auto passed = std::make_shared<float>(0.0f);
    AutoplayStep step;
    step.Name = std::move(name);
    // Twice the wait and a second more, as every step keeps twice its time: only a broken clock times it out.
    step.TimeOut = 2.0f * seconds + 1.0f;
    step.Begin = [passed] { *passed = 0.0f; };
    step.Act = [passed] { *passed += engine::Time::UnscaledDeltaTime(); };
    step.Done = [passed, seconds] { return *passed >= seconds; };
    return step;
}

AutoplaySteps::PointSource AutoplaySteps::PositionOf(AutoplayInput& input, const char* path)
{
    return [&input, path]
    {
        const engine::GameObject* found = input.Find(path);
        return found ? found->GetTransform().Position() : engine::Vector3{0.0f};
    };
}

AutoplayStep AutoplaySteps::WalkTo(AutoplayInput& input, std::string name, PointSource point, float timeOut,
                                   Condition done)
{
    AutoplayStep step;
    step.Name = std::move(name);
    step.TimeOut = timeOut;
    step.Act = [&input, point]
    {
        const engine::Vector3 target = point();
        if (input.HeroDistanceTo(target) <= ArrivalRadius)
            input.ReleaseJoystick();
        else
            input.SteerHeroToward(target);
    };
    if (done)
        step.Done = std::move(done);
    else
        step.Done = [&input, point] { return input.HeroDistanceTo(point()) <= ArrivalRadius; };
    step.End = [&input] { input.ReleaseJoystick(); };
    return step;
}

namespace
{
// How near a foe the hero stops, so that he stands and strikes instead of pushing into him. [Units: wu]
constexpr float StrikeDistance = 1.3f;
// How far off the hero's facing a foe may stand to be struck. [Units: degrees]
constexpr float FacingAngle = 30.0f;
} // namespace

bool AutoplaySteps::Alive(AutoplayInput& input, const char* path)
{
    const Characters::Character* character = input.FindComponent<Characters::Character>(path);
    return character && character->Health().IsAlive();
}

AutoplaySteps::FoeSource AutoplaySteps::FirstAlive(AutoplayInput& input, std::vector<const char*> foes)
{
    return [&input, foes = std::move(foes)]() -> const Characters::Character*
    {
        for (const char* foe : foes)
            if (Alive(input, foe))
                return input.FindComponent<Characters::Character>(foe);
        return nullptr;
    };
}

// The hero strikes only at what stands in front of him, so a foe that has stepped round him gets the stick pushed
// toward him until the hero has turned; walking to a spot beside the foe instead left him standing there with his
// back to it.
AutoplayStep AutoplaySteps::Fight(AutoplayInput& input, std::string name, FoeSource foe, float timeOut, Condition done)
{
    AutoplayStep step;
    step.Name = std::move(name);
    step.TimeOut = timeOut;
    step.Act = [&input, foe = std::move(foe)]
    {
        const Characters::Character* target = foe();
        const Characters::Player* hero = input.Hero();
        if (!target || !hero)
        {
            input.ReleaseJoystick();
            return;
        }
        const engine::Vector3 at = target->Position();
        engine::Vector3 toFoe = at - hero->Position();
        engine::Vector3 facing = hero->Forward();
        toFoe.y = 0.0f;
        facing.y = 0.0f;
        const bool facesHim = engine::Vec::Angle(facing, toFoe) <= FacingAngle;
        if (input.HeroDistanceTo(at) > StrikeDistance || !facesHim)
            input.SteerHeroToward(at);
        else
            input.ReleaseJoystick();
    };
    step.Done = std::move(done);
    step.End = [&input] { input.ReleaseJoystick(); };
    return step;
}

namespace
{
// Does `act` (a press, a tap) until it succeeds, then again each second while the step is not done.
AutoplayStep Repeating(std::string name, std::function<bool()> act, AutoplaySteps::Condition done, float timeOut)
{
    // Game time since the last success; negative before the first.
    auto sinceLast = std::make_shared<float>(-1.0f);
    AutoplayStep step;
    step.Name = std::move(name);
    step.TimeOut = timeOut;
    step.Begin = [sinceLast] { *sinceLast = -1.0f; };
    step.Act = [act = std::move(act), sinceLast]
    {
        if (*sinceLast >= 0.0f)
            *sinceLast += engine::Time::UnscaledDeltaTime();
        if (*sinceLast >= 0.0f && *sinceLast < PressRepeatTime)
            return;
        if (act())
            *sinceLast = 0.0f;
    };
    step.Done = std::move(done);
    return step;
}
} // namespace

AutoplayStep AutoplaySteps::Press(AutoplayInput& input, std::string name, std::string path, Condition done,
                                  float timeOut)
{
    return Repeating(
        std::move(name), [&input, path = std::move(path)] { return input.Press(path); }, std::move(done), timeOut);
}

AutoplayStep AutoplaySteps::PressButton(AutoplayInput& input, std::string name, ButtonSource button, Condition done,
                                        float timeOut)
{
    return Repeating(
        std::move(name), [&input, button = std::move(button)] { return input.Press(button()); }, std::move(done),
        timeOut);
}

AutoplayStep AutoplaySteps::TapWorldPoint(AutoplayInput& input, std::string name, PointSource point, Condition done,
                                          float timeOut)
{
    return Repeating(
        std::move(name), [&input, point = std::move(point)] { return input.TapWorldPoint(point()); }, std::move(done),
        timeOut);
}

bool AutoplaySteps::JobSelectionOpen(AutoplayInput& input, const char* mainCanvasPath)
{
    const UI::MainCanvas* canvas = input.FindComponent<UI::MainCanvas>(mainCanvasPath);
    const UI::VisualSelectionUI* selection = canvas ? canvas->JobSelectionUI() : nullptr;
    return selection && selection->IsOpen();
}

} // namespace Quorvane::Tools::Autoplay
