// Prefabs that are variants of others (the raid's hero and boss, the baker, the yard worker) each load as the hand-kept
// copy they replaced (kept under tests/fixtures/variants) loads.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "engine/testing/ObjectTreeText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>

namespace
{

using engine::testing::ObjectTreeText;

struct Variant
{
    const char* prefab;
    const char* copy; // below tests/fixtures/variants
    friend void PrintTo(const Variant& row, std::ostream* out) { *out << row.prefab; }
};

class PrefabVariantsContentTest : public QuorvaneTests::ContentFixture, public ::testing::WithParamInterface<Variant>
{
};

TEST_P(PrefabVariantsContentTest, LoadsAsTheCopyItReplaced)
{
    const Variant& row = GetParam();
    const std::string copyFile = std::string(QUORVANE_FIXTURES_DIR) + "/variants/" + row.copy;
    std::ifstream in(copyFile);
    ASSERT_TRUE(in) << copyFile;
    const std::string copyText{std::istreambuf_iterator<char>(in), {}};

    // The copy is read as a template is, asleep under an inactive holder, over the same content.
    engine::Scene copies(t.GetEngine(), "Copies");
    engine::GameObject& holder = copies.CreateGameObject("Copies");
    holder.SetActive(false);
    t->BeginBuild();
    engine::GameObject& copy = engine::SceneReader::ReadPrefab(copyText, copyFile, copies, &holder.GetTransform());
    t->EndBuild();

    const engine::GameObject& variant = engine::AssetDatabase::Current().LoadPrefab(row.prefab);
    EXPECT_EQ(ObjectTreeText::Of(variant), ObjectTreeText::Of(copy));
    ExpectQuiet(row.prefab);
    t->DestroyImmediate(holder);
}

INSTANTIATE_TEST_SUITE_P(Content, PrefabVariantsContentTest,
                         ::testing::Values(Variant{"Combat/RaidHero", "RaidHero.json"},
                                           Variant{"Combat/RaidBoss", "RaidBoss.json"},
                                           Variant{"Characters/Baker", "Baker.json"},
                                           Variant{"Characters/YardWorker", "YardWorker.json"}),
                         [](const ::testing::TestParamInfo<Variant>& info)
                         { return std::string(info.param.copy).substr(0, std::string(info.param.copy).find('.')); });

} // namespace
