#pragma once

#include "engine/serialize/Asset.h"
#include "game/core/Audio/Contracts/AmbientSoundType.h"
#include "game/level/Weather/Contracts/WeatherColors.h"
#include "game/level/Weather/Contracts/WeatherConstantParticles.h"
#include "game/level/Weather/Contracts/WeatherParticlesData.h"
#include "game/level/Weather/Contracts/WeatherWindData.h"

#include <vector>

namespace Quorvane::Level::Weather
{

// A weather preset: its colours, the winds of trees and of grass, the ground particles spawned where the camera
// looks and the particle systems carried with the camera. A new preset has the built-in colours and winds.
class WeatherData final : public engine::Asset
{
public:
    static constexpr engine::Color DEFAULT_AMBIENT_COLOR{0.85f, 0.80f, 0.75f, 1.0f};
    static constexpr engine::Color DEFAULT_SUN_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color DEFAULT_SHALLOW_WATER_COLOR{0.35f, 0.85f, 0.90f, 0.85f};
    static constexpr engine::Color DEFAULT_DEEP_WATER_COLOR{0.05f, 0.40f, 0.77f, 1.0f};
    static constexpr engine::Color DEFAULT_FOAM_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

    // The ambience a caller may switch to with this preset; the weather itself does not use it.
    Audio::AmbientSoundType AmbianceSoundType() const { return _ambianceSoundType; }
    const Level::Weather::WeatherColors& WeatherColors() const { return _weatherColors; }
    WeatherWindData TreesWindData() const { return _treesWindData; }
    WeatherWindData GrassWindData() const { return _grassWindData; }
    const std::vector<WeatherParticlesData>& Particles() const { return _particles; }
    const std::vector<WeatherConstantParticles>& ConstantParticles() const { return _constantParticles; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    Audio::AmbientSoundType _ambianceSoundType = Audio::AmbientSoundType::Nature;
    Level::Weather::WeatherColors _weatherColors{DEFAULT_AMBIENT_COLOR, DEFAULT_SUN_COLOR, DEFAULT_SHALLOW_WATER_COLOR,
                                                 DEFAULT_DEEP_WATER_COLOR, DEFAULT_FOAM_COLOR};
    WeatherWindData _treesWindData{0.032f, 3.33f};
    WeatherWindData _grassWindData{0.022f, 2.61f};
    std::vector<WeatherParticlesData> _particles;
    std::vector<WeatherConstantParticles> _constantParticles;
};

} // namespace Quorvane::Level::Weather
