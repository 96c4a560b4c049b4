// The world shaders on the GL backend, drawn in a window on a virtual X server of the test's own and read back:
// the toon ramp, the water's depth colours and foam, the foliage's sway.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "tests/app/window/VirtualDisplay.h"
#include "tests/support/GlDriver.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// LeakSanitizer looks this hook up by its plain C name, so it needs C linkage and a place outside
// the namespaces.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return QuorvaneTests::GlDriverLeakSuppressions;
}

namespace
{
using namespace engine;

// Channels from 0 to 255, kept as int so that differences can go below zero.
struct Rgb
{
    int r, g, b;
};

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 3)
{
    // Each channel must be within the tolerance by itself; a large error in one is not evened out
    // by the others.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

Rgb Bytes(float r, float g, float b)
{
    // Clamps before scaling, so light above 1 gives 255, and rounds to the nearest: 0.28 * 255 =
    // 71.4 becomes 71.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); };
    return Rgb{byte(r), byte(g), byte(b)};
}

// Sets up a camera, a sun and an ambient light whose numbers the tests use to work out the exact
// colours they expect. A test makes materials, places quads, calls Draw once and then samples with
// At.
class ShaderLooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping returns from here with t and render still null; the test body then doesn't run.
        if (!display.skip.empty())
            GTEST_SKIP() << display.skip;
        ASSERT_FALSE(display.name.empty()) << display.problem;
        // Set before the backend is made, so that its window opens on the virtual display and not
        // on the user's.
        setenv("DISPLAY", display.name.c_str(), 1);
        EngineSettings settings;
        settings.headless = false;
        t = std::make_unique<engine::testing::TestEngine>(settings);
        auto backend = std::make_unique<GlRenderBackend>(WindowSettings{});
        QuorvaneTests::KeepGlDriverLoaded();
        render = &(*t)->AddModule<RenderSystem>(std::move(backend));
        (*t)->Scenes().RegisterScene("Looks", [](engine::Scene&) {});
        t->LoadScene("Looks");

        // Orthographic, 10 units high, looking along +z at the quads on z = 0, which face it.
        GameObject& eye = SceneNow().CreateGameObject("Eye");
        eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(true);
        // Half the height of the view: 5 up and 5 down make the 10 units that At divides by.
        camera.SetOrthographicSize(5.0f);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        // Black also marks a spot that no quad covers, which the foliage test relies on.
        camera.SetBackgroundColor(Color{0.0f, 0.0f, 0.0f, 1.0f});
        // The sun shines along +z, straight onto the quads' faces.
        Light& sun = SceneNow().CreateGameObject("Sun").AddComponent<Light>();
        sun.SetColor(Color::White());
        sun.SetIntensity(1.0f);
        render->SetSun(&sun);
        // With the sun's 1.0 a fully lit face gets 0.2 + 1.0 = 1.2 times its base colour, and an
        // unlit one 0.2 times.
        render->SetAmbientLight(Color{0.2f, 0.2f, 0.2f, 1.0f});
    }

    engine::Scene& SceneNow() { return *(*t)->Scenes().ActiveScene(); }

    // The name must be one that Shader::Find knows, as the result is dereferenced at once.
    // Materials are held by pointer, so a returned reference stays good when the vector grows.
    Material& Make(const char* shader)
    {
        materials.push_back(std::make_unique<Material>(*Shader::Find(shader)));
        return *materials.back();
    }

    // A unit quad at (x, y) whose four vertices carry the colour.
    void Quad(float x, float y, Material& material, const Color& vertexColor = Color::White())
    {
        std::unique_ptr<Mesh> mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
        // One colour for each vertex; the shaders read it as data, such as water depth or sway,
        // not just as a tint.
        const std::vector<Color> colors(mesh->Vertices().size(), vertexColor);
        mesh->SetColors(colors);
        GameObject& go = SceneNow().CreateGameObject("Quad");
        go.GetTransform().SetPosition({x, y, 0.0f});
        go.AddComponent<MeshFilter>().SetSharedMesh(mesh.get());
        go.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
        // The filter was given the raw pointer, so the mesh is kept here for the rest of the test.
        // Moving the unique_ptr doesn't move the mesh.
        meshes.push_back(std::move(mesh));
    }

    // Draws a frame and reads the colour at a world point of the z = 0 plane.
    void Draw()
    {
        t->Step();
        // A failed ASSERT leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(render->Backend().ReadLastFrame(pixels, width, height));
    }
    Rgb At(float x, float y) const
    {
        // Pixels per world unit, 72 for a height of 720. At(-3, 2) then gives px = 640 - 216 = 424
        // and py = 360 - 144 = 216.
        const float unit = static_cast<float>(height) / 10.0f;
        const int px = static_cast<int>(static_cast<float>(width) * 0.5f + x * unit);
        const int py = static_cast<int>(static_cast<float>(height) * 0.5f - y * unit); // the top row first
        // Four bytes a pixel, rows without padding. The index isn't checked, so the point must lie
        // inside the view.
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(py) * width + px) * 4;
        return Rgb{p[0], p[1], p[2]};
    }

    // Declared before the engine and so destroyed after it: the display outlives the window on it.
    QuorvaneTests::VirtualDisplay display{true, "1280x720"};
    std::unique_ptr<engine::testing::TestEngine> t;
    RenderSystem* render = nullptr;
    std::vector<std::unique_ptr<Material>> materials;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(ShaderLooks, ToonTakesItsBaseColourThroughTheRampsThresholdAndStrength)
{
    const Color base{0.8f, 0.4f, 0.2f, 1.0f};
    Material& lit = Make("Quorvane/Toon");
    lit.SetColor("_BaseColor", base);
    // The second number is the threshold and the third the strength. Past 0.5 the sun counts half,
    // so the light is 0.2 + 0.5 = 0.7 and red comes to 0.8 * 0.7 = 0.56, or 143.
    lit.SetVector("_HighlightRampSmoothAndThreshold", Vector4{0.05f, 0.5f, 0.5f, 0.0f});
    Material& shaded = Make("Quorvane/Toon");
    shaded.SetColor("_BaseColor", base);
    // Differs from lit in the threshold alone. Even a quad facing the sun stays short of 1.5, so
    // only the ambient 0.2 is left.
    shaded.SetVector("_HighlightRampSmoothAndThreshold", Vector4{0.05f, 1.5f, 0.5f, 0.0f});
    // Its ramp vector is left unset, which is the case under test.
    Material& plain = Make("Quorvane/Toon");
    plain.SetColor("_BaseColor", base);
    Quad(-3.0f, 2.0f, lit);
    Quad(-3.0f, -2.0f, shaded);
    Quad(0.0f, 2.0f, plain);
    ASSERT_NO_FATAL_FAILURE(Draw());

    EXPECT_TRUE(Near(At(-3.0f, 2.0f), Bytes(0.8f * 0.7f, 0.4f * 0.7f, 0.2f * 0.7f)))
        << "facing the sun past the threshold: ambient plus half the sun";
    EXPECT_TRUE(Near(At(-3.0f, -2.0f), Bytes(0.8f * 0.2f, 0.4f * 0.2f, 0.2f * 0.2f)))
        << "short of the threshold: the ambient light only";
    EXPECT_TRUE(Near(At(0.0f, 2.0f), Bytes(0.8f * 1.2f, 0.4f * 1.2f, 0.2f * 1.2f)))
        << "without a ramp: the whole sun on the lit side";
}

TEST_F(ShaderLooks, WaterGoesFromShallowToDeepByVertexAlphaWithFoamAtTheEdge)
{
    Material& water = Make("Quorvane/Water");
    water.SetColor("_ShallowWater", Color{0.0f, 1.0f, 0.0f, 1.0f});
    water.SetColor("_DeepWater", Color{0.0f, 0.0f, 1.0f, 1.0f});
    // Alpha 0 hides this foam, so the three quads with this material show the depth colours alone.
    water.SetColor("_FoamColor", Color{1.0f, 1.0f, 1.0f, 0.0f});
    Material& foamy = Make("Quorvane/Water");
    foamy.SetColor("_ShallowWater", Color{0.0f, 1.0f, 0.0f, 1.0f});
    foamy.SetColor("_DeepWater", Color{0.0f, 0.0f, 1.0f, 1.0f});
    foamy.SetColor("_FoamColor", Color{1.0f, 0.0f, 0.0f, 1.0f});
    Quad(-3.0f, 2.0f, water, Color{1.0f, 1.0f, 1.0f, 0.0f});
    Quad(-3.0f, -2.0f, water, Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Half the alpha mixes half of each colour: green and blue both come to 0.5, or 128.
    Quad(0.0f, 2.0f, water, Color{1.0f, 1.0f, 1.0f, 0.5f});
    // The same alpha 0 as the shallow quad above, but with opaque red foam, which has to cover the
    // green entirely.
    Quad(0.0f, -2.0f, foamy, Color{1.0f, 1.0f, 1.0f, 0.0f});
    Quad(3.0f, -2.0f, foamy, Color{1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_NO_FATAL_FAILURE(Draw());

    EXPECT_TRUE(Near(At(-3.0f, 2.0f), Bytes(0.0f, 1.0f, 0.0f))) << "alpha 0: shallow (its foam is see-through)";
    EXPECT_TRUE(Near(At(-3.0f, -2.0f), Bytes(0.0f, 0.0f, 1.0f))) << "alpha 1: deep";
    EXPECT_TRUE(Near(At(0.0f, 2.0f), Bytes(0.0f, 0.5f, 0.5f))) << "between the two";
    EXPECT_TRUE(Near(At(0.0f, -2.0f), Bytes(1.0f, 0.0f, 0.0f))) << "the foam at the shallowest edge";
    EXPECT_TRUE(Near(At(3.0f, -2.0f), Bytes(0.0f, 0.0f, 1.0f))) << "and none in the deep";
}

TEST_F(ShaderLooks, FoliageSwaysByTheWindAsFarAsItsVertexRed)
{
    const Color base{0.2f, 0.6f, 0.2f, 1.0f};
    Material& leaves = Make("Quorvane/Foliage");
    leaves.SetColor("_BaseColor", base);
    leaves.SetFloat("_WindStrength", 3.0f);
    // With no speed the sway doesn't depend on time, so the result is the same whenever the frame
    // is drawn.
    leaves.SetFloat("_WindSpeed", 0.0f);
    // At x = 2.618 the sway's phase is near a quarter turn: the whole quad moves about 3 units right.
    const float x = 2.618f;
    // Red 0 with green and blue at 1: were the vertex colour a tint, the quad would lose its red,
    // and the expected 0.24 would fail.
    Quad(x, 2.0f, leaves, Color{0.0f, 1.0f, 1.0f, 1.0f});
    Quad(x, -2.0f, leaves, Color{1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_NO_FATAL_FAILURE(Draw());

    const Rgb lit = Bytes(0.2f * 1.2f, 0.6f * 1.2f, 0.2f * 1.2f);
    EXPECT_TRUE(Near(At(x, 2.0f), lit)) << "red 0 stays rooted, toon lit (the vertex colour does not tint it)";
    EXPECT_TRUE(Near(At(x, -2.0f), Bytes(0.0f, 0.0f, 0.0f))) << "red 1 has moved off its place";
    // The moved quad's middle is near x + 3 and it reaches half a unit to each side, so x + 2.9
    // lies well within it and x is left bare.
    EXPECT_TRUE(Near(At(x + 2.9f, -2.0f), lit)) << "downwind";
}

} // namespace
