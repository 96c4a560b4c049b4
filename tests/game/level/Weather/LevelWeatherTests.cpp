// The scene's weather: which changes it applies, how it blends its colours and what it publishes.

#include "tests/game/level/Weather/WeatherFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Weather::ILevelWeather;
using Quorvane::Level::Weather::WeatherColors;

// Compares two sets of colours component by component, alpha included. The small tolerance allows
// for rounding, since a colour reached over several blend steps need not equal the directly
// computed one bit for bit. `what` names the check in the failure text.
void ExpectColorsNear(const WeatherColors& actual, const WeatherColors& expected, const char* what)
{
    SCOPED_TRACE(what);
    auto near = [](const engine::Color& a, const engine::Color& b)
    {
        EXPECT_NEAR(a.r, b.r, 1e-5f);
        EXPECT_NEAR(a.g, b.g, 1e-5f);
        EXPECT_NEAR(a.b, b.b, 1e-5f);
        EXPECT_NEAR(a.a, b.a, 1e-5f);
    };
    near(actual.AmbientColor, expected.AmbientColor);
    near(actual.SunColor, expected.SunColor);
    near(actual.ShallowWaterColor, expected.ShallowWaterColor);
    near(actual.DeepWaterColor, expected.DeepWaterColor);
    near(actual.FoamColor, expected.FoamColor);
}

// Adds a third preset, so that a second blend can head somewhere other than the two presets of the
// base fixture.
class LevelWeatherTest : public WeatherFixture
{
protected:
    LevelWeatherTest()
    {
        SetColors(dusk, WeatherColors{{0.2f, 0.1f, 0.3f, 0.5f},
                                      {0.9f, 0.4f, 0.2f, 1.0f},
                                      {0.1f, 0.1f, 0.1f, 0.1f},
                                      {0.9f, 0.9f, 0.9f, 0.9f},
                                      {0.0f, 0.0f, 0.0f, 0.0f}});
    }

    // The colours the weather shows now, each read where it is published.
    WeatherColors Shown()
    {
        // The ambient light is read from the render system and the other four from the weather, so
        // a change that failed to reach the renderer would show up in the comparison.
        return WeatherColors{t->Module<engine::RenderSystem>().AmbientLight(), weather->SunColor(),
                             weather->ShallowWaterColor(), weather->DeepWaterColor(), weather->FoamColor()};
    }

    WeatherData dusk;
};

TEST_F(LevelWeatherTest, TheDefaultAlwaysAppliesImmediateChangesNeedWeatherOnOrForcedSmoothOnesAlwaysApply)
{
    // An immediate change should apply when weather is on or forced, that is in three of the four
    // cases; off and not forced keeps `clear`.
    struct Case
    {
        bool enabled;
        bool forced;
        bool immediateApplies;
    };
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}, Case{true, true, true}})
    {
        SCOPED_TRACE(std::string("enabled ") + (c.enabled ? "on" : "off") + ", forced " + (c.forced ? "on" : "off"));
        // Each pass makes its own weather, since the one before was destroyed. It gets a default
        // but no sun, so the changes here also run without a light to colour.
        weather = &SceneNow().CreateGameObject("Weather").AddComponent<LevelWeather>();
        SetField(*weather, "_default", engine::Ref<WeatherData>(clear));
        SetField(*weather, "_forceUpdateWeather", c.forced);
        Start(c.enabled);
        EXPECT_EQ(weather->WeatherEnabled(), c.enabled);
        EXPECT_EQ(weather->CurrentWeather(), &clear) << "initialise applies the default";
        ExpectColorsNear(Shown(), clear.WeatherColors(), "the default's colours");

        weather->SetWeatherImmediate(rain);
        EXPECT_EQ(weather->CurrentWeather(), c.immediateApplies ? &rain : &clear);
        ExpectColorsNear(Shown(), c.immediateApplies ? rain.WeatherColors() : clear.WeatherColors(), "immediate");

        // `calm` lives for one pass only. The weather that refers to it is destroyed, and a frame
        // run, before it goes out of scope.
        WeatherData calm;
        SetField(calm, "_treesWindData", WeatherWindData{0.01f, 1.0f});
        weather->SetWeatherSmooth(calm, 2.0f);
        EXPECT_EQ(weather->CurrentWeather(), &calm) << "smooth changes whatever the switch says";
        EXPECT_EQ(weather->TreesWindData(), (WeatherWindData{0.01f, 1.0f})) << "its wind at once";
        engine::Object::Destroy(&weather->GetGameObject());
        t.Step();
    }
}

TEST_F(LevelWeatherTest, ABlendMovesEachRgbaComponentAndANewOneStartsFromThePartWayColours)
{
    Start();
    // Quarter-second frames make a one-second blend take four steps, so one step is exactly a
    // quarter of the way.
    t.SetFrameTime(0.25f);
    weather->SetWeatherSmooth(rain, 1.0f);
    ExpectColorsNear(Shown(), clear.WeatherColors(), "the colours start where they are");
    EXPECT_EQ(weather->TreesWindData(), rain.TreesWindData()) << "the wind is not blended";
    EXPECT_EQ(weather->GrassWindData(), rain.GrassWindData());

    t.Step();
    // The sun's alpha goes from 1.0 to 0.5, so a quarter of the way it is 0.875; its red goes from
    // 1.0 to 0.6 and is 0.9.
    const WeatherColors quarter = WeatherColors::Lerp(clear.WeatherColors(), rain.WeatherColors(), 0.25f);
    ExpectColorsNear(Shown(), quarter, "a quarter of the way, alpha too");
    EXPECT_NEAR(sun->GetColor().a, quarter.SunColor.a, 1e-5f) << "the sun light follows";

    // Half a second is two frames. The new blend has to start from the quarter colours and not
    // from `clear` or `rain`, or the picture would jump; the old blend must stop, or both would
    // write the colours.
    weather->SetWeatherSmooth(dusk, 0.5f);
    ExpectColorsNear(Shown(), quarter, "the second blend starts from the part-way colours");
    t.Step();
    ExpectColorsNear(Shown(), WeatherColors::Lerp(quarter, dusk.WeatherColors(), 0.5f), "half of the second");
    t.Step();
    ExpectColorsNear(Shown(), dusk.WeatherColors(), "the end of the second");

    int published = 0;
    // The subscription comes after the last step of the blend, so the count takes in later frames
    // alone.
    weather->SunColorChanged().Subscribe([&](const engine::Color&) { ++published; });
    t.Step(3);
    EXPECT_EQ(published, 0) << "a finished blend publishes nothing more";
    ExpectColorsNear(Shown(), dusk.WeatherColors(), "and the colours stay");
}

TEST_F(LevelWeatherTest, ABlendOfZeroOrLessChangesWindAndParticlesButNeverTheColours)
{
    for (const float time : {0.0f, -1.0f})
    {
        SCOPED_TRACE(time);
        weather = &SceneNow().CreateGameObject("Weather").AddComponent<LevelWeather>();
        SetField(*weather, "_default", engine::Ref<WeatherData>(clear));
        Start();
        // A splash every 0.1 s, over the ground made below for it to land on, gives the particles
        // a full second to appear.
        SetField(rain, "_particles",
                 std::vector<WeatherParticlesData>{Splash(ParticlesType::WaterSplashSmall, 0.1f, {"Default"})});
        Ground(0.0f);
        weather->SetWeatherSmooth(rain, time);
        t.StepSeconds(1.0);
        ExpectColorsNear(Shown(), clear.WeatherColors(), "the colours never move");
        EXPECT_EQ(weather->TreesWindData(), rain.TreesWindData());
        EXPECT_GT(particles->Count(ParticlesType::WaterSplashSmall), 0) << "the splashes come";
        engine::Object::Destroy(&weather->GetGameObject());
        t.Step();
        // The recorder is shared by both passes. Without this the second pass would count the
        // splashes of the first and pass without any of its own.
        particles->played.clear();
    }
}

TEST_F(LevelWeatherTest, EveryChangePublishesTheLightsThenTheSunColourThenTheUpdate)
{
    Start();
    std::vector<std::string> journal;
    weather->SunColorChanged().Subscribe(
        [&](const engine::Color& color)
        {
            journal.push_back("sun");
            EXPECT_EQ(color, weather->SunColor());
            EXPECT_EQ(sun->GetColor(), color) << "the sun light is coloured first";
            // Checked inside the handler: by the time the sun event is raised, the renderer must
            // already have the new ambient light, so a listener may read either.
            EXPECT_EQ(t->Module<engine::RenderSystem>().AmbientLight(), rain.WeatherColors().AmbientColor);
        });
    weather->WeatherDataUpdated().Subscribe(
        [&](ILevelWeather& updated)
        {
            journal.push_back("updated");
            EXPECT_EQ(&updated, static_cast<ILevelWeather*>(weather));
        });
    weather->SetWeatherImmediate(rain);
    EXPECT_EQ(journal, (std::vector<std::string>{"sun", "updated"}));

    journal.clear();
    // Blending from rain to rain leaves the colours as they are, so the handler's comparison with
    // rain's ambient light holds for these events as well. The first pair comes from the call, the
    // second from the one frame.
    weather->SetWeatherSmooth(rain, 0.1f);
    t.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"sun", "updated", "sun", "updated"}))
        << "the change, then each step of its blend";
}

TEST_F(LevelWeatherTest, AnImmediateChangeLeavesARunningBlendToGoOnTowardItsTarget)
{
    Start();
    t.SetFrameTime(0.25f);
    weather->SetWeatherSmooth(dusk, 1.0f);
    t.Step();
    // The blend is a quarter done here. It keeps its own start colours and clock, which the
    // immediate change does not touch.
    weather->SetWeatherImmediate(rain);
    ExpectColorsNear(Shown(), rain.WeatherColors(), "the immediate change shows at once");
    t.Step();
    // Half of the way from `clear` to `dusk`: ambient red, for one, is between 0.8 and 0.2, so
    // 0.5. Rain's 0.4 plays no part in it.
    ExpectColorsNear(Shown(), WeatherColors::Lerp(clear.WeatherColors(), dusk.WeatherColors(), 0.5f),
                     "the blend overwrites it on its way to its own target");
    // The colours and the current preset part ways here: the preset is the one set last, while the
    // colours go on following the blend.
    EXPECT_EQ(weather->CurrentWeather(), &rain);
}

TEST_F(LevelWeatherTest, AForcedWeatherReappliesItsDefaultEveryFrameRestartingTheGroundTimers)
{
    Ground(0.0f);
    // The delay of 0.05 s is chosen against the 0.04 s frame below: one frame is too short for a
    // splash, two are enough.
    SetField(clear, "_particles",
             std::vector<WeatherParticlesData>{Splash(ParticlesType::WaterSplashSmall, 0.05f, {"Default"})});
    SetField(*weather, "_forceUpdateWeather", true);
    Start(false);
    weather->SetWeatherImmediate(rain);
    EXPECT_EQ(weather->CurrentWeather(), &rain) << "forced: let through while weather is off";
    t.Step();
    EXPECT_EQ(weather->CurrentWeather(), &clear) << "and the default is back the next frame";
    t.SetFrameTime(0.04f);
    // Twenty frames are 0.8 s in all, time for many splashes if the timers were left to run.
    t.Step(20);
    EXPECT_EQ(particles->played.size(), 0u) << "each frame starts its timers again: 0.05 s never passes";

    // The field is read again every frame, so clearing it stops the reapplying at once. The timers
    // now add up, 0.08 s after two frames, and splashes come although weather was started switched
    // off.
    SetField(*weather, "_forceUpdateWeather", false);
    t.Step(20);
    EXPECT_GT(particles->played.size(), 0u);
}

TEST_F(LevelWeatherTest, ASceneWithoutADefaultPresetIsMisconfigured)
{
    SetField(*weather, "_default", engine::Ref<WeatherData>());
    // Construct and Initialize are called directly, without Start, so nothing is bound and no
    // frame runs around the expected failure.
    weather->Construct(*particles, *camera, true);
    try
    {
        weather->Initialize();
        // Reached only if Initialize returned. The try block is used in place of EXPECT_THROW so
        // that the message can be compared too.
        FAIL() << "no default, no error";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "LevelWeather 'Weather' has no _default weather preset");
    }
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "LevelWeather 'Weather' has no _default weather preset"));
}

} // namespace
} // namespace QuorvaneTests
