#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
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
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A content folder with links in it: to a file inside it, to a file outside it, and to a folder outside it.
class ContentLinkTest : public ::testing::Test
{
protected:
    ContentLinkTest()
    {
        char folder[] = "/tmp/quorvane-links-XXXXXX";
        EXPECT_NE(mkdtemp(folder), nullptr);
        base = folder;
        content = base / "content";
        Write(content / "project.json", R"({"scenes": [], "firstScene": ""})");
        Write(content / "prefabs/Real.json", "{}");
        Write(base / "secret.json", "the outside world");
        Write(base / "content-other/Other.json", "a sibling named like the content folder");
        Write(base / "elsewhere/Away.json", "{}");
        fs::create_symlink(content / "prefabs/Real.json", content / "prefabs/Alias.json");
        fs::create_symlink(base / "secret.json", content / "prefabs/Secret.json");
        fs::create_symlink(base / "content-other/Other.json", content / "prefabs/Other.json");
        fs::create_symlink(base / "elsewhere", content / "prefabs/elsewhere");
        engine.MountContent(content.string());
    }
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
            ADD_FAILURE() << outside << " was read";
        }
        catch (const ContentError& e)
        {
            EXPECT_EQ(e.File(), outside);
            EXPECT_NE(e.Problem().find("the file leads outside the content folder"), std::string::npos) << e.Problem();
        }
    }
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
    engine.MountContent((base / "linked").string());
    EXPECT_EQ(AssetDatabase::Current().ReadFile("prefabs/Real.json"), "{}");
    EXPECT_FALSE(AssetDatabase::Current().Exists("prefabs/Secret.json"));
}

} // namespace
} // namespace SerializeTests
