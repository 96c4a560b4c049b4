#pragma once

#include "engine/serialize/Asset.h"
#include "game/core/Audio/Contracts/AmbientSoundType.h"

namespace Quorvane::Level::Weather
{

// A weather preset. It stands so far as the raid levels use it: the ambience a caller switches to with it; the
// colours, winds and particles come with the weathers.
class WeatherData final : public engine::Asset
{
public:
    Audio::AmbientSoundType AmbianceSoundType() const { return _ambianceSoundType; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    Audio::AmbientSoundType _ambianceSoundType = Audio::AmbientSoundType::Nature;
};

} // namespace Quorvane::Level::Weather
