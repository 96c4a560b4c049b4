// A raid's weather by its completions: the custom start weather first, else the list's entry in turn.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/RandomRaidWeather.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Audio::AmbientSoundType;
using Quorvane::Environment::Raid::RandomRaidWeather;
using Quorvane::Level::Weather::WeatherData;

// Stands in for the scene's weather and writes down which preset it was given. Immediate and
// smooth changes go to separate lists, so a raid weather that blended in would leave `set` empty
// and fail the test.
class HandWeather final : public engine::Component, public Quorvane::Level::Weather::ILevelWeather
{
public:
    engine::Color SunColor() const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    engine::Color ShallowWaterColor() const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    engine::Color DeepWaterColor() const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    engine::Color FoamColor() const override { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    Quorvane::Level::Weather::WeatherWindData TreesWindData() const override { return {}; }
    Quorvane::Level::Weather::WeatherWindData GrassWindData() const override { return {}; }
    engine::Event<const engine::Color&>& SunColorChanged() override { return changed; }
    engine::Event<Quorvane::Level::Weather::ILevelWeather&>& WeatherDataUpdated() override { return updated; }
    // The preset is kept by address, so the tests compare identity and not contents; the presets
    // must outlive the lists.
    void SetWeatherImmediate(WeatherData& weatherData) override { set.push_back(&weatherData); }
    void SetWeatherSmooth(WeatherData& weatherData, float) override { smooth.push_back(&weatherData); }
    engine::Event<const engine::Color&> changed;
    engine::Event<Quorvane::Level::Weather::ILevelWeather&> updated;
    std::vector<WeatherData*> set;
    std::vector<WeatherData*> smooth;
};

// Keeps the main ambience themes in the order they were asked for. Music and additional ambience
// are ignored, so a call to those would go unnoticed here.
class HandAmbience final : public engine::Component, public Quorvane::Audio::IAmbientSFXPlayer
{
public:
    void ChangeMusicTheme(Quorvane::Audio::MusicType) override {}
    void ChangeMainAmbianceTheme(AmbientSoundType type) override { themes.push_back(type); }
    void AddAdditionalAmbianceTheme(AmbientSoundType) override {}
    void RemoveAdditionalAmbianceTheme(AmbientSoundType) override {}
    std::vector<AmbientSoundType> themes;
};

// Holds one scene with the two recorders and three presets. Play adds a new raid weather to it on
// each call, so the recorders gather the calls of all of them until a test clears them.
class RandomRaidWeatherTest : public ::testing::Test
{
protected:
    RandomRaidWeatherTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::GameObject& services = Scene().CreateGameObject("Services");
        weather = &services.AddComponent<HandWeather>();
        ambience = &services.AddComponent<HandAmbience>();
        // Each preset gets its own sound type, so the recorded theme shows which preset it was
        // taken from.
        SetField(rain, "_ambianceSoundType", AmbientSoundType::Rain);
        SetField(night, "_ambianceSoundType", AmbientSoundType::Night);
        SetField(cave, "_ambianceSoundType", AmbientSoundType::Cave);
    }
    // The body of a destructor runs before the members are destroyed, so the unloading flag is
    // already set when the engine takes down its scene.
    ~RandomRaidWeatherTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Makes a raid weather and runs it through its start: the list is set first, as Initialize
    // makes the choice from it. `completed` is the number of earlier completions, and a null
    // `custom` leaves the choice to the list.
    RandomRaidWeather& Play(int completed, std::vector<engine::Ref<WeatherData>> list, WeatherData* custom = nullptr)
    {
        auto& raidWeather = Scene().CreateGameObject("RaidWeather").AddComponent<RandomRaidWeather>();
        SetField(raidWeather, "_weathersToPlay", list);
        raidWeather.Construct(weather, ambience, completed, custom);
        raidWeather.Initialize();
        return raidWeather;
    }

    engine::testing::TestEngine engine;
    HandWeather* weather = nullptr;
    HandAmbience* ambience = nullptr;
    WeatherData rain;
    WeatherData night;
    WeatherData cave;
};

TEST_F(RandomRaidWeatherTest, TheWeatherIsTheCompletionCountModuloTheListSetAtOnceWithItsAmbience)
{
    // With two entries, 0 and 2 completions give index 0, rain, and 1 and 5 give index 1, night.
    // The cases past the end of the list show that it wraps around.
    for (const auto& [completed, expected] :
         std::vector<std::pair<int, WeatherData*>>{{0, &rain}, {1, &night}, {2, &rain}, {5, &night}})
    {
        SCOPED_TRACE(completed);
        // Both recorders are emptied, so the comparisons below also prove that there was exactly
        // one change and one theme per raid.
        weather->set.clear();
        ambience->themes.clear();
        RandomRaidWeather& raidWeather = Play(completed, {engine::Ref(rain), engine::Ref(night)});
        EXPECT_EQ(raidWeather.ChosenWeather(), expected);
        EXPECT_EQ(weather->set, std::vector<WeatherData*>{expected});
        EXPECT_EQ(ambience->themes, std::vector<AmbientSoundType>{expected->AmbianceSoundType()});
    }
}

TEST_F(RandomRaidWeatherTest, TheRaidsCustomWeatherWinsAndAnEmptyListKeepsTheScenesWeather)
{
    // One completion would pick night from this list, so getting the cave shows that the custom
    // weather comes before the list.
    EXPECT_EQ(Play(1, {engine::Ref(rain), engine::Ref(night)}, &cave).ChosenWeather(), &cave);
    EXPECT_EQ(ambience->themes, std::vector<AmbientSoundType>{AmbientSoundType::Cave});

    weather->set.clear();
    ambience->themes.clear();
    // An empty list has no entry to choose, and a modulo by its size would divide by zero. The
    // choice stays null, and neither the weather nor the ambience is called.
    EXPECT_EQ(Play(3, {}).ChosenWeather(), nullptr);
    EXPECT_TRUE(weather->set.empty());
    EXPECT_TRUE(ambience->themes.empty());
}

} // namespace
} // namespace QuorvaneTests
