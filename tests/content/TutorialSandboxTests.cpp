// The tutorial sandbox from content, as the app plays "tutorial-road" over an empty data folder: once the tile is
// paid, the detailed arrows lead the hero along the chain (the woodcutter, its pile, the bakery, its pile, the
// market's zone), each change of place 2 s after it was asked for, and the road ends at the bench's order.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/TutorialAutoplays.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;
using Environment::PointingArrows::ArrowPathVisualization;
using Tools::Autoplay::AutoplayDirector;
using Tools::Autoplay::AutoplayRegistry;
using Tutorial::DetailedArrows::DetailedArrowsTutorial;

constexpr int MaxFrames = 240 * 60;
constexpr float Frame = engine::testing::TestEngine::DefaultFrameTime;

bool Same(const engine::Vector3& a, const engine::Vector3& b)
{
    // Across the ground: the arrows' end is the place moved onto the navigation mesh.
    return std::abs(a.x - b.x) < 0.05f && std::abs(a.z - b.z) < 0.05f;
}

class TutorialSandboxTest : public StoredGameFixture
{
protected:
    TutorialSandboxTest() : StoredGameFixture(Tools::Autoplay::TutorialAutoplays::SceneName) {}

    template <class T> T* Find(const char* path)
    {
        Tools::Autoplay::AutoplayInput hands(t->GetEngine());
        return hands.FindComponent<T>(path);
    }

    // The places the arrows may lead to along the chain, by name, where they stand now.
    std::map<std::string, engine::Vector3> Places()
    {
        std::map<std::string, engine::Vector3> places;
        const auto working = [this, &places](const char* name, const char* job)
        {
            const auto* found = Find<WorldJobs::WorldJob>(job);
            if (found && found->CurrentJobState())
                places[name] = found->CurrentJobState()->GetWorkingPosition();
        };
        working("the woodcutter", "Woodcutter");
        working("its pile", "Woodcutter/WoodPile");
        working("the bakery", "Bakery");
        working("the bread pile", "Bakery/BreadPile");
        Tools::Autoplay::AutoplayInput hands(t->GetEngine());
        if (const engine::GameObject* zone = hands.Find("MarketZone"))
            places["the market's zone"] = zone->GetTransform().Position();
        return places;
    }

    std::string NameOf(const engine::Vector3& point)
    {
        for (const auto& [name, place] : Places())
            if (Same(place, point))
                return name;
        return "elsewhere";
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(TutorialSandboxTest, AfterTheTileTheArrowsLeadAlongTheChainEachTwoSecondsAfterTheyWereAskedFor)
{
    Start();
    ExpectQuiet("the start");
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "tutorial-road");
    auto* tutorial = Find<DetailedArrowsTutorial>("Level");
    auto* tile = Find<SpendZone::OpenTileBySpendZone>("TileStep");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tutorial->IsGuiding()) << "before the tile, the progression's own arrows";

    double tileOpenedAt = -1.0;
    double firstAsked = -1.0;
    // When each waiting place was first asked for; the places the arrows went to, in order, with their delay.
    std::map<std::string, double> askedAt;
    engine::Vector3 waiting{1e9f};
    engine::Vector3 shown{1e9f};
    std::vector<std::string> led;
    for (int frame = 0; frame < MaxFrames && !(*t)->QuitRequested() && !director.IsFinished(); ++frame)
    {
        t->Step();
        const double now = engine::Time::TimeSinceStartAsDouble();
        if (tileOpenedAt < 0.0 && tile->IsOpened())
            tileOpenedAt = now;
        if (tileOpenedAt < 0.0 || !tutorial->IsGuiding())
            continue;
        const auto& changer = tutorial->TargetChanger();
        if (changer.IsChangingTarget() && !Same(changer.TargetTarget(), waiting))
        {
            waiting = changer.TargetTarget();
            askedAt[NameOf(waiting)] = now;
            if (firstAsked < 0.0)
                firstAsked = now;
        }
        auto* arrows = Core::LevelServices::GetServiceOrDefault<ArrowPathVisualization>();
        if (arrows && arrows->IsShowingPath() && !Same(arrows->TargetPosition(), shown))
        {
            shown = arrows->TargetPosition();
            const std::string name = NameOf(shown);
            if (!askedAt.count(name))
            {
                // The progression's own arrows follow the next step in the frame the tile opens, before the
                // tile's completion starts the guidance and switches them off.
                EXPECT_EQ(name, "the market's zone");
                EXPECT_EQ(now, tileOpenedAt);
                EXPECT_TRUE(led.empty());
                continue;
            }
            led.push_back(name);
            EXPECT_NEAR(now - askedAt[name], 2.0, Frame + 1e-4) << name;
        }
    }
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t->DumpLogs();
    ASSERT_GE(led.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(led.begin(), led.begin() + 5),
        (std::vector<std::string>{"the woodcutter", "its pile", "the bakery", "the bread pile", "the market's zone"}));
    // The first place is asked for as the tile opens, by the next step's zone.
    EXPECT_GE(firstAsked, tileOpenedAt);
    EXPECT_LE(firstAsked - tileOpenedAt, Frame + 1e-4);
}

} // namespace
} // namespace QuorvaneTests
