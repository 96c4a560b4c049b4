#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Weather
{
class ILevelWeather;
class WeatherData;
} // namespace Quorvane::Level::Weather

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

// Blends the scene's weather into a new preset the first time the hero walks into the trigger; once a scene load.
class WeatherChangeTrigger final : public engine::Component
{
public:
    float TransitionTime() const { return _transitionTime; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without its preset or trigger, or in a scene without weather, it is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntered(Characters::Player& hero);

    // [Units: s] [Limit: >= 0; 0 switches at once]
    float _transitionTime = 3.0f;
    engine::Ref<Weather::WeatherData> _newWeatherData;
    engine::Ref<Triggers::PlayerTrigger> _trigger;
    engine::Ref<Weather::ILevelWeather> _levelWeather;
};

} // namespace Quorvane::Level::Intro
