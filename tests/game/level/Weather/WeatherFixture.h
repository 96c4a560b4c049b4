/*
 * Gives the weather tests a scene in which the real weather component runs against a particles
 * player that only records. The constructor prepares everything up to the point where the weather
 * would be constructed, so that a test can still change fields and presets; Start then constructs,
 * binds and initialises it and runs one frame. Ground and Splash supply surfaces and particle
 * settings, and the results are read from the weather, the sun, the renderer and the list of
 * played effects.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/LevelWeather.h"
#include "tests/game/core/support/EngineCameraProvider.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{

// Writes down every effect it is asked to play, with its pose; reserved, so that playing allocates nothing.
class PosedParticles final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    using ParticlesType = Quorvane::VFX::ParticlesType;
    // A copy of one request, so it stays valid after the caller's own values are gone.
    struct Played
    {
        ParticlesType type;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };

    // The promise holds for the first 4096 effects; after that the vector grows and allocates.
    PosedParticles() { played.reserve(4096); }
    void PlayParticles(ParticlesType type, const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale) override
    {
        played.push_back({type, position, rotation, scale});
    }
    void PlayParticles(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data) override
    {
        played.push_back({type, data.Position, data.Rotation, data.Scale});
    }
    // The colour is dropped, so a coloured effect cannot be told from a plain one in the record.
    void PlayParticlesColored(ParticlesType type, const engine::Vector3& position, const engine::Quaternion& rotation,
                              const engine::Vector3& scale, const engine::Color&) override
    {
        played.push_back({type, position, rotation, scale});
    }
    void PlayParticlesColored(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data,
                              const engine::Color&) override
    {
        played.push_back({type, data.Position, data.Rotation, data.Scale});
    }
    // Walks the whole record, so it counts from the last time `played` was cleared.
    int Count(ParticlesType type) const
    {
        int n = 0;
        for (const Played& p : played)
            n += p.type == type ? 1 : 0;
        return n;
    }

    std::vector<Played> played;
};

// A scene with physics and the renderer, its level locator, a recording particles player, a main camera 10 units
// up and back looking at the origin, a sun, and a weather whose default is `clear` (not yet constructed).
class WeatherFixture : public ::testing::Test
{
protected:
    using LevelWeather = Quorvane::Level::Weather::LevelWeather;
    using WeatherData = Quorvane::Level::Weather::WeatherData;
    using WeatherColors = Quorvane::Level::Weather::WeatherColors;
    using WeatherWindData = Quorvane::Level::Weather::WeatherWindData;
    using WeatherParticlesData = Quorvane::Level::Weather::WeatherParticlesData;
    using ParticlesType = Quorvane::VFX::ParticlesType;

    WeatherFixture()
    {
        // The component types and the modules come before the scene is loaded, so that the objects
        // made in it find physics and rendering in place.
        engine::RegisterEngineTypes(t->Components());
        t->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        t->AddModule<engine::RenderSystem>();
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        // A fixed seed gives the engine's random numbers the same sequence in each test.
        engine::Random::InitState(7);

        engine::GameObject& services = SceneNow().CreateGameObject("Services");
        levelServices = &services.AddComponent<Quorvane::Core::LevelServices>();
        particles = &services.AddComponent<PosedParticles>();

        engine::GameObject& eye = SceneNow().CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<EngineCameraProvider>();
        camera->camera = engine::Ref<engine::Camera>(eye.AddComponent<engine::Camera>());
        LookFrom({0.0f, 10.0f, -10.0f}, {0.0f, 0.0f, 0.0f});

        sun = &SceneNow().CreateGameObject("Sun").AddComponent<engine::Light>();
        weather = &SceneNow().CreateGameObject("Weather").AddComponent<LevelWeather>();
        // The reference is to the fixture's own `clear`, not to a copy, so it does not matter that
        // its colours are filled in further down or that a test changes the preset before Start.
        SetField(*weather, "_default", engine::Ref<WeatherData>(clear));
        SetField(*weather, "_sun", engine::Ref<engine::Light>(*sun));

        SetColors(clear, WeatherColors{{0.8f, 0.8f, 0.7f, 1.0f},
                                       {1.0f, 1.0f, 0.9f, 1.0f},
                                       {0.3f, 0.8f, 0.9f, 0.8f},
                                       {0.0f, 0.4f, 0.8f, 1.0f},
                                       {1.0f, 1.0f, 1.0f, 1.0f}});
        // Apart from the ambient colour, the alphas differ from those of `clear`, so a blend that
        // left alpha out would be caught: the sun's goes from 1.0 to 0.5 and the deep water's from
        // 1.0 to 0.
        SetColors(rain, WeatherColors{{0.4f, 0.4f, 0.5f, 1.0f},
                                      {0.6f, 0.6f, 0.7f, 0.5f},
                                      {0.4f, 0.5f, 0.5f, 0.4f},
                                      {0.1f, 0.2f, 0.3f, 0.0f},
                                      {0.8f, 0.8f, 0.8f, 0.6f}});
        // Trees and grass get different winds, so mixing up the two would show.
        SetField(rain, "_treesWindData", WeatherWindData{0.5f, 6.0f});
        SetField(rain, "_grassWindData", WeatherWindData{0.25f, 4.0f});
    }
    // Set in the destructor's body, which runs before the engine member is destroyed, so the
    // scene's objects go down with the flag already on.
    ~WeatherFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& SceneNow() { return *t->Scenes().ActiveScene(); }

    static void SetColors(WeatherData& preset, const WeatherColors& colors)
    {
        SetField(preset, "_weatherColors", colors);
    }

    // The position is set first, because the direction to `at` is worked out from where the camera
    // stands.
    void LookFrom(const engine::Vector3& from, const engine::Vector3& at)
    {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().LookAt(at);
    }

    // Constructs, binds and initialises the weather as the scene's bootstrap does, then runs the scene's first
    // frame; the locator keeps the first weather it was given.
    void Start(bool weatherEnabled = true)
    {
        weather->Construct(*particles, *camera, weatherEnabled);
        // A test may put a new component in `weather` and call Start again. Construct and
        // Initialize then run on the new one, while the locator is initialised and bound just once
        // per fixture.
        if (!bound)
        {
            levelServices->Initialize();
            levelServices->BindAs<LevelWeather, Quorvane::Level::Weather::ILevelWeather>(*weather);
            bound = true;
        }
        weather->Initialize();
        t.Step();
    }

    // A flat box whose top is at `top`, wide enough for every splash, on `layer`.
    engine::GameObject& Ground(float top, const char* layer = "Default")
    {
        engine::GameObject& go = SceneNow().CreateGameObject(std::string("Ground ") + layer);
        go.SetLayer(engine::LayerMask::NameToLayer(layer));
        // The box is 0.1 high and placed by its centre, so the centre goes 0.05 below the wanted
        // top: for a top of 0 it spans from -0.1 to 0.
        go.GetTransform().SetPosition({0.0f, top - 0.05f, 0.0f});
        // 60 units a side reach 30 units from the origin in each direction.
        go.AddComponent<engine::BoxCollider>().SetSize({60.0f, 0.1f, 60.0f});
        return go;
    }

    // One kind of ground particle landing on the named layers.
    static WeatherParticlesData Splash(ParticlesType type, float delay, std::initializer_list<std::string_view> layers)
    {
        WeatherParticlesData data;
        SetField(data, "_particles", type);
        SetField(data, "_delayBetweenSpawn", delay);
        // The layer names are joined into one mask; a ground whose layer is not named here is no
        // landing place for this particle.
        SetField(data, "_hitLayer", engine::LayerMask(engine::LayerMask::GetMask(layers)));
        return data;
    }

    engine::testing::TestEngine t;
    Quorvane::Core::LevelServices* levelServices = nullptr;
    PosedParticles* particles = nullptr;
    EngineCameraProvider* camera = nullptr;
    engine::Light* sun = nullptr;
    LevelWeather* weather = nullptr;
    // The weather refers to these presets by address, and the tests compare those addresses to see
    // which one is current.
    WeatherData clear;
    WeatherData rain;
    bool bound = false;
};

} // namespace QuorvaneTests
