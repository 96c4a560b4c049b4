// Every bar a prefab fills through an image fills along its length: a fill image of the simple kind ignores its
// fill amount and shows full, whatever the bar is set to.

#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Quorvane;

class ProgressBarContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(ProgressBarContentTest, EveryPrefabsBarHasAFilledImage)
{
    auto& database = engine::AssetDatabase::Current();
    int bars = 0;
    for (const std::string& file : database.ListFiles("prefabs"))
    {
        const std::string name = file.substr(file.find("prefabs/") + 8, file.size() - file.find("prefabs/") - 8 - 5);
        std::vector<UI::World::SimpleProgressBar*> found;
        database.LoadPrefab(name).GetComponentsInChildren(found, true);
        for (const UI::World::SimpleProgressBar* bar : found)
        {
            const engine::Image* fill = bar->FillImage();
            if (!fill)
                continue;
            ++bars;
            EXPECT_EQ(fill->Type(), engine::ImageType::Filled) << file << ": the bar's fill image is not filled";
        }
    }
    EXPECT_GT(bars, 0);
}

} // namespace
