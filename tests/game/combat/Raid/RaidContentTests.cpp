#include "game/combat/Raid/AllGameRaidsContainer.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Raid/RandomDragonMissDialogs.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane;
using engine::LogLevel;
using engine::Ref;

namespace
{

class RaidCatalogueTest : public QuorvaneTests::RaidsFixture
{
};

TEST_F(RaidCatalogueTest, TheForestGroupListsItsRaidsInOrderAndFindsThemByKey)
{
    Start();
    auto* catalogue = RaidsService().AllGameRaidsContainer();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(catalogue->AllRaids().size(), 2u);
    EXPECT_EQ(catalogue->AllRaids()[0]->UniqueRaidKey(), "raid_camp");
    EXPECT_EQ(catalogue->AllRaids()[1]->UniqueRaidKey(), "raid_watchtower");
    StaticRaidData* found = nullptr;
    ASSERT_TRUE(catalogue->TryGetRaidByKey("raid_watchtower", found));
    EXPECT_EQ(found->RaidGroup()->IndexOfRaid(found), 1);
    EXPECT_EQ(found->DifficultyData().Name, "Medium");
    EXPECT_FALSE(catalogue->TryGetRaidByKey("raid_camp ", found)) << "keys match exactly";
    StaticRaidData outside;
    EXPECT_EQ(catalogue->AllRaidGroups()[0]->IndexOfRaid(&outside), -1);
    EXPECT_FALSE(catalogue->AllRaidGroups()[0]->HasRaid(&outside));
    EXPECT_TRUE(catalogue->IsRaidScene(*Raid().RaidScene()));
}

TEST(RaidCatalogue, ADifficultyWithoutItsLooksIsAConfigurationError)
{
    engine::testing::TestEngine t;
    Core::Raids::AllGameRaidsContainer catalogue;
    Core::Raids::StaticRaidGroupData group;
    Core::Raids::StaticRaidData raid;
    QuorvaneTests::SetField(raid, "_difficulty", Core::Raids::Difficulty::Hard);
    QuorvaneTests::SetField(group, "_raids", std::vector<Ref<Core::Raids::StaticRaidData>>{Ref(raid)});
    QuorvaneTests::SetField(catalogue, "_allRaidGroups",
                            std::vector<Ref<Core::Raids::StaticRaidGroupData>>{Ref(group)});
    QuorvaneTests::SetField(catalogue, "_difficulties",
                            std::vector<Core::Raids::DifficultyData>{{"Easy", Core::Raids::Difficulty::Easy, {}}});
    t.LoadSceneFromJson(R"({"objects": []})");
    auto& service =
        t->Scenes().ActiveScene()->CreateGameObject("Raids").AddComponent<Combat::Raid::GlobalGameRaidsPlayer>();
    EXPECT_THROW(
        {
            try
            {
                catalogue.InitializeRaidsData(service);
            }
            catch (const std::logic_error& error)
            {
                EXPECT_STREQ(error.what(), "No DifficultyData For Hard. Please Add Some!");
                throw;
            }
        },
        std::logic_error);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "Add DifficultyData For Hard!"));
}

class DragonMissTest : public QuorvaneTests::RaidsFixture
{
protected:
    // A fresh remark component in the running scene, with one dialog.
    Raid::RandomDragonMissDialogs& AddRemarks()
    {
        auto& object = (*t)->Scenes().ActiveScene()->CreateGameObject("DragonRemarks");
        auto& remarks = object.AddComponent<Raid::RandomDragonMissDialogs>();
        QuorvaneTests::SetField(remarks, "_randomMissDragonDialogs",
                                std::vector<Ref<Dialogs::DialogData>>{Ref(dialog)});
        return remarks;
    }
    int Bubbles()
    {
        return Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>()->ShownBubblesCount();
    }

    Dialogs::DialogData dialog;
};

TEST_F(DragonMissTest, TheHeroMissesHisDragonTwoSecondsInOnlyOnceItsEggWasRaised)
{
    for (bool raised : {false, true})
    {
        SCOPED_TRACE(raised);
        if (raised)
            SeedGlobalBool("egg_raised", true);
        Start();
        Raid::RandomDragonMissDialogs& remarks = AddRemarks();
        t->Step();
        EXPECT_EQ(remarks.ScheduledDialog(), raised);
        t->StepSeconds(1.9);
        EXPECT_EQ(remarks.PlayedDialog(), nullptr);
        t->StepSeconds(0.2);
        EXPECT_EQ(remarks.PlayedDialog(), raised ? &dialog : nullptr);
        Stop();
    }
}

} // namespace
