#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
}

namespace Quorvane::Level::Weather
{

class ILevelWeather;

// A raid scene's weather, changing with each replay. It stands so far as the raid step uses it: it picks the
// weather by name (the custom start weather when given, else the list's entry at the completed count modulo its
// length); playing it comes with the weathers.
class RandomRaidWeather final : public engine::Component
{
public:
    void Construct(ILevelWeather* levelWeather, Audio::IAmbientSFXPlayer* ambientSFXPlayer, int completedRaidsCount,
                   std::string customStartWeather);
    void Initialize();

    // Empty when none was picked.
    const std::string& ChosenWeather() const { return _chosenWeather; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<std::string> _weathers;
    engine::Ref<ILevelWeather> _levelWeather;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    int _completedRaidsCount = 0;
    std::string _customStartWeather;
    std::string _chosenWeather;
};

} // namespace Quorvane::Level::Weather
