/*
 * Checks that symbolic links can't carry a read out of the content folder, while links that stay
 * inside it still work. The fixture builds a real folder tree under /tmp, with links to a file
 * inside, to files outside and to a folder outside, and mounts it. The first tests ask the
 * database directly, through Exists, ReadFile and ListFiles. The parameterised ones then reach the
 * same links through references in scenes and assets, where the refusal has to survive being
 * wrapped in the outer error.
 */
#include "engine/core/Scene.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace SerializeTests
{
namespace
{

namespace fs = std::filesystem;
using engine::AssetDatabase;
using engine::ContentError;
using engine::testing::TestEngine;

void Write(const fs::path& file, const std::string& text)
{
    // The temporary stream closes at the end of its statement, so the text is on disk before
    // anything reads the file.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A content folder with links in it: to a file inside it, to a file outside it, and to a folder outside it.
class ContentLinkTest : public ::testing::Test
{
protected:
    ContentLinkTest()
    {
        // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/quorvane-links-XXXXXX";
        EXPECT_NE(mkdtemp(folder), nullptr);
        base = folder;
        content = base / "content";
        Write(content / "project.json", R"({"scenes": [], "firstScene": ""})");
        Write(content / "prefabs/Real.json", "{}");
        Write(base / "secret.json", "the outside world");
        // A plain text comparison would take ".../content-other/Other.json" for a file inside
        // ".../content", since the one starts with the other. This file catches a check that
        // forgets the separator.
        Write(base / "content-other/Other.json", "a sibling named like the content folder");
        Write(base / "elsewhere/Away.json", "{}");
        fs::create_symlink(content / "prefabs/Real.json", content / "prefabs/Alias.json");
        fs::create_symlink(base / "secret.json", content / "prefabs/Secret.json");
        fs::create_symlink(base / "content-other/Other.json", content / "prefabs/Other.json");
        // Here the folder is the link and the file behind it is an ordinary one, so looking at the
        // last part of a path is not enough to notice it.
        fs::create_symlink(base / "elsewhere", content / "prefabs/elsewhere");
        // A well-formed asset, so that a refusal can't be put down to its text.
        Write(base / "Away.json", R"({"type": "AnimationClip", "fields": {}})");
        fs::create_directories(content / "assets");
        fs::create_symlink(base / "Away.json", content / "assets/Away.json");
        engine::RegisterEngineTypes(engine->Components());
        // Mounted last, when the project file and the links are in place.
        engine.MountContent(content.string());
    }
    // remove_all deletes links without following them. The body runs before the members are
    // destroyed, so the folder goes while the engine still exists.
    ~ContentLinkTest() override { fs::remove_all(base); }

    fs::path base, content;
    TestEngine engine;
};

TEST_F(ContentLinkTest, ALinkLeadingOutsideTheContentFolderIsNotContent)
{
    AssetDatabase& database = AssetDatabase::Current();
    for (const char* outside : {"prefabs/Secret.json", "prefabs/Other.json", "prefabs/elsewhere/Away.json"})
    {
        EXPECT_FALSE(database.Exists(outside)) << outside;
        try
        {
            database.ReadFile(outside);
            // Records a failure without throwing, so the loop still tries the remaining paths.
            ADD_FAILURE() << outside << " was read";
        }
        catch (const ContentError& e)
        {
            EXPECT_EQ(e.File(), outside);
            EXPECT_NE(e.Problem().find("the file leads outside the content folder"), std::string::npos) << e.Problem();
        }
    }
    // Alias stays, as its target is inside. The two links to outside files and whatever lies
    // behind the linked folder are left out.
    EXPECT_EQ(database.ListFiles("prefabs"), (std::vector<std::string>{"prefabs/Alias.json", "prefabs/Real.json"}));
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning,
                                        "Content file 'prefabs/Secret.json' left out: the file "
                                        "leads outside the content folder"))
        << engine.DumpLogs();
}

TEST_F(ContentLinkTest, ALinkInsideTheContentFolderAndALinkedContentFolderStillRead)
{
    EXPECT_TRUE(AssetDatabase::Current().Exists("prefabs/Alias.json"));
    EXPECT_EQ(AssetDatabase::Current().ReadFile("prefabs/Alias.json"), "{}");

    // The content folder itself reached through a link, as an installed game may be.
    fs::create_symlink(content, base / "linked");
    // Real.json resolves to a path under "content", not under "linked". The mounted folder has to
    // be resolved as well before the two are compared, or each file in it would seem to lie
    // outside.
    engine.MountContent((base / "linked").string());
    EXPECT_EQ(AssetDatabase::Current().ReadFile("prefabs/Real.json"), "{}");
    EXPECT_FALSE(AssetDatabase::Current().Exists("prefabs/Secret.json"));
}

// Each way content names a file refuses one that leads outside the folder, and says so rather than "not found".
struct RefusedReference
{
    const char* name;
    // One of `asset` and `scene` is set and the other is null; the test takes the scene when
    // `asset` is null.
    const char* asset; // loaded from assets/Refers.json, or
    const char* scene; // read as a scene
    const char* problem;
};

// gtest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const RefusedReference& c, std::ostream* out)
{
    *out << c.name;
}

class RefusedReferenceTest : public ContentLinkTest, public ::testing::WithParamInterface<RefusedReference>
{
};

TEST_P(RefusedReferenceTest, SaysTheFileLeadsOutsideTheContentFolder)
{
    const RefusedReference& c = GetParam();
    try
    {
        if (c.asset)
        {
            // Written after the mount in the fixture's constructor, so the load has to look at the
            // folder as it is now.
            Write(content / "assets/Refers.json", c.asset);
            AssetDatabase::Current().LoadAsset("Refers");
        }
        else
        {
            engine::Scene scene(engine.GetEngine(), "Town");
            // The scene text is passed in directly. No such file exists in the folder; the path
            // serves as the name of the source.
            engine::SceneReader::ReadScene(c.scene, "scenes/Town.json", scene);
        }
        ADD_FAILURE() << "no ContentError";
    }
    catch (const ContentError& e)
    {
        EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << e.what();
        // Joining with an empty path adds the trailing separator, so the message must give a
        // resolved target under `base`, not the link's own path.
        EXPECT_NE(e.Problem().find("leads outside the content folder (to " + (base / "").string()), std::string::npos)
            << e.what();
        EXPECT_EQ(e.Problem().find("not found"), std::string::npos) << e.what();
    }
}

// The expected texts stop in the middle of the message because they are searched for as parts of
// it. An asset name such as 'Away' becomes assets/Away.json and a prefab name 'Secret' becomes
// prefabs/Secret.json, while a texture's `_path` is already a path from the content folder. In the
// first two forms the inner error, with its file, appears in brackets within the outer one.
INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedReferenceTest,
    ::testing::Values(
        RefusedReference{"asset_field", nullptr,
                         R"({"objects": [{"name": "Walker", "components": [{"type": "Animator", "fields":
                             {"_controller": {"asset": "Away"}}}]}]})",
                         "the asset 'Away' can't be loaded (assets/Away.json: the file leads outside"},
        RefusedReference{"prefab_field", nullptr,
                         R"({"objects": [{"name": "Walker", "components": [{"type": "Animator", "fields":
                             {"_controller": {"prefab": "Secret"}}}]}]})",
                         "the prefab 'Secret' can't be loaded (prefabs/Secret.json: the file leads outside"},
        RefusedReference{"prefab_instance", nullptr,
                         R"({"objects": [{"name": "Box", "prefab": {"prefab": "Secret"}}]})",
                         "the prefab 'Secret' can't be loaded (prefabs/Secret.json: the file leads outside"},
        RefusedReference{"controller_clip",
                         R"({"type": "AnimatorController", "fields": {"_layers": [{"_name": "Base",
                             "_states": [{"_name": "A", "_clip": {"asset": "Away"}}]}]}})",
                         nullptr, "the asset 'Away' can't be loaded (assets/Away.json: the file leads outside"},
        RefusedReference{"texture_image", R"({"type": "Texture2D", "fields": {"_path": "prefabs/Secret.json"}})",
                         nullptr, "the image file 'prefabs/Secret.json' can't be read: the file leads outside"}));

} // namespace
} // namespace SerializeTests
