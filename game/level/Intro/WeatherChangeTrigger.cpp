/*
 * Listens to one trigger and, on the hero's entry, asks the level's weather to move to a preset
 * over the configured time. Start resolves what is needed and subscribes last; OnEntered
 * unsubscribes before it acts, which limits the change to one; OnDestroy drops a subscription that
 * was never used.
 */
#include "game/level/Intro/WeatherChangeTrigger.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"

namespace Quorvane::Level::Intro
{

void WeatherChangeTrigger::Start()
{
    if (!_newWeatherData)
        Helpers::ThrowMisconfigured(*this, "WeatherChangeTrigger", "has no _newWeatherData");
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, "WeatherChangeTrigger", "has no _trigger");
    _levelWeather.Reset(Core::LevelServices::GetService<Weather::ILevelWeather>());
    if (!_levelWeather)
        Helpers::ThrowMisconfigured(*this, "WeatherChangeTrigger", "found no ILevelWeather among the level services");
    _trigger->ItemEntered().Subscribe(this, &WeatherChangeTrigger::OnEntered);
}

void WeatherChangeTrigger::OnEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &WeatherChangeTrigger::OnEntered);
    // Weather and preset are checked again because either may have gone since Start. The
    // subscription is already removed at this point, so if one is missing the change is skipped
    // and a later entry does not retry it.
    if (Weather::ILevelWeather* weather = _levelWeather.Get(); weather && _newWeatherData)
        weather->SetWeatherSmooth(*_newWeatherData, _transitionTime);
}

void WeatherChangeTrigger::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void WeatherChangeTrigger::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_transitionTime", _transitionTime);
    visitor("_newWeatherData", _newWeatherData);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Level::Intro
