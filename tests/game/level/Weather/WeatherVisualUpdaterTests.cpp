// The visual updaters: the copies of the materials they drive and the values they write on them.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/level/Weather/ColorTintVisualUpdater.h"
#include "game/level/Weather/WaterVisualUpdater.h"
#include "game/level/Weather/WindDataType.h"
#include "game/level/Weather/WindVisualUpdater.h"
#include "tests/game/level/Weather/WeatherFixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Weather::ColorTintVisualUpdater;
using Quorvane::Level::Weather::WaterVisualUpdater;
using Quorvane::Level::Weather::WeatherVisualUpdater;
using Quorvane::Level::Weather::WindDataType;
using Quorvane::Level::Weather::WindVisualUpdater;

// The weather is started in the constructor, before any updater exists. Tests then create
// materials, updaters and renderers and step a frame, in which an updater gathers the renderers
// below it, so the parts must be in place before that frame.
class WeatherVisualUpdaterTest : public WeatherFixture
{
protected:
    WeatherVisualUpdaterTest() { Start(); }

    engine::Material& Make(const char* name, const char* shader)
    {
        // The result of Find is dereferenced, so the name must be that of an existing shader.
        materials.push_back(std::make_unique<engine::Material>(*engine::Shader::Find(shader)));
        materials.back()->SetName(name);
        return *materials.back();
    }

    // The field is written after AddComponent and has to be set before the next frame, when the
    // updater resolves the shader name.
    template <class T> T& Updater(const char* name, const char* shader = "Quorvane/Toon")
    {
        T& updater = SceneNow().CreateGameObject(name).AddComponent<T>();
        SetField(updater, "_shaderToMatch", std::string(shader));
        return updater;
    }

    // A renderer under the updater's object, drawn with the material (none when null).
    engine::MeshRenderer& Under(engine::Component& updater, engine::Material* material, bool active = true)
    {
        engine::GameObject& go = SceneNow().CreateGameObject("Part");
        go.GetTransform().SetParent(&updater.GetTransform());
        auto& renderer = go.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(material);
        // Done before a frame is stepped, so the updater meets an inactive renderer from the
        // start.
        go.SetActive(active);
        return renderer;
    }

    // Held by pointer so that growth of the vector does not move a material whose reference a test
    // keeps.
    std::vector<std::unique_ptr<engine::Material>> materials;
};

// Walked from the end, the bare renderer and the lit one are skipped, c makes copy 0 from stone, b
// makes copy 1 from wood, and a finds the stone copy already made: 2 materials for 3 renderers.
TEST_F(WeatherVisualUpdaterTest, EachSourceMaterialUnderAnUpdaterIsCopiedOnceAndSharedByItsRenderers)
{
    engine::Material& stone = Make("Stone", "Quorvane/Toon");
    engine::Material& wood = Make("Wood", "Quorvane/Toon");
    engine::Material& plain = Make("Plain", "Quorvane/Lit");
    auto& updater = Updater<ColorTintVisualUpdater>("Houses");
    engine::MeshRenderer& a = Under(updater, &stone);
    engine::MeshRenderer& b = Under(updater, &wood);
    engine::MeshRenderer& c = Under(updater, &stone, false);
    engine::MeshRenderer& other = Under(updater, &plain);
    engine::MeshRenderer& bare = Under(updater, nullptr);
    t.Step();

    ASSERT_EQ(updater.MaterialsCount(), 2u);
    EXPECT_EQ(updater.RenderersCount(), 3u) << "an inactive one too; the lit and the bare ones are not driven";
    EXPECT_EQ(updater.MaterialAt(0).Name(), "Stone [Dynamic Copy]") << "walked from the last renderer";
    EXPECT_EQ(updater.MaterialAt(1).Name(), "Wood [Dynamic Copy]");
    EXPECT_EQ(a.SharedMaterial(), &updater.MaterialAt(0));
    EXPECT_EQ(c.SharedMaterial(), a.SharedMaterial()) << "one copy per source material";
    EXPECT_EQ(b.SharedMaterial(), &updater.MaterialAt(1));
    EXPECT_EQ(other.SharedMaterial(), &plain) << "another shader's material is left alone";
    EXPECT_EQ(bare.SharedMaterial(), nullptr);
}

// A copy is shared within one updater but not between two, so updaters with different settings
// over one source, like the trees and the grass further down, do not overwrite each other's
// values.
TEST_F(WeatherVisualUpdaterTest, TwoUpdatersOverOneMaterialMakeTwoCopies)
{
    engine::Material& stone = Make("Stone", "Quorvane/Toon");
    auto& first = Updater<ColorTintVisualUpdater>("First");
    auto& second = Updater<ColorTintVisualUpdater>("Second");
    engine::MeshRenderer& a = Under(first, &stone);
    engine::MeshRenderer& b = Under(second, &stone);
    t.Step();
    ASSERT_NE(a.SharedMaterial(), nullptr);
    EXPECT_NE(a.SharedMaterial(), b.SharedMaterial());
    EXPECT_NE(a.SharedMaterial(), &stone);
}

TEST_F(WeatherVisualUpdaterTest, TheTintMultipliesEachCopysOwnColourBySunAlphaTooAndHalvesTheRampOnce)
{
    engine::Material& stone = Make("Stone", "Quorvane/Toon");
    stone.SetColor("_BaseColor", engine::Color{0.8f, 0.6f, 0.4f, 1.0f});
    stone.SetVector("_HighlightRampSmoothAndThreshold", engine::Vector4{0.1f, 0.2f, 1.2f, 0.3f});
    engine::Material& wood = Make("Wood", "Quorvane/Toon");
    auto& updater = Updater<ColorTintVisualUpdater>("Houses");
    Under(updater, &stone);
    Under(updater, &wood);
    t.Step();
    // Indexes run against the order of creation: wood's renderer was added last and is walked
    // first, so wood holds index 0.
    engine::Material& stoneCopy = updater.MaterialAt(1);
    engine::Material& woodCopy = updater.MaterialAt(0);
    const engine::Color clearSun = clear.WeatherColors().SunColor;
    EXPECT_EQ(stoneCopy.GetColor("_BaseColor"), (engine::Color{0.8f, 0.6f, 0.4f, 1.0f} * clearSun));
    EXPECT_EQ(woodCopy.GetColor("_BaseColor"), clearSun) << "no colour of its own: white";
    EXPECT_EQ(stoneCopy.GetVector("_HighlightRampSmoothAndThreshold"), (engine::Vector4{0.1f, 0.2f, 0.6f, 0.3f}));
    EXPECT_FALSE(woodCopy.HasProperty("_HighlightRampSmoothAndThreshold")) << "nothing to halve";
    EXPECT_EQ(stone.GetVector("_HighlightRampSmoothAndThreshold"), (engine::Vector4{0.1f, 0.2f, 1.2f, 0.3f}))
        << "the source stays";

    // The new colour is the material's own colour times the new sun. Multiplying the tinted copy
    // instead would leave the clear sun's factor in the result and pile up with each change.
    weather->SetWeatherImmediate(rain); // a sun of alpha 0.5
    const engine::Color rainSun = rain.WeatherColors().SunColor;
    EXPECT_EQ(stoneCopy.GetColor("_BaseColor"), (engine::Color{0.8f, 0.6f, 0.4f, 1.0f} * rainSun))
        << "from its own colour again, not the tinted one";
    EXPECT_FLOAT_EQ(stoneCopy.GetColor("_BaseColor").a, 0.5f) << "the alpha multiplied";
    // This is the third write to the copy. Halving at each of them would have taken z from 1.2
    // through 0.6 and 0.3 to 0.15.
    weather->SetWeatherImmediate(clear);
    EXPECT_EQ(stoneCopy.GetVector("_HighlightRampSmoothAndThreshold"), (engine::Vector4{0.1f, 0.2f, 0.6f, 0.3f}))
        << "halved once only";
}

TEST_F(WeatherVisualUpdaterTest, WaterAndWindUpdatersWriteTheWeathersValuesOnEveryChange)
{
    engine::Material& sea = Make("Sea", "Quorvane/Water");
    engine::Material& leaves = Make("Leaves", "Quorvane/Foliage");
    auto& water = Updater<WaterVisualUpdater>("Water", "Quorvane/Water");
    auto& trees = Updater<WindVisualUpdater>("Trees", "Quorvane/Foliage");
    auto& grass = Updater<WindVisualUpdater>("Grass", "Quorvane/Foliage");
    // The trees updater keeps the default type, which reads the trees' wind; grass needs its own
    // type before the frame that makes the first write.
    SetField(grass, "_windType", WindDataType::GrassWind);
    Under(water, &sea);
    Under(trees, &leaves);
    Under(grass, &leaves);
    // The first frame already writes the clear weather's values, with no change of weather needed.
    t.Step();
    engine::Material& seaCopy = water.MaterialAt(0);
    EXPECT_EQ(seaCopy.GetColor("_ShallowWater"), clear.WeatherColors().ShallowWaterColor);
    EXPECT_EQ(seaCopy.GetColor("_DeepWater"), clear.WeatherColors().DeepWaterColor);
    EXPECT_EQ(seaCopy.GetColor("_FoamColor"), clear.WeatherColors().FoamColor);
    EXPECT_FLOAT_EQ(trees.MaterialAt(0).GetFloat("_WindStrength"), clear.TreesWindData().Strength);

    // No frame is stepped after this: the new values reach the materials within the call.
    weather->SetWeatherImmediate(rain);
    EXPECT_EQ(seaCopy.GetColor("_ShallowWater"), rain.WeatherColors().ShallowWaterColor);
    EXPECT_EQ(seaCopy.GetColor("_DeepWater"), rain.WeatherColors().DeepWaterColor);
    EXPECT_EQ(seaCopy.GetColor("_FoamColor"), rain.WeatherColors().FoamColor);
    EXPECT_FLOAT_EQ(trees.MaterialAt(0).GetFloat("_WindStrength"), 0.5f);
    EXPECT_FLOAT_EQ(trees.MaterialAt(0).GetFloat("_WindSpeed"), 6.0f);
    EXPECT_FLOAT_EQ(grass.MaterialAt(0).GetFloat("_WindStrength"), 0.25f);
    EXPECT_FLOAT_EQ(grass.MaterialAt(0).GetFloat("_WindSpeed"), 4.0f);
    EXPECT_FALSE(leaves.HasProperty("_WindStrength")) << "the source is not written";
}

// Creating the updater goes through; the first frame then throws and leaves a log entry with the
// class, the object's name and the bad value. No renderer is needed to trigger it.
TEST_F(WeatherVisualUpdaterTest, AnUnknownShaderToMatchIsADesignerError)
{
    Updater<WaterVisualUpdater>("Pond", "Quorvane/Pond");
    EXPECT_THROW(t.Step(), std::logic_error);
    EXPECT_TRUE(
        t.HasLog(engine::LogLevel::Error, "WaterVisualUpdater 'Pond' has an unknown _shaderToMatch 'Quorvane/Pond'"));
}

TEST_F(WeatherVisualUpdaterTest, AnUpdaterGoneBeforeTheWeatherHearsNoMoreOfIt)
{
    engine::Material& stone = Make("Stone", "Quorvane/Toon");
    auto& updater = Updater<ColorTintVisualUpdater>("Houses");
    Under(updater, &stone);
    // Gives the updater a frame to take its renderer and start following the weather; without it
    // the destruction would have nothing to undo.
    t.Step();
    engine::Object::Destroy(&updater.GetGameObject());
    t.Step();
    // The weather passes its values on within this call, so a registration left behind would reach
    // the destroyed object here. The test passes by getting to its end.
    weather->SetWeatherImmediate(rain);
    SUCCEED() << "no call into the destroyed updater";
}

} // namespace
} // namespace QuorvaneTests
