// The weather's content: every gameplay scene names its default preset and its sun, the presets hold what the
// scenes and the raids expect of them, and a scene without a default does not start.

#include "ContentFixture.h"
#include "MiswiredScene.h"
#include "engine/core/ConfigurationError.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/core/VFX/StaticGameParticlesData.h"
#include "game/level/Weather/Contracts/WeatherData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

using Quorvane::Level::Weather::WeatherData;

// Adds one loader of presets to the content fixture. The tests below compare the values of loaded
// presets; the scene test reads the scene files as plain JSON instead.
class WeatherContentTest : public QuorvaneTests::ContentFixture
{
protected:
    // Throws on a preset that is not there, so a test can bind the result to a reference and a
    // wrong path ends that test with the path in its message. The handle from Load is gone on
    // return: the reference relies on the asset staying loaded.
    static WeatherData& Preset(const std::string& path)
    {
        WeatherData* preset = engine::AssetDatabase::Current().Load<WeatherData>(path).Get();
        if (!preset)
            throw std::runtime_error("no weather preset " + path);
        return *preset;
    }
};

// Every component of the scene file by its id, and the scene's LevelWeather components' fields.
struct SceneWeather
{
    // Holds only components that have an id; of two with the same id the later one met stays.
    std::map<std::string, std::string> typeOf;
    // One entry for each LevelWeather, an empty object for one without fields, so the size is also
    // their count.
    std::vector<nlohmann::json> weathers;
};

// Reads the file as text and does not load the scene, so a field that is missing shows as missing
// and not as the component's default.
SceneWeather WeatherOf(const std::string& file)
{
    std::ifstream in(std::string(QUORVANE_CONTENT_DIR) + "/" + file);
    // A file that cannot be opened gives an empty text, on which parse throws: a wrong path fails
    // the test and never counts as a scene without weather.
    const nlohmann::json scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    SceneWeather found;
    // A std::function because the walk calls itself for the children, so objects at any depth are
    // reached.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object)
    {
        // Objects may leave out "components" and "children"; each then counts as an empty list. A
        // component without a "type" throws at the at() below.
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
        {
            if (component.contains("id"))
                found.typeOf[component.at("id")] = component.at("type");
            if (component.at("type") == "LevelWeather")
                found.weathers.push_back(component.value("fields", nlohmann::json::object()));
        }
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
            walk(child);
    };
    for (const nlohmann::json& object : scene.at("objects"))
        walk(object);
    return found;
}

// Scenes added later get these fields too: this names the scene that lacks them.
TEST_F(WeatherContentTest, EveryGameplaySceneNamesItsDefaultPresetAndItsSunLight)
{
    for (const engine::SceneSettings& settings : t->Project().Scenes())
    {
        if (settings.name == "Boot")
            continue;
        SCOPED_TRACE(settings.file);
        const SceneWeather scene = WeatherOf(settings.file);
        // Must be fatal: front() on an empty list is undefined. It ends the whole test, so scenes
        // after a failing one are not looked at in that run.
        ASSERT_EQ(scene.weathers.size(), 1u) << "one LevelWeather";
        const nlohmann::json& fields = scene.weathers.front();
        ASSERT_TRUE(fields.contains("_default")) << settings.file << ": its LevelWeather names no _default preset";
        // contains() is also true for a field set to null; value() then throws, since null is no
        // object, and the test still fails.
        const std::string preset = fields.at("_default").value("asset", "");
        EXPECT_NE(engine::AssetDatabase::Current().Load<WeatherData>(preset).Get(), nullptr) << preset;
        ASSERT_TRUE(fields.contains("_sun")) << settings.file << ": its LevelWeather names no _sun";
        const std::string sun = fields.at("_sun").value("ref", "");
        // Looks the reference up among the component ids. An unknown id compares as an empty type
        // and fails with the message, where at() alone would throw.
        EXPECT_EQ(scene.typeOf.count(sun) ? scene.typeOf.at(sun) : "", "Light") << "_sun is the scene's light";
    }
}

TEST_F(WeatherContentTest, ASceneWithoutADefaultPresetStopsItsStartNamingTheField)
{
    const nlohmann::json scene = QuorvaneTests::SceneWithMiswired(
        "Sandbox.json", {"LevelWeather", "_default", nullptr, "LevelWeather 'Level' has no _default weather preset"});
    // Both are required: the load throws, and the log names the component, its object and the
    // field, so the scene can be mended from the log.
    EXPECT_THROW(t.LoadSceneFromJson(scene.dump(), "Sandbox", "scenes/Sandbox.json"), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "LevelWeather 'Level' has no _default weather preset"))
        << t.DumpLogs();
}

TEST_F(WeatherContentTest, TheDefaultPresetHoldsTheBuiltInColoursAndWinds)
{
    // A default-constructed WeatherData carries the class's own values, so changing either the
    // class or the preset alone fails here.
    const WeatherData built;
    const WeatherData& preset = Preset("weather/Default");
    EXPECT_EQ(preset.WeatherColors(), built.WeatherColors());
    EXPECT_EQ(preset.WeatherColors().AmbientColor, WeatherData::DEFAULT_AMBIENT_COLOR);
    EXPECT_EQ(preset.TreesWindData(), built.TreesWindData());
    EXPECT_EQ(preset.GrassWindData(), built.GrassWindData());
    EXPECT_TRUE(preset.Particles().empty());
    EXPECT_TRUE(preset.ConstantParticles().empty());
}

TEST_F(WeatherContentTest, RainIsGreySplashesOnDefaultAndWaterAndFallsAroundTheCamera)
{
    const WeatherData& rain = Preset("weather/Rain");
    for (const engine::Color& c : {rain.WeatherColors().AmbientColor, rain.WeatherColors().SunColor})
    {
        // Grey is a small spread between the largest and smallest channel: (0.50, 0.55, 0.58)
        // spreads 0.08 and passes, (0.40, 0.50, 0.55) spreads 0.15 and fails.
        EXPECT_LT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.1f) << "grey";
        // Red can stand for the whole colour, as the check above keeps the channels within 0.1 of
        // each other.
        EXPECT_LT(c.r, WeatherData::DEFAULT_AMBIENT_COLOR.r) << "and darker than a clear day";
    }
    ASSERT_EQ(rain.Particles().size(), 1u);
    EXPECT_EQ(rain.Particles()[0].Particles(), Quorvane::VFX::ParticlesType::WaterSplashSmall);
    // Equality, so a further layer in the mask fails as much as a missing one.
    EXPECT_EQ(static_cast<int>(rain.Particles()[0].HitLayer()), engine::LayerMask::GetMask({"Default", "Water"}));
    ASSERT_EQ(rain.ConstantParticles().size(), 1u);
    EXPECT_NE(rain.ConstantParticles()[0].ParticlesPrefab(), nullptr);
    EXPECT_EQ(rain.AmbianceSoundType(), Quorvane::Audio::AmbientSoundType::Rain);

    const auto catalogue = engine::AssetDatabase::Current().Load<Quorvane::VFX::StaticGameParticlesData>(
        "combat/particles/CombatParticles");
    ASSERT_NE(catalogue, nullptr);
    const auto& all = catalogue->AllParticlesData();
    // One and the same entry must have the type, a template and a start count above zero; two
    // entries that share these between them do not pass.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](const auto& entry)
                            {
                                return entry.ParticlesType == Quorvane::VFX::ParticlesType::WaterSplashSmall &&
                                       entry.ParticlesTemplate.Get() != nullptr && entry.StartCount > 0;
                            }))
        << "the splashes are pooled";
}

TEST_F(WeatherContentTest, TheCampsClearAndRainWeathersHaveTheirOwnColours)
{
    const WeatherData& clear = Preset("raids/camp/ClearWeather");
    const WeatherData& rain = Preset("raids/camp/RainWeather");
    EXPECT_NE(clear.WeatherColors(), rain.WeatherColors());
    // The inequality above would also hold with the two presets swapped; this fixes which one is
    // brighter, by red alone.
    EXPECT_GT(clear.WeatherColors().SunColor.r, rain.WeatherColors().SunColor.r) << "the clear sun is brighter";
    EXPECT_EQ(rain.AmbianceSoundType(), Quorvane::Audio::AmbientSoundType::Rain);
}

} // namespace
