#pragma once

// The intro's staged pieces in a bare scene: animation, physics whose triggers the test feeds by hand, the level's and
// the project's locators with recording stand-ins (the combat-stuff creator, a camera rig with a real shake and field
// of view, the weather, the audio player and the ambience), a hero, a seeded random generator and frames of
// 1/60 s.

#include "engine/animation/AnimationSystem.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "tests/game/combat/support/CombatStuffFakes.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"
#include "tests/game/core/support/StubCameraController.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// A rig that writes down each camera switch (with its blend, when one is given) and animates a real field of view
// over shared presets whose sprint preset is 40 degrees.
class SwitchRecordingCamera final : public StubCameraController
{
public:
    struct Switch
    {
        Quorvane::CameraStuff::CameraFollowType type;
        // Empty for the overload without a blend, so a test can tell that call from one that
        // passes a blend of 0.
        std::optional<float> blendTime;
    };

    // Members are built in declaration order, so presets exists by the time fov is constructed
    // from it; declaring fov above presets would hand it an object not yet built.
    SwitchRecordingCamera() : fov(presets)
    {
        SetField(presets, "_sprintFOV", engine::Ref<Quorvane::CameraStuff::LocalFOVData>(sprint));
    }
    Quorvane::CameraStuff::FieldOfViewUpdater& FovChanger() override { return fov; }
    Quorvane::CameraStuff::GlobalFieldOfViewData& GlobalFieldOfViewData() const override
    {
        // The interface asks for a mutable reference from a const method. Casting const away is
        // well defined here because the rig the fixture creates is not itself a const object.
        return const_cast<Quorvane::CameraStuff::GlobalFieldOfViewData&>(presets);
    }
    void ChangeCameraType(Quorvane::CameraStuff::CameraFollowType type, float blendTime) override
    {
        switches.push_back({type, blendTime});
    }
    void ChangeCameraType(Quorvane::CameraStuff::CameraFollowType type) override
    {
        switches.push_back({type, std::nullopt});
    }
    // Where the field of view ends once the latest request has had all its time.
    float SettledFov()
    {
        // One update of 100 stands in for waiting the change out. It really moves fov forward, so
        // a test that wants a value from the middle of a change must read it before calling this.
        fov.UpdateFovChange(100.0f);
        return fov.CurrentFov();
    }

    Quorvane::CameraStuff::LocalFOVData sprint{40.0f, 0.5f};
    Quorvane::CameraStuff::GlobalFieldOfViewData presets;
    Quorvane::CameraStuff::FieldOfViewUpdater fov;
    std::vector<Switch> switches;
};

// Keeps the music and main ambience requests in call order, repeats included. Additional themes
// are accepted and dropped, so a test can't tell from here whether one was added or removed.
class RecordingAmbience final : public engine::Component, public Quorvane::Audio::IAmbientSFXPlayer
{
public:
    void ChangeMusicTheme(Quorvane::Audio::MusicType type) override { music.push_back(type); }
    void ChangeMainAmbianceTheme(Quorvane::Audio::AmbientSoundType type) override { themes.push_back(type); }
    void AddAdditionalAmbianceTheme(Quorvane::Audio::AmbientSoundType) override {}
    void RemoveAdditionalAmbianceTheme(Quorvane::Audio::AmbientSoundType) override {}

    std::vector<Quorvane::Audio::MusicType> music;
    std::vector<Quorvane::Audio::AmbientSoundType> themes;
};

// Logs the weather requests and answers the colour and wind queries with default values. A request
// changes nothing that the getters return, and neither event is raised by it; a test that needs
// one raises the public member itself.
class RecordingWeather final : public engine::Component, public Quorvane::Level::Weather::ILevelWeather
{
public:
    using WeatherData = Quorvane::Level::Weather::WeatherData;
    struct Change
    {
        // The address of the data passed in, not a copy: tests compare it by identity, and the
        // data must outlive any reading through it.
        const WeatherData* weather;
        // Empty for an immediate change; a smooth change over 0 is still recorded as 0.
        std::optional<float> time;
    };

    engine::Color SunColor() const override { return {}; }
    engine::Color ShallowWaterColor() const override { return {}; }
    engine::Color DeepWaterColor() const override { return {}; }
    engine::Color FoamColor() const override { return {}; }
    Quorvane::Level::Weather::WeatherWindData TreesWindData() const override { return {}; }
    Quorvane::Level::Weather::WeatherWindData GrassWindData() const override { return {}; }
    engine::Event<const engine::Color&>& SunColorChanged() override { return sunColorChanged; }
    engine::Event<ILevelWeather&>& WeatherDataUpdated() override { return weatherDataUpdated; }
    void SetWeatherImmediate(WeatherData& weather) override { changes.push_back({&weather, std::nullopt}); }
    void SetWeatherSmooth(WeatherData& weather, float time) override { changes.push_back({&weather, time}); }

    engine::Event<const engine::Color&> sunColorChanged;
    engine::Event<ILevelWeather&> weatherDataUpdated;
    std::vector<Change> changes;
};

class BattleTest : public ::testing::Test
{
protected:
    using PlayerTrigger = Quorvane::Triggers::PlayerTrigger;

    static constexpr float Frame = 1.0f / 60.0f;

    BattleTest()
    {
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->AddModule<engine::AnimationSystem>();
        // The scene's builder is empty, so the scene holds just what the constructor and the test
        // put there.
        engine->Scenes().RegisterScene("Intro", [](engine::Scene&) {});
        engine.LoadScene("Intro");
        engine.SetFrameTime(Frame);
        // A fixed seed, set again for each test because gtest constructs a new fixture every time,
        // keeps random choices repeatable whatever ran before.
        engine::Random::InitState(11);

        auto& level = Scene().CreateGameObject("LevelServices").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        creator = &Scene().CreateGameObject("CombatStuff").AddComponent<FakeCombatStuffCreator>();
        camera = &Scene().CreateGameObject("CameraRig").AddComponent<SwitchRecordingCamera>();
        weather = &Scene().CreateGameObject("Weather").AddComponent<RecordingWeather>();
        level.BindAs<FakeCombatStuffCreator, Quorvane::Environment::Projectiles::ICombatStuffCreator>(*creator);
        level.BindAs<SwitchRecordingCamera, Quorvane::CameraStuff::ICameraController>(*camera);
        level.BindAs<RecordingWeather, Quorvane::Level::Weather::ILevelWeather>(*weather);
        auto& project = Scene().CreateGameObject("ProjectServices").AddComponent<Quorvane::Core::ProjectServices>();
        project.Initialize();
        audio = &Scene().CreateGameObject("Audio").AddComponent<RecordingAudioPlayer>();
        ambience = &Scene().CreateGameObject("Ambience").AddComponent<RecordingAmbience>();
        project.BindAs<RecordingAudioPlayer, Quorvane::Audio::IGlobalAudioPlayer>(*audio);
        project.BindAs<RecordingAmbience, Quorvane::Audio::IAmbientSFXPlayer>(*ambience);

        // Far from every trigger: they hear him only when the test says so. Only his component is needed.
        engine::GameObject& heroObject = Scene().CreateGameObject("Hero");
        heroObject.GetTransform().SetPosition(engine::Vector3{500.0f, 0.0f, 500.0f});
        // HeroEnters and HeroLeaves look this collider up and pass it on, so the hero can't do
        // without it.
        heroObject.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        hero = &heroObject.AddComponent<Quorvane::Characters::Player>();
        hero->SetEnabled(false);
    }

    // A destructor's body runs before the members are destroyed, so the flag is already up while
    // the engine and its scene are torn down.
    ~BattleTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    PlayerTrigger& MakeTrigger(const std::string& name)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        return object.AddComponent<PlayerTrigger>();
    }
    // Calls the trigger's handler directly, with no physics step and no check of where the hero
    // stands. Two entries in a row, or an exit with no entry before it, reach the trigger just as
    // they are told.
    void HeroEnters(PlayerTrigger& trigger)
    {
        trigger.OnTriggerEnter(*hero->GetGameObject().GetComponent<engine::Collider>());
    }
    void HeroLeaves(PlayerTrigger& trigger)
    {
        trigger.OnTriggerExit(*hero->GetGameObject().GetComponent<engine::Collider>());
    }
    engine::Transform& MakePoint(const std::string& name, const engine::Vector3& at)
    {
        engine::Transform& point = Scene().CreateGameObject(name).GetTransform();
        point.SetPosition(at);
        return point;
    }

    // The first frame's start throws the designer error naming the component and the field, after logging it.
    void ExpectMisconfiguredAtStart(const std::string& message)
    {
        // The component must not have been started by an earlier step, or its start would not run
        // here. Both checks are EXPECT, so the log is still examined when nothing was thrown.
        EXPECT_THROW(engine.Step(), engine::ConfigurationError) << message;
        EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, message)) << engine.DumpLogs();
    }

    // Shares its name with the namespace; `engine::` still finds the namespace, because lookup
    // before `::` ignores variables.
    engine::testing::TestEngine engine;
    FakeCombatStuffCreator* creator = nullptr;
    SwitchRecordingCamera* camera = nullptr;
    RecordingWeather* weather = nullptr;
    RecordingAudioPlayer* audio = nullptr;
    RecordingAmbience* ambience = nullptr;
    Quorvane::Characters::Player* hero = nullptr;
};

} // namespace QuorvaneTests
