#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/testing/TestEngine.h"
#include "game/boot/GameTypes.h"
#include "game/core/ServiceLocator/SceneStarter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace QuorvaneTests
{
namespace
{

namespace fs = std::filesystem;

// A scene of one object "Holder" with one component of `type` whose fields are `fields`, beside the objects a
// reference in them may name.
std::string SceneOf(const std::string& type, const std::string& fields, const std::string& others = "")
{
    return R"({"objects": [)" + others + R"({"name": "Holder", "components": [{"type": ")" + type + R"(", "fields": )" +
           fields + "}]}]}";
}

std::string Refs(int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i)
        list += std::string(i ? ", " : "") + R"({"ref": "boot"})";
    return list + "]";
}

const std::string BootObject = R"({"name": "Boot", "components": [{"type": "DefaultSceneBootstrap", "id": "boot"}]}, )";

// One designer value out of its limits: the content file (a scene's text, or an asset's under assets/), and what
// the load error must name.
struct Case
{
    const char* name;
    std::string file; // "scenes/..." is loaded as a scene text, "assets/..." as an asset
    std::string text;
    std::string object;
    std::string field;
};

// Values the game would take and then misbehave on (a zone nobody can pay, a hand that carries nothing, a pool
// of -1 items, a price that pays the player) or spend minutes and gigabytes on (a million sources, a million-item
// pile, a bootstrapper list past its bound) fail the load, each naming its file, object and field.
TEST(ContentLimitsTest, AValueOutOfItsLimitsFailsTheLoadNamingFileObjectAndField)
{
    const std::vector<Case> cases{
        {"a spend zone asking 0", "scenes/Limits/ZeroZone.json",
         SceneOf("ResourceSpendZone", R"({"_resourcesToSpend": [{"_targetItemsCount": 0}]})"), "Holder",
         "ResourceSpendZone._resourcesToSpend[0]._targetItemsCount"},
        {"a spend zone asking fewer than 0", "scenes/Limits/NegativeZone.json",
         SceneOf("ResourceSpendZone",
                 R"({"_resourcesToSpend": [{"_targetItemsCount": 2}, {"_targetItemsCount": -4}]})"),
         "Holder", "ResourceSpendZone._resourcesToSpend[1]._targetItemsCount"},
        {"a negative preload", "assets/Limits/NegativePool.json",
         R"({"type": "AllGameCombatStuffContainer", "fields": {"_projectilePrefabs": [{"StartCount": -1}]}})",
         "Limits/NegativePool", "_projectilePrefabs[0].StartCount"},
        {"a negative storage preload", "scenes/Limits/NegativeStoragePreload.json",
         SceneOf("StorageContentPreloader", R"({"_minSpawnItemsCount": -2})"), "Holder",
         "StorageContentPreloader._minSpawnItemsCount"},
        {"a negative upgrade price", "assets/Limits/NegativePrice.json",
         R"({"type": "SquadSoldierProgressData", "fields": {"_resourcesToUpgrade": [{"Amount": -5}]}})",
         "Limits/NegativePrice", "_resourcesToUpgrade[0].Amount"},
        {"a negative recipe input", "assets/Limits/NegativeRecipe.json",
         R"({"type": "CraftingItemData", "fields": {"_originalResources": [{"Amount": -1}]}})", "Limits/NegativeRecipe",
         "_originalResources[0].Amount"},
        {"a hero's hand of 0 items", "scenes/Limits/EmptyHeroHand.json",
         SceneOf("DefaultSceneBootstrap", R"({"_playerMaxItemsInHand": 0})"), "Holder",
         "DefaultSceneBootstrap._playerMaxItemsInHand"},
        {"a porter's hand of 0 items", "scenes/Limits/EmptyPorterHand.json",
         SceneOf("CharacterOpener", R"({"_maxItemsInHand": 0})"), "Holder", "CharacterOpener._maxItemsInHand"},
        {"a hand of 0 items", "scenes/Limits/EmptyHand.json",
         SceneOf("PlayerResourceHolder", R"({"_maxResourcesCount": 0})"), "Holder",
         "PlayerResourceHolder._maxResourcesCount"},
        {"a 1,000,000-item pile", "scenes/Limits/HugePile.json",
         SceneOf("WorldResourcesJobStorage", R"({"_maxResourcesCount": 1000000})"), "Holder",
         "WorldResourcesJobStorage._maxResourcesCount"},
        {"1,000,000 audio sources", "scenes/Limits/HugeAudio.json",
         SceneOf("GlobalAudioPlayer", R"({"_audioSourcesCount": 1000000})"), "Holder",
         "GlobalAudioPlayer._audioSourcesCount"},
        {"no audio source", "scenes/Limits/NoAudio.json", SceneOf("GlobalAudioPlayer", R"({"_audioSourcesCount": 0})"),
         "Holder", "GlobalAudioPlayer._audioSourcesCount"},
        {"a bootstrapper listed twice", "scenes/Limits/TwiceBooted.json",
         SceneOf("SceneStarter", R"({"_bootsprappers": [{"ref": "boot"}, null, {"ref": "boot"}]})", BootObject),
         "Holder", "SceneStarter._bootsprappers[2]"},
        {"bootstrap refs past the bound", "scenes/Limits/ManyBoots.json",
         SceneOf("SceneStarter",
                 R"({"_bootsprappers": )" +
                     Refs(static_cast<int>(Quorvane::Core::SceneStarter::MAX_BOOTSTRAPPERS_COUNT) + 1) + "}",
                 BootObject),
         "Holder", "SceneStarter._bootsprappers"},
    };

    char folder[] = "/tmp/quorvane-limits-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path content = folder;
    std::ofstream(content / "project.json") << R"({"scenes": [], "firstScene": ""})";
    for (const Case& c : cases)
        if (c.file.starts_with("assets/"))
        {
            fs::create_directories((content / c.file).parent_path());
            std::ofstream(content / c.file) << c.text;
        }

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::testing::TestEngine t;
        engine::RegisterEngineTypes(t->Components());
        Quorvane::Boot::RegisterGameTypes(t->Components());
        t.MountContent(content.string());
        try
        {
            if (c.file.starts_with("assets/"))
                engine::AssetDatabase::Current().LoadAsset(c.file.substr(7, c.file.size() - 7 - 5));
            else
                t.LoadSceneFromJson(c.text, "Limits", c.file);
            ADD_FAILURE() << "the value was taken";
        }
        catch (const engine::ContentError& e)
        {
            EXPECT_EQ(e.File(), c.file) << e.what();
            EXPECT_EQ(e.ObjectPath(), c.object) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
            EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, e.what())) << "logged before it stops the run";
        }
    }
    fs::remove_all(content);
}

} // namespace
} // namespace QuorvaneTests
