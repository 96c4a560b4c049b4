// The main city from content starts as a fighting scene with its own step: the hero is the raid hero, armed and
// leading the city's squad, the combat services and the squad's upgrade zone are the scene's, every piece of the
// city step has started, and the main canvas holds the floating windows and the spent-resources icons.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;

class MainCityStepsTest : public ContentFixture
{
protected:
    MainCityStepsTest()
    {
        t.LoadScene("MainCity");
        t.StepSeconds(0.5);
    }

    int CityStepLines()
    {
        int lines = 0;
        for (const std::string& message : t.Messages(engine::LogLevel::Message))
            lines += message.rfind("MainCityBootstrap ", 0) == 0 ? 1 : 0;
        return lines;
    }
};

TEST_F(MainCityStepsTest, TheCityStartsAsAFightingSceneWithItsOwnStepTheHeroLeadingItsSquad)
{
    auto& hero = On<Characters::Player>("Hero");
    ASSERT_NE(hero.Combat(), nullptr) << "the raid hero fights";
    auto& combat = On<Boot::CombatSceneBootstrap>("Combat");
    ASSERT_NE(combat.PlayerSquad(), nullptr);
    EXPECT_EQ(combat.PlayerSquad()->Leader(), hero.Combat());

    EXPECT_NE(Core::LevelServices::GetServiceOrDefault<Environment::Projectiles::ICombatStuffCreator>(), nullptr);
    EXPECT_NE(Core::LevelServices::GetServiceOrDefault<Combat::Weapons::IGameHandWeapons>(), nullptr);
    auto* squadZone = Core::LevelServices::GetServiceOrDefault<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>();
    ASSERT_NE(squadZone, nullptr);
    EXPECT_TRUE(squadZone->IsInitialized());
    EXPECT_EQ(CityStepLines(), 16) << "every piece constructed, then started\n" << t.DumpLogs();

    auto& canvas = On<UI::MainCanvas>("MainCanvas");
    EXPECT_NE(canvas.FloatingWindows(), nullptr);
    EXPECT_NE(canvas.SpentResources(), nullptr);
    ExpectQuiet("the city's start");
}

} // namespace
} // namespace QuorvaneTests
