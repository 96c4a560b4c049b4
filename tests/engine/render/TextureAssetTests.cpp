// A content texture reads the image its `_path` names below the content folder; a texture without one stays one
// white pixel, and a path that leaves the folder, a missing file or a file that is not an image stop the load with a
// content error naming the asset and the field.

#include "engine/registration/EngineTypes.h"
#include "engine/render/Texture.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/testing/TestEngine.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <string>
#include <vector>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

// An output stream does not create folders, so the parents are made first. Binary mode keeps the
// PNG bytes from being changed by newline translation. The temporary stream closes at the end of
// its statement, so the file is complete when the function returns.
void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A 2 x 3 image, top row first as image files keep it: red, green / blue, white / black, half-transparent grey.
std::string TinyPng()
{
    const std::uint8_t pixels[] = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                   255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
    std::string bytes;
    // The writer hands its output to a callback, possibly in several pieces, so each piece is
    // appended. The lambda has to convert to a plain function pointer and cannot capture, which is
    // why the string travels through the context pointer. The numbers are width 2, height 3, 4
    // channels and 8 bytes per row.
    stbi_write_png_to_func([](void* context, void* data, int size)
                           { static_cast<std::string*>(context)->append(static_cast<const char*>(data), size); },
                           &bytes, 2, 3, 4, pixels, 2 * 4);
    return bytes;
}

// Gives each test a content folder of its own on disk, mounted in a test engine, with one good
// image, one file that only claims to be an image, and an asset without a path.
class TextureAsset : public ::testing::Test
{
protected:
    TextureAsset()
    {
        // The test's name is part of the folder name, so different tests do not write into each
        // other's content.
        root = fs::temp_directory_path() /
               ("quorvane_textures_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an interrupted run may have left, as its destructor would not have cleaned
        // up.
        fs::remove_all(root);
        WriteFile(root / "project.json", R"({"scenes": [], "layers": ["Default"]})");
        WriteFile(root / "textures/Tiny.png", TinyPng());
        // The name ends in .png, so the load has to fail on the file's contents rather than on its
        // extension.
        WriteFile(root / "textures/NotAnImage.png", "plain text, not a picture");
        WriteFile(root / "assets/Plain.json", R"({"type": "Texture2D", "fields": {}})");
        WriteTexture("Tiny", "textures/Tiny.png");
        RegisterEngineTypes(t->Components());
        t.MountContent(root.string());
    }
    // Uses the overload that reports through an error code: an exception leaving a destructor
    // would end the whole test program.
    ~TextureAsset() override
    {
        std::error_code error;
        fs::remove_all(root, error);
    }

    // The asset's name is its file name without folder and extension, so "Tiny" becomes
    // assets/Tiny.json and is loaded as "Tiny". The path is pasted into the JSON unescaped and
    // must hold no quotes or backslashes.
    void WriteTexture(const std::string& name, const std::string& path)
    {
        WriteFile(root / "assets" / (name + ".json"),
                  R"({"type": "Texture2D", "fields": {"_path": ")" + path + R"("}})");
    }

    fs::path root;
    engine::testing::TestEngine t;
};

TEST_F(TextureAsset, ReadsTheImageItsPathNamesBottomRowFirst)
{
    Ref<Texture2D> texture = AssetDatabase::Current().Load<Texture2D>("Tiny");
    ASSERT_EQ(texture->Width(), 2);
    ASSERT_EQ(texture->Height(), 3);
    EXPECT_EQ(texture->ImagePath(), "textures/Tiny.png");
    EXPECT_EQ(texture->Format(), TextureFormat::RGBA32);
    // The file's last row is the texture's first.
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // Row r of the file lands at y = 2 - r, so the grey pixel in file row 2 is found at y 0 and
    // the red one in row 0 at y 2. The middle row keeps its place.
    EXPECT_NEAR(texture->GetPixel(1, 0).a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(texture->GetPixel(0, 2), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(texture->GetPixel(1, 2), (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(texture->GetPixel(0, 1), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
}

TEST_F(TextureAsset, WithoutAPathItStaysOneWhitePixel)
{
    Ref<Texture2D> texture = AssetDatabase::Current().Load<Texture2D>("Plain");
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 1);
    EXPECT_EQ(texture->GetPixel(0, 0), Color::White());
}

TEST_F(TextureAsset, BadPathsAreContentErrorsNamingTheAssetAndTheField)
{
    struct Case
    {
        const char* path;
        const char* problem;
    };
    // The first two paths leave the folder, one by a relative step and one by an absolute path.
    // "../outside.png" is not created here, yet the complaint expected is about the path, not
    // about a missing file.
    const Case cases[] = {
        {"../outside.png", "not a path inside the content folder"},
        {"/etc/hostname", "not a path inside the content folder"},
        {"textures/Missing.png", "there is no image file 'textures/Missing.png'"},
        {"textures/NotAnImage.png", "is not a PNG or JPEG image"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // A name of its own for each case, so that no load can be answered by an asset from an
        // earlier case.
        const std::string name = "Bad" + std::to_string(index++);
        WriteTexture(name, c.path);
        try
        {
            AssetDatabase::Current().Load<Texture2D>(name);
            // Reached only if the load did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.path << " loaded";
        }
        catch (const ContentError& error)
        {
            EXPECT_EQ(error.File(), "assets/" + name + ".json") << c.path;
            EXPECT_EQ(error.Field(), "_path") << c.path;
            // File and field must match exactly, but the problem only has to contain the expected
            // words.
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << c.path << ": " << error.Problem();
        }
    }
}

} // namespace
