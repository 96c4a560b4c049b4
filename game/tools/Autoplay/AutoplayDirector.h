#pragma once

#include "engine/core/Component.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayStep.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Engine;
}

namespace Quorvane::Tools::Autoplay
{

// Plays the game by itself through a list of named steps, one after the other, the way a player would: each
// frame the current step acts (drags the joystick, presses the UI) until its done condition holds, then its end
// is logged and the next step starts. When the last step is done the game quits with status 0; when a step runs
// past its time-out the error names it and the game quits with status 1. Times are game time: the frames' own
// time, paused or not, never the wall clock.
//
// It lives on an object of the persistent scene, so that it goes on across scene changes.
class AutoplayDirector final : public engine::Component
{
public:
    // The exit status while the steps are still being played.
    static constexpr int Running = -1;
    static constexpr int Succeeded = 0;
    static constexpr int TimedOut = 1;

    AutoplayDirector();
    ~AutoplayDirector() override;

    // An object named "Autoplay" in the persistent scene, with a director on it.
    static AutoplayDirector& Create(engine::Engine& engine);

    // The hands the steps play with.
    AutoplayInput& Input() { return *_input; }
    const AutoplayInput& Input() const { return *_input; }

    // Plays the steps from the next frame on. A step without a done condition, or without a positive time-out,
    // is a configuration error naming the autoplay and the step; so is playing a second list.
    void Play(std::string autoplayName, std::vector<AutoplayStep> steps);

    const std::string& AutoplayName() const { return _autoplayName; }
    // Running, Succeeded or TimedOut.
    int ExitStatus() const { return _exitStatus; }
    bool IsFinished() const { return _exitStatus != Running; }
    // The step being played (or the last one played); empty before the first.
    std::string_view CurrentStepName() const;
    // [Units: s of game time]
    float CurrentStepTime() const { return _stepTime; }

protected:
    void Update() override;

private:
    void StartStep(std::size_t index);
    void EndStep();
    void Finish(int status);

    std::unique_ptr<AutoplayInput> _input;
    std::string _autoplayName;
    std::vector<AutoplayStep> _steps;
    std::size_t _current = 0;
    bool _stepStarted = false;
    float _stepTime = 0.0f;
    float _totalTime = 0.0f;
    int _exitStatus = Running;
    bool _playing = false;
};

} // namespace Quorvane::Tools::Autoplay
