/*
 * Boots the game through BootFixture and then drives its ads service and its raid counter
 * directly. The fixture's constructor runs the boot before it looks up the ads, because the
 * services exist only once the boot has registered them. Callbacks and event handlers write into
 * vectors local to each test, which are compared after the calls.
 */
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "tests/game/boot/BootFixture.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane;
using Core::ProjectServices;
using Core::Raids::StaticRaidData;
using engine::LogLevel;
using engine::Ref;
using QuorvaneTests::BootFixture;

namespace
{

class ServicesTest : public BootFixture
{
protected:
    ServicesTest()
    {
        StartBoot();
        // The lookup goes by interface, while the tests need the concrete class for its cheat
        // switch and its list of requested interstitials. A null service stays null through the
        // cast, and the first test asserts on that.
        ads = static_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
    }
    Core::AnalyticsAndAdvertisement::VandrelAds* ads = nullptr;
};

TEST_F(ServicesTest, RewardedChoicesFailWithoutAnAdAndSucceedUnderTheCheat)
{
    ASSERT_NE(ads, nullptr);
    std::vector<bool> results;
    ads->ShowRewarded("rew_building_selected", [&](bool success) { results.push_back(success); });
    ads->SetAdsCheatEnabled(true);
    ads->ShowRewarded("rew_building_selected", [&](bool success) { results.push_back(success); });
    EXPECT_EQ(results, (std::vector<bool>{false, true})) << "each calls back at once";

    ads->RewardedButtonActive("rew_assistant_selected");
    EXPECT_TRUE(t.HasLog(LogLevel::Message, "Rewarded Button Active. rew_assistant_selected"));
    ads->ShowInterstitial("int_location_changed");
    EXPECT_EQ(ads->RequestedInterstitials(), std::vector<std::string>{"int_location_changed"});
}

TEST_F(ServicesTest, CompletedRaidCountsAreSavedUnderTheRaidsKey)
{
    StaticRaidData raid;
    QuorvaneTests::SetField(raid, "_uniqueRaidKey", std::string("raid_forest"));
    std::vector<std::string> completed;
    Raids().RaidCompleted().Subscribe([&](StaticRaidData& data) { completed.push_back(data.UniqueRaidKey()); });

    EXPECT_EQ(Raids().GetCompletedRaidsCount(nullptr), 0);
    // A null raid and a raid never completed both count 0. Two marks then give 2, stored globally
    // under the raid's key plus "_completed", and the event fires for each mark, repeats included.
    EXPECT_EQ(Raids().GetCompletedRaidsCount(&raid), 0);
    Raids().MarkRaidAsCompleted(raid);
    Raids().MarkRaidAsCompleted(raid);
    EXPECT_EQ(Raids().GetCompletedRaidsCount(&raid), 2);
    EXPECT_EQ(Global().GetInt("raid_forest_completed", 0), 2);
    EXPECT_EQ(completed, (std::vector<std::string>{"raid_forest", "raid_forest"}));
}

} // namespace
