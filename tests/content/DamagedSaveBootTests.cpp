#include "engine/core/SceneManager.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/MainCityOpeningDone.h"

#include <gtest/gtest.h>
#include <string>

// The game's own boot over a store that a damaged disk wrote: it still lands in the main city with its services.
namespace
{

using namespace Quorvane::Core;
using engine::LogLevel;

class DamagedSaveBootTest : public QuorvaneTests::StoredGameFixture
{
protected:
    DamagedSaveBootTest() : StoredGameFixture("Boot") {}

    void PlayTheBoot()
    {
        for (int frame = 0; frame < 1200 && (*t)->Scenes().ActiveSceneName() != "MainCity"; ++frame)
            t->Step();
        t->Step(10);
    }
};

// One flipped bit turns a count of 15400 into 1e400, a number no double holds.
TEST_F(DamagedSaveBootTest, ANumberTooLargeForADoubleCostsOnlyItsOwnCount)
{
    const std::string saved = R"({"_items":[{"Key":"main_storage_wood","Value":1e400},)"
                              R"({"Key":"main_storage_stone","Value":5},{"Key":"boot_test_raids","Value":3}]})";
    Seed("GLOBAL_INT_DATA", saved);
    // Past the intro and the city's opening, so that the boot lands in the city whose counts these are.
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    Start();
    PlayTheBoot();

    EXPECT_EQ((*t)->Scenes().ActiveSceneName(), "MainCity") << t->DumpLogs();
    auto* saveLoad = ProjectServices::GetService<SaveLoad::ISaveLoadSystem>();
    ASSERT_NE(saveLoad, nullptr) << t->DumpLogs();
    ASSERT_NE(ProjectServices::GetService<ISceneChanger>(), nullptr);
    EXPECT_EQ(saveLoad->GlobalScope().GetInt("main_storage_stone", -1), 5);
    EXPECT_EQ(saveLoad->GlobalScope().GetInt("boot_test_raids", -1), 3);
    EXPECT_EQ(t->CountLogs(LogLevel::Error), 0) << t->DumpLogs();
    EXPECT_TRUE(t->HasLogContaining(LogLevel::Warning,
                                    "Save entry 'GLOBAL_INT_DATA' has items that could not be read, each left out "
                                    "(item 1 'main_storage_wood' whose value is out of range for an int); its text "
                                    "was copied to 'GLOBAL_INT_DATA_CORRUPTED'"))
        << t->DumpLogs();
    EXPECT_EQ(Entry("GLOBAL_INT_DATA_CORRUPTED"), saved);
}

} // namespace
