#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Timers/SaveableTimer.h"

#include <memory>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::UI::World
{
class DragonEggUI;
}

namespace Quorvane::Environment::MainCity
{

// The egg's real-time hatching timer. It runs on while the game is closed: its passed time is kept in the main
// city's scope (whole seconds, halves to even) with the UTC ticks of the moment, written every frame it runs, and
// a start adds the whole seconds passed since. A clock set back lowers the passed time, set forward shortens the
// wait. While it runs it feeds the egg widget's time-left bar; it works per frame only then.
class EggTimer final : public engine::Component
{
public:
    static constexpr const char* EGG_LAST_SAVING_TIME_KEY = "egg_last_saving_time";
    static constexpr const char* EGG_PASSED_TIME_KEY = "egg_passed_time";

    void Construct(UI::World::DragonEggUI& eggUI, Core::SaveLoad::ISaveLoadSystem& saveLoadSystem);
    // Hides the time-left bar and makes the timer, not yet running.
    void Initialize();
    // Catches up from the saved keys and runs from now on.
    void StartTimer();
    // Runs out the time left at once.
    void CompleteTimer();

    bool IsTimerFinished() const;
    bool IsRunning() const { return Enabled(); }
    // [Units: s]
    float PassedTime() const;
    float TotalTime() const { return _totalTime; }

    engine::Event<> TimerFinished;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnTimerEnded();
    void ShowAndSave();

    engine::Ref<UI::World::DragonEggUI> _eggUI;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    // One second short of a day. [Units: s] [Limit: > 0]
    float _totalTime = 86399.0f;
    std::unique_ptr<Helpers::SaveableTimer> _timer;
};

} // namespace Quorvane::Environment::MainCity
