/*
 * Wraps a SaveableTimer and mirrors its progress to the egg widget, using the component's enabled
 * flag as the running state. Call Construct, Initialize and StartTimer in that order; without a
 * save system no timer is made, and StartTimer and CompleteTimer return at once. Update and
 * CompleteTimer both advance the timer and then pass through ShowAndSave.
 */
#include "game/level/Dragon/EggTimer.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/ui/Widgets/Contracts/TimeLeftProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include <algorithm>
#include <limits>

namespace Quorvane::Environment::MainCity
{

void EggTimer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_totalTime", _totalTime);
}

void EggTimer::Construct(UI::World::DragonEggUI& eggUI, Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _eggUI.Reset(&eggUI);
    _saveLoadSystem.Reset(&saveLoadSystem);
}

void EggTimer::Initialize()
{
    SetEnabled(false);
    if (UI::World::DragonEggUI* ui = _eggUI.Get())
        ui->TimeLeftProgressBar().HideImmediate();
    // Keeps an existing timer, so a repeated call neither replaces it nor subscribes twice.
    if (!_saveLoadSystem || _timer)
        return;
    _timer = std::make_unique<Helpers::SaveableTimer>(*_saveLoadSystem, _totalTime, EGG_PASSED_TIME_KEY,
                                                      EGG_LAST_SAVING_TIME_KEY, true);
    _timer->Finished.Subscribe(this, &EggTimer::OnTimerEnded);
}

void EggTimer::StartTimer()
{
    if (!_timer)
        return;
    _timer->LoadAndApplyData();
    if (UI::World::DragonEggUI* ui = _eggUI.Get())
    {
        ui->TimeLeftProgressBar().SetTime(_timer->PassedTime(), _totalTime);
        ui->TimeLeftProgressBar().Show();
        ui->GrowProgressBar().Hide();
        ui->SetAlwaysShow(true);
    }
    SetEnabled(true);
}

void EggTimer::Update()
{
    // Nothing runs before the timer is started.
    if (!_timer)
    {
        SetEnabled(false);
        return;
    }
    _timer->Update(engine::Time::DeltaTime());
    ShowAndSave();
}

void EggTimer::CompleteTimer()
{
    if (!_timer)
        return;
    // The time left added to the passed time may land a rounding short of the total in float.
    const float step = std::numeric_limits<float>::epsilon() * _totalTime;
    // The step makes sure a float sum near the total still moves: for 86399 it is about 0.0103,
    // above the 0.0078 between neighbouring floats there. It also replaces a time left of zero or
    // less.
    do
        _timer->Update(std::max(_timer->TimeLeft(), step));
    while (!_timer->IsFinished());
    ShowAndSave();
}

// Callers must have checked _timer, which is used here without a test.
void EggTimer::ShowAndSave()
{
    if (UI::World::DragonEggUI* ui = _eggUI.Get())
        ui->TimeLeftProgressBar().SetTime(_timer->PassedTime(), _totalTime);
    _timer->SaveData();
}

void EggTimer::OnTimerEnded()
{
    // Disabled before the event is raised, so listeners already see IsRunning() as false.
    SetEnabled(false);
    TimerFinished.Raise();
}

bool EggTimer::IsTimerFinished() const
{
    return _timer && _timer->IsFinished();
}

float EggTimer::PassedTime() const
{
    return _timer ? _timer->PassedTime() : 0.0f;
}

} // namespace Quorvane::Environment::MainCity
