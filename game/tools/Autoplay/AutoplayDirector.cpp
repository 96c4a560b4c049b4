/*
 * Runs a list of steps as a small state machine driven by Update, ending at most one step per
 * frame. Create comes first because it makes the input that Play insists on; Play then checks and
 * stores the list. _current and _stepStarted tell which step is in hand and whether it has begun.
 * Finish sets the exit status, which stops all later updates, and asks the application to quit.
 */
#include "game/tools/Autoplay/AutoplayDirector.h"

#include "engine/core/Application.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <string>
#include <utility>

namespace Quorvane::Tools::Autoplay
{

AutoplayDirector::AutoplayDirector() = default;
AutoplayDirector::~AutoplayDirector() = default;

AutoplayDirector& AutoplayDirector::Create(engine::Engine& engine)
{
    engine::GameObject& host = engine.Scenes().PersistentScene().CreateGameObject("Autoplay");
    AutoplayDirector& director = host.AddComponent<AutoplayDirector>();
    director._input = std::make_unique<AutoplayInput>(engine);
    return director;
}

void AutoplayDirector::Play(std::string autoplayName, std::vector<AutoplayStep> steps)
{
    // Holds the name by reference, so it can be used only until the name is moved into the member
    // below.
    auto misconfigured = [&autoplayName](const std::string& problem)
    {
        const std::string message = "Autoplay '" + autoplayName + "': " + problem;
        engine::Log::Error(message);
        throw engine::ConfigurationError(message);
    };
    if (_playing)
        misconfigured("the director already plays '" + _autoplayName + "'");
    if (!_input)
        misconfigured("the director was not made with AutoplayDirector::Create");
    // The whole list is checked before any of it is stored, so a refused list leaves the director
    // unchanged.
    for (const AutoplayStep& step : steps)
    {
        if (!step.Done)
            misconfigured("step '" + step.Name + "' has no done condition");
        // Written as a negation so that a NaN time-out is refused too.
        if (!(step.TimeOut > 0.0f))
            misconfigured("step '" + step.Name + "' has no positive time-out");
    }
    _autoplayName = std::move(autoplayName);
    _steps = std::move(steps);
    _playing = true;
    engine::Log::MessageF("Autoplay '{}' starts: {} steps", _autoplayName, _steps.size());
}

std::string_view AutoplayDirector::CurrentStepName() const
{
    if (!_playing || _steps.empty() || (!_stepStarted && _current == 0))
        return {};
    // After the last step _current equals the step count, so the index is held back: with 3 steps,
    // 3 reads entry 2.
    return _steps[_current < _steps.size() ? _current : _steps.size() - 1].Name;
}

void AutoplayDirector::Update()
{
    if (!_playing || IsFinished())
        return;
    _input->BeginFrame();
    const float deltaTime = engine::Time::UnscaledDeltaTime();
    _totalTime += deltaTime;
    if (!_stepStarted)
    {
        // Reached only with an empty list, since the end of the last step finishes the run in the
        // same frame.
        if (_current >= _steps.size())
        {
            Finish(Succeeded);
            return;
        }
        StartStep(_current);
    }
    else
        _stepTime += deltaTime;

    AutoplayStep& step = _steps[_current];
    // Asked before the time-out, so a step that completes in the very frame it runs over still
    // succeeds.
    if (step.Done())
    {
        EndStep();
        engine::Log::MessageF("Autoplay '{}': step '{}' done after {:.2f} s", _autoplayName, step.Name, _stepTime);
        _stepStarted = false;
        ++_current;
        if (_current >= _steps.size())
            Finish(Succeeded);
        // The next step begins one frame later, after this step's release of the joystick.
        return;
    }
    if (_stepTime > step.TimeOut)
    {
        EndStep();
        engine::Log::ErrorF("Autoplay '{}': step '{}' timed out after {:g} s", _autoplayName, step.Name, step.TimeOut);
        Finish(TimedOut);
        return;
    }
    if (step.Act)
        step.Act();
}

void AutoplayDirector::StartStep(std::size_t index)
{
    _current = index;
    _stepStarted = true;
    _stepTime = 0.0f;
    // Begin runs with the step already marked as started and its time at 0.
    if (_steps[index].Begin)
        _steps[index].Begin();
}

void AutoplayDirector::EndStep()
{
    AutoplayStep& step = _steps[_current];
    if (step.End)
        step.End();
    // Whatever the step did with the joystick, the next one starts with the finger up.
    _input->ReleaseJoystick();
}

void AutoplayDirector::Finish(int status)
{
    _exitStatus = status;
    if (status == Succeeded)
        engine::Log::MessageF("Autoplay '{}' finished: {} steps in {:.2f} s", _autoplayName, _steps.size(), _totalTime);
    engine::Application::Quit();
}

} // namespace Quorvane::Tools::Autoplay
