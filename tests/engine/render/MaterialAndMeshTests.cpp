/*
 * Checks materials, renderers, primitive meshes, run-time meshes and textures through their public
 * calls. Materials are tested alone first, then on primitives in a loaded scene, where a renderer
 * may share a material or take its own copy. Properties can be reached by name or by a numeric id,
 * and several tests switch between the two to show that both lead to one value. The mesh and
 * texture tests feed in both good and bad data, and check the reported failure as well as the
 * result.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>

namespace
{
using namespace engine;

TEST(Material, NamedPropertiesOfEveryKind)
{
    Material m(Shader::Get(ShaderKind::Unlit));
    m.SetColor("_EmissionColor", Color::Red());
    m.SetFloat("_Glossiness", 0.25f);
    m.SetInt("_UIZTestMode", 8);
    m.SetVector("_MainTex_ST", Vector4{2.0f, 2.0f, 0.5f, 0.0f});
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Red());
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m.GetInt("_UIZTestMode"), 8);
    EXPECT_EQ(m.GetVector("_MainTex_ST"), Vector4(2.0f, 2.0f, 0.5f, 0.0f));
    EXPECT_EQ(m.GetColor(), Color::White()) << "the main colour starts white";
    // The fallback argument is returned without being stored, which is why the property is still
    // absent on the next line.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 7.0f), 7.0f);
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetShader().Kind(), ShaderKind::Unlit);
}

TEST(Material, ACopyIsIndependentAndKeepsTheShader)
{
    Material original(Shader::Get(ShaderKind::Transparent));
    original.SetName("Glass");
    original.SetColor(Color::Blue());
    // The copy takes over the shader and the property values but gets an instance id of its own.
    // Both objects are changed or read afterwards, so shared property storage would show up as a
    // green original.
    Material copy(original);
    copy.SetName(original.Name() + " Overlay");
    copy.SetColor(Color::Green());
    EXPECT_EQ(original.GetColor(), Color::Blue());
    EXPECT_EQ(copy.GetColor(), Color::Green());
    EXPECT_EQ(copy.GetShader().Kind(), ShaderKind::Transparent);
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    EXPECT_TRUE(copy.IsTransparent());
}

TEST(Material, UnknownShaderNamesAreRefused)
{
    Material m;
    // The explicit string_view selects the overload that looks a shader up by name. An unknown
    // name returns false and leaves the default material on its Lit shader.
    EXPECT_FALSE(m.SetShader(std::string_view("Legacy/Bumped")));
    EXPECT_EQ(m.GetShader().Kind(), ShaderKind::Lit);
    EXPECT_NE(Shader::Find("UI/Distance Field Mobile Overlay"), nullptr);
    EXPECT_TRUE(Shader::Find("UI/Distance Field Overlay")->IsOverlayText());
}

// The weather's shaders exist without a window too, so that content naming them loads headless.
TEST(Material, TheWeathersShadersAreKnownByName)
{
    // The braced list needs elements of one type. std::tuple deduces const char* for each name, so
    // names of different lengths still give the same tuple type.
    for (const auto& [name, kind, queue] : {std::tuple{"Quorvane/Toon", ShaderKind::Toon, RenderQueue::Geometry},
                                            std::tuple{"Quorvane/Water", ShaderKind::Water, RenderQueue::Transparent},
                                            std::tuple{"Quorvane/Foliage", ShaderKind::Foliage, RenderQueue::Geometry}})
    {
        SCOPED_TRACE(name);
        const Shader* shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->Kind(), kind);
        EXPECT_EQ(shader->DefaultRenderQueue(), queue);
        // Comparing addresses shows that lookup by kind and lookup by name give the same shader
        // object, not two equal ones.
        EXPECT_EQ(&Shader::Get(kind), shader);
    }
}

// Gives each test an engine with a render system and an empty active scene, which is where
// CreatePrimitive puts its objects.
class RendererMaterials : public ::testing::Test
{
protected:
    RendererMaterials()
    {
        t->AddModule<RenderSystem>();
        t->Scenes().RegisterScene("Empty", [](Scene&) {});
        t.LoadScene("Empty");
    }
    engine::testing::TestEngine t;
};

TEST_F(RendererMaterials, TheOwnMaterialIsACopyMadeOnFirstUse)
{
    Material shared;
    shared.SetName("Stone");
    GameObject& a = CreatePrimitive(*t->Scenes().ActiveScene(), PrimitiveType::Cube, "A");
    GameObject& b = CreatePrimitive(*t->Scenes().ActiveScene(), PrimitiveType::Cube, "B");
    a.GetComponent<MeshRenderer>()->SetSharedMaterial(&shared);
    b.GetComponent<MeshRenderer>()->SetSharedMaterial(&shared);
    // The first GetMaterial() call makes the copy and gives it to this renderer; later calls
    // return that same object, as the address check below shows. The other cube is left on the
    // shared material.
    Material& own = a.GetComponent<MeshRenderer>()->GetMaterial();
    own.SetColor(Color::Red());
    EXPECT_EQ(shared.GetColor(), Color::White());
    // SharedMaterial() is used for the second cube because GetMaterial() would make a copy there
    // too, and the check would no longer look at the shared one.
    EXPECT_EQ(b.GetComponent<MeshRenderer>()->SharedMaterial()->GetColor(), Color::White());
    EXPECT_EQ(&a.GetComponent<MeshRenderer>()->GetMaterial(), &own);
    EXPECT_EQ(own.Name(), "Stone (Instance)");
}

TEST_F(RendererMaterials, AColourIsSetAndReadByPropertyIdOnTheOwnMaterialOnly)
{
    Material shared;
    shared.SetColor("_TintColor", Color::Blue());
    GameObject& a = CreatePrimitive(*t->Scenes().ActiveScene(), PrimitiveType::Cube, "A");
    a.GetComponent<MeshRenderer>()->SetSharedMaterial(&shared);
    Material& own = a.GetComponent<MeshRenderer>()->GetMaterial();
    const int tint = Shader::PropertyToID("_TintColor");

    // Black is the fallback here, so reading blue proves that the property was found and not
    // defaulted.
    EXPECT_EQ(own.GetColor(tint, Color::Black()), Color::Blue()) << "the copy keeps the shared colour";
    EXPECT_TRUE(own.SetColor(tint, Color::Red()));
    EXPECT_EQ(own.GetColor(tint, Color::Black()), Color::Red());
    EXPECT_EQ(own.GetColor("_TintColor"), Color::Red()) << "the id and the name name one property";
    EXPECT_EQ(shared.GetColor(tint, Color::Black()), Color::Blue()) << "the shared material is untouched";

    // An id can be had for a name that this material holds no property for, so having an id says
    // nothing about whether the property exists.
    const int missing = Shader::PropertyToID("_RimColor");
    EXPECT_FALSE(own.HasProperty(missing));
    EXPECT_FALSE(own.SetColor(missing, Color::Green())) << "an id has no name to add a property under";
    // The refused call must leave no trace: the property is still absent and the read below still
    // gives its fallback.
    EXPECT_FALSE(own.HasProperty(missing));
    EXPECT_EQ(own.GetColor(missing, Color::Yellow()), Color::Yellow()) << "an absent property reads as the default";
    // Setting by name creates the property. The id taken earlier then reaches it, so ids may be
    // fetched once, ahead of time, and kept.
    own.SetColor("_RimColor", Color::Black());
    EXPECT_TRUE(own.SetColor(missing, Color::Green())) << "added once by name, it is set by id";
    EXPECT_EQ(own.GetColor("_RimColor"), Color::Green());
}

TEST(Material, FloatsAndVectorsAreSetAndReadByPropertyIdOnceAddedByName)
{
    // The same rule as for colours, on a material that belongs to no renderer: setting by id
    // changes an existing property and returns false for an absent one.
    Material m(Shader::Get(ShaderKind::Lit));
    const int strength = Shader::PropertyToID("_WindStrength");
    const int ramp = Shader::PropertyToID("_HighlightRampSmoothAndThreshold");
    EXPECT_FALSE(m.SetFloat(strength, 0.5f)) << "an id has no name to add a property under";
    EXPECT_FALSE(m.SetVector(ramp, Vector4{1.0f}));
    EXPECT_FALSE(m.HasProperty(strength));
    EXPECT_FLOAT_EQ(m.GetFloat(strength, 3.0f), 3.0f) << "an absent property reads as the default";
    EXPECT_EQ(m.GetVector(ramp, Vector4{2.0f}), Vector4{2.0f});

    // The properties are added with zeros, and the reads below use zero as fallback, so the new
    // values can come from nowhere but the calls by id.
    m.SetFloat("_WindStrength", 0.0f);
    m.SetVector("_HighlightRampSmoothAndThreshold", Vector4{0.0f});
    EXPECT_TRUE(m.SetFloat(strength, 0.032f));
    EXPECT_TRUE(m.SetVector(ramp, Vector4{0.1f, 0.5f, 0.8f, 0.0f}));
    EXPECT_FLOAT_EQ(m.GetFloat(strength, 0.0f), 0.032f);
    EXPECT_FLOAT_EQ(m.GetFloat("_WindStrength"), 0.032f) << "the id and the name name one property";
    EXPECT_EQ(m.GetVector(ramp, Vector4{0.0f}), Vector4(0.1f, 0.5f, 0.8f, 0.0f));
    EXPECT_EQ(m.GetVector("_HighlightRampSmoothAndThreshold"), Vector4(0.1f, 0.5f, 0.8f, 0.0f));

    Material copy(m);
    // This property exists in the copy already, so setting it by id succeeds without adding it by
    // name again.
    EXPECT_TRUE(copy.SetFloat(strength, 1.0f));
    EXPECT_FLOAT_EQ(m.GetFloat(strength, 0.0f), 0.032f) << "a copy's properties are its own";
}

TEST_F(RendererMaterials, PropertyBlocksAreCopiedIntoTheRenderer)
{
    GameObject& go = CreatePrimitive(*t->Scenes().ActiveScene(), PrimitiveType::Sphere);
    MeshRenderer& r = *go.GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_VertexTintColor", Color::Yellow());
    r.SetPropertyBlock(block);
    // Changing the block after handing it over must not reach the renderer; to apply a change, the
    // block has to be set again. The yellow read back below is the value from the time of the
    // call.
    block.SetColor("_VertexTintColor", Color::Black());
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read);
    Color c;
    // The colour arrives through the out argument, so the test stops here if the property is
    // missing and doesn't go on to compare a colour that was not read.
    ASSERT_TRUE(read.TryGetColor(Shader::PropertyToID("_VertexTintColor"), c));
    EXPECT_EQ(c, Color::Yellow());
}

TEST_F(RendererMaterials, OnlyEnabledActiveRenderersAreKnown)
{
    GameObject& go = CreatePrimitive(*t->Scenes().ActiveScene(), PrimitiveType::Cube);
    RenderSystem& render = t->Module<RenderSystem>();
    EXPECT_EQ(render.RendererCount(), 1);
    go.SetActive(false);
    EXPECT_EQ(render.RendererCount(), 0);
    // The object is made active again first, so that the zero below is caused by the disabled
    // component alone.
    go.SetActive(true);
    go.GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(render.RendererCount(), 0);
}

// A primitive takes its mesh from the render system of its scene's engine, not from whichever engine was made
// last: that one's meshes go with it.
TEST_F(RendererMaterials, APrimitiveUsesTheMeshesOfItsScenesEngine)
{
    // Declared after the fixture's engine and destroyed before it, so this engine is the most
    // recent one when the primitive is made in the other engine's scene.
    engine::testing::TestEngine inner; // current while it lives
    RenderSystem& innerRender = inner->AddModule<RenderSystem>();
    GameObject& go = CreatePrimitive(*t->Scenes().ActiveScene(), PrimitiveType::Cube, "Crate");
    // Each render system has its own cube mesh, so the addresses tell which engine supplied it.
    // The counts below show that the renderer registered with the scene's engine too.
    EXPECT_EQ(go.GetComponent<MeshFilter>()->SharedMesh(),
              &t->Module<RenderSystem>().PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_NE(go.GetComponent<MeshFilter>()->SharedMesh(), &innerRender.PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_EQ(t->Module<RenderSystem>().RendererCount(), 1);
    EXPECT_EQ(innerRender.RendererCount(), 0);
}

class Primitive : public ::testing::TestWithParam<PrimitiveType>
{
};

// Indexed by the numeric value of PrimitiveType, so the order must follow the enumerators, not the
// order of the values in the instantiation below. A new primitive needs its name at the matching
// place.
const char* const PrimitiveNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

TEST_P(Primitive, FacesWindClockwiseSeenFromOutside)
{
    const auto mesh = Mesh::CreatePrimitive(GetParam());
    ASSERT_FALSE(mesh->Triangles().empty());
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    const auto& tri = mesh->Triangles();
    // Three consecutive indices form one triangle, so i / 3 in the failure message is the
    // triangle's number.
    for (std::size_t i = 0; i < tri.size(); i += 3)
    {
        const auto a = static_cast<std::size_t>(tri[i]), b = static_cast<std::size_t>(tri[i + 1]),
                   c = static_cast<std::size_t>(tri[i + 2]);
        // The cross product's direction depends on the order of the corners. It must point to the
        // same side as the sum of the corner normals; swapping two corners of a triangle flips its
        // sign and fails the check.
        const Vector3 face = Vec::Cross(v[b] - v[a], v[c] - v[a]);
        // Triangles with practically no area have no usable direction and are skipped. The cross
        // product's length is twice the area, so the limit of 1e-12 on its square means an area of
        // 5e-7.
        if (Vec::SqrMagnitude(face) < 1e-12f)
            continue;
        EXPECT_GT(Vec::Dot(face, n[a] + n[b] + n[c]), 0.0f) << "triangle " << i / 3;
    }
    EXPECT_EQ(mesh->UVs().size(), v.size());
}

INSTANTIATE_TEST_SUITE_P(All, Primitive,
                         ::testing::Values(PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                           PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad),
                         [](const ::testing::TestParamInfo<PrimitiveType>& info)
                         { return std::string(PrimitiveNames[static_cast<int>(info.param)]); });

TEST(MeshData, PrimitiveSizes)
{
    EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveType::Cube)->GetBounds().Size(), Vector3(1.0f));
    EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveType::Plane)->GetBounds().Size(), Vector3(10.0f, 0.0f, 10.0f));
    // The height of 2 includes the rounded ends, since the bounds enclose the whole mesh; the
    // width of 1 means a radius of 0.5.
    const Vector3 capsule = Mesh::CreatePrimitive(PrimitiveType::Capsule)->GetBounds().Size();
    EXPECT_NEAR(capsule.y, 2.0f, 1e-4f);
    EXPECT_NEAR(capsule.x, 1.0f, 1e-3f);
}

TEST(MeshData, MeshesBuiltAtRunTimeCheckTheirTriangles)
{
    engine::testing::TestEngine t;
    Mesh mesh("Strip");
    const Vector3 positions[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    // The positions come first because indices are checked against them: with three vertices, 0 to
    // 2 are valid.
    mesh.SetVertices(positions);
    // The count is right and only the index 3 is out of range. The next array is the reverse:
    // valid indices, but two of them make no whole triangle. That separates the two exception
    // types.
    const int bad[] = {0, 1, 3};
    EXPECT_THROW(mesh.SetTriangles(bad), std::out_of_range);
    const int odd[] = {0, 1};
    EXPECT_THROW(mesh.SetTriangles(odd), std::invalid_argument);
    const int good[] = {0, 1, 2};
    // Read after the refused calls, so the growth checked below must come from the accepted
    // triangles or the new normals.
    const auto version = mesh.Version();
    mesh.SetTriangles(good);
    // The edges from the first corner are (0, 1, 0) and (1, 1, 0); their cross product is (0, 0,
    // -1), the normal expected below.
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.Version(), version);
    EXPECT_NEAR(mesh.Normals()[0].z, -1.0f, 1e-5f) << "clockwise from -Z faces -Z";
}

TEST(TextureData, PixelsRoundTripAndBadImagesAreRefused)
{
    engine::testing::TestEngine t;
    Texture2D tex(4, 2);
    // The last pixel of a 4 by 2 texture: with x and y swapped, the position would lie outside it.
    tex.SetPixel(3, 1, Color{1.0f, 0.0f, 0.0f, 0.5f});
    const Color c = tex.GetPixel(3, 1);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // The tolerance leaves room for alpha kept in coarse steps: in eight bits, for instance, 0.5
    // becomes 128 / 255, about 0.502.
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    // Bytes that can't be decoded give false and a logged warning, not an exception, so callers
    // have to look at the result.
    EXPECT_FALSE(tex.LoadImage(junk));
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Warning, "not an image"));
    EXPECT_EQ(tex.Width(), 4) << "a failed load keeps the texture";
}

// A texture asset named without an image is one opaque white pixel, so that what draws it shows its own colour;
// a sized one starts opaque black, to be filled.
TEST(TextureData, AContentTextureStartsWhiteAndASizedOneBlack)
{
    const Color content = Texture2D().GetPixel(0, 0);
    // With channels of at most 1, a sum of 4 means that red, green, blue and alpha are all full.
    EXPECT_EQ(content.r + content.g + content.b + content.a, 4.0f);
    const Color sized = Texture2D(2, 2).GetPixel(1, 1);
    EXPECT_EQ(sized.r + sized.g + sized.b, 0.0f);
    // Alpha is checked apart from the colour sum, because a fully transparent black would pass the
    // line above as well.
    EXPECT_EQ(sized.a, 1.0f);
}

} // namespace
