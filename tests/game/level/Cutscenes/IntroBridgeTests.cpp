#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Player/Contracts/Player.h"
#include "tests/game/level/Cutscenes/IntroPiecesFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane;
using QuorvaneTests::IntroPieces;

namespace
{

// Counts its object's switching off: the hero's flight switches him on again inside the impact.
class DisableCounter final : public engine::Component
{
public:
    int disabled = 0;

protected:
    void OnDisable() override { ++disabled; }
};

class IntroBridgeTest : public QuorvaneTests::IntroPiecesFixture
{
protected:
    // Fighters standing at the positions, as roots "Fighter0", "Fighter1", ...
    static std::string Fighters(const std::vector<engine::Vector3>& at)
    {
        std::string roots;
        for (std::size_t i = 0; i < at.size(); ++i)
            roots += R"(  {"name": "Fighter)" + std::to_string(i) +
                     R"(", "prefab": {"prefab": "Combat/Fighter"}, "transform": {"position": [)" +
                     std::to_string(at[i].x) + ", " + std::to_string(at[i].y) + ", " + std::to_string(at[i].z) +
                     "]}},\n";
        return roots;
    }

    // The hero steps into the bridge's trigger; the strike begins in that frame.
    void EnterBridgeTrigger()
    {
        PlaceHero({20.0f, 0.0f, 0.0f});
        StepUntil([this] { return Bridge().IsStruck(); }, 1.0);
        ASSERT_TRUE(Bridge().IsStruck()) << t.DumpLogs();
    }

    int ActiveFighters(std::size_t count)
    {
        int active = 0;
        for (std::size_t i = 0; i < count; ++i)
            active += Object("Fighter" + std::to_string(i)).ActiveSelf() ? 1 : 0;
        return active;
    }
};

} // namespace

// The hero's entry starts the strike; 0.4 s later the impact throws him while the whole bridge still stands, and
// then swaps it for the broken one and throws its pieces.
TEST_F(IntroBridgeTest, TheImpactComesAfterItsDelayAndThrowsTheHeroBeforeTheBridgeIsSwapped)
{
    StartIntro();
    EXPECT_TRUE(Object("WholeBridge").ActiveSelf());
    EXPECT_FALSE(Object("BrokenBridge").ActiveSelf());
    EXPECT_FALSE(Object("RemovalZone").ActiveSelf());

    struct AtImpact
    {
        bool raised = false;
        bool wholeBridge = false;
        bool brokenBridge = true;
        bool removalZone = true;
        Characters::Player* flying = nullptr;
    } atImpact;
    Bridge().BridgeDestroyed.Subscribe(
        [&]
        {
            atImpact.raised = true;
            atImpact.wholeBridge = Object("WholeBridge").ActiveSelf();
            atImpact.brokenBridge = Object("BrokenBridge").ActiveSelf();
            atImpact.removalZone = Object("RemovalZone").ActiveSelf();
            atImpact.flying = Flying().FlyingPlayer();
        });

    EnterBridgeTrigger();
    EXPECT_FALSE(atImpact.raised) << "the impact waits";
    const double delay = StepUntil([&] { return atImpact.raised; }, 2.0);
    EXPECT_NEAR(delay, 0.4, t.FrameTime() + 1e-4);
    EXPECT_TRUE(atImpact.wholeBridge) << "raised before the swap";
    EXPECT_FALSE(atImpact.brokenBridge);
    EXPECT_FALSE(atImpact.removalZone);
    EXPECT_EQ(atImpact.flying, &Hero()) << "the intro step throws the hero inside the impact";

    EXPECT_FALSE(Object("WholeBridge").ActiveSelf());
    EXPECT_TRUE(Object("BrokenBridge").ActiveSelf());
    EXPECT_TRUE(Object("RemovalZone").ActiveSelf());
    EXPECT_EQ(FlyingParts().FlyingPiecesCount(), 2);
    EXPECT_TRUE(Bridge().IsBridgeDestroyed());
}

// Once a scene: stepping out and in again, or a second impact, changes nothing.
TEST_F(IntroBridgeTest, TheStrikeComesOnce)
{
    StartIntro();
    int raised = 0;
    Bridge().BridgeDestroyed.Subscribe([&] { ++raised; });
    EnterBridgeTrigger();
    t.StepSeconds(1.0);
    PlaceHero({0.0f, 0.0f, -20.0f});
    t.Step(2);
    PlaceHero({20.0f, 0.0f, 0.0f});
    t.StepSeconds(1.0);
    Bridge().DestroyBridge();
    EXPECT_EQ(raised, 1);
}

// The characters in the removal box go, the hero among them stays; at most the first 32 colliders found count,
// and the box is the volume's object's position and rotation with half its size: its centre and its object's
// scale are left out.
TEST_F(IntroBridgeTest, TheImpactTakesAwayTheCharactersOnTheBridgeButTheHero)
{
    struct Case
    {
        const char* name;
        std::vector<engine::Vector3> fighters;
        bool heroInside;
        std::string zoneTransform;
        std::string zoneFields;
        int expectedActive;
    };
    std::vector<engine::Vector3> crowd;
    for (int i = 0; i < 36; ++i)
        crowd.push_back({18.0f + 0.8f * static_cast<float>(i % 6), 0.0f, 18.0f + 0.8f * static_cast<float>(i / 6)});
    const std::vector<Case> cases{
        {"three beside the hero", {{19, 0, 19}, {21, 0, 21}, {20, 0, 22}}, true, "", "", 0},
        {"one outside", {{19, 0, 19}, {30, 0, 20}}, false, "", "", 1},
        {"beyond the 32nd collider", crowd, false, "", "", 36 - 32},
        {"the centre is not applied", {{20, 0, 20}, {20, 0, 30}}, false, "", R"("_center": [0, 0, 10])", 1},
        {"the scale is not applied",
         {{20, 0, 20}, {26, 0, 20}},
         false,
         R"({"position": [20, 0, 20], "scale": [4, 1, 4]})",
         "",
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IntroPieces pieces;
        pieces.objects = Fighters(c.fighters);
        if (!c.zoneTransform.empty())
            pieces.removalZoneTransform = c.zoneTransform;
        pieces.removalZoneFields = c.zoneFields;
        StartIntro(pieces);
        auto& heroSwitchedOff = Hero().GetGameObject().AddComponent<DisableCounter>();
        EnterBridgeTrigger();
        if (c.heroInside)
            PlaceHero({20.0f, 0.0f, 20.0f});
        StepUntil([this] { return Bridge().IsBridgeDestroyed(); }, 2.0);
        ASSERT_TRUE(Bridge().IsBridgeDestroyed());
        EXPECT_EQ(ActiveFighters(c.fighters.size()), c.expectedActive);
        EXPECT_EQ(heroSwitchedOff.disabled, 0);
        EXPECT_TRUE(Hero().GetGameObject().ActiveSelf());
        t->Scenes().UnloadAll();
    }
}

// The hero's entry sends the dragon at the bridge: "Hit" on its flight, "FlyIdle" on its body, whose animator
// then skips writing its pose while off screen. The dragon is laid out as a scene names it: its flight animator on
// an object of the scene, the body prefab below it.
TEST_F(IntroBridgeTest, TheHeroEntrySendsTheDragonIn)
{
    IntroPieces pieces;
    pieces.objects = R"(  {"name": "Dragon", "id": "dragonFlight", "components": [
    {"type": "Animator", "fields": {"_controller": {"asset": "animation/FlyingDragonPath"}}}],
   "children": [{"name": "Flight", "children": [
    {"name": "Body", "id": "dragonBody", "prefab": {"prefab": "Level/FlyingDragonBody"}}]}]},
)";
    pieces.bridgeFields = R"("_dragonFlyAnimator": {"ref": "dragonFlight"}, "_dragonAnimator": {"ref": "dragonBody"})";
    StartIntro(pieces);
    auto& flight = *Object("Dragon").GetComponent<engine::Animator>();
    auto& body = *Object("Dragon/Flight/Body").GetComponent<engine::Animator>();
    t.Step();
    EXPECT_TRUE(flight.GetCurrentAnimatorStateInfo(0).IsName("Circle"));
    EXPECT_TRUE(body.GetCurrentAnimatorStateInfo(0).IsName("Fly"));

    EnterBridgeTrigger();
    t.StepSeconds(0.5);
    EXPECT_TRUE(flight.GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    EXPECT_TRUE(body.GetCurrentAnimatorStateInfo(0).IsName("FlyIdle"));
    EXPECT_EQ(body.CullingMode(), engine::AnimatorCullingMode::CullUpdateTransforms);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}
