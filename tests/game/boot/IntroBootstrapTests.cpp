#include "engine/core/GameObject.h"
#include "game/boot/IntroBootstrap.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Quorvane;
using engine::LogLevel;
using Quorvane::Level::Cutscenes::CapturedCityCutscene;
using Quorvane::Level::Cutscenes::DragonHitBridgeCutscene;
using Quorvane::Level::Cutscenes::IntroEnd;
using Quorvane::Level::Cutscenes::PlayerFlyingCutscene;
using QuorvaneTests::SceneSteps;
using QuorvaneTests::StepLog;
using QuorvaneTests::StepProbe;

namespace
{

// The intro scene: a fighting scene with the intro's step and cut-scenes; `missing` drops one of the step's fields.
class IntroBootstrapTest : public QuorvaneTests::SceneStepsFixture
{
protected:
    void StartIntro(const std::string& missing = "")
    {
        StepProbe::hook = [this] { QuorvaneTests::GiveHeroCombat(Scene()); };
        const std::vector<std::pair<std::string, std::string>> all{
            {"_defaultBootstrap", "bootstrap"},        {"_combatSceneBootstrap", "combatBootstrap"},
            {"_dragonHitBridgeCutscene", "bridge"},    {"_playerFlyingCutscene", "flying"},
            {"_capturedCityCutscene", "capturedCity"}, {"_introEnd", "introEnd"}};
        std::string fields;
        for (const auto& [name, id] : all)
            if (name != missing)
                fields += (fields.empty() ? "" : ", ") + ("\"" + name + "\": {\"ref\": \"" + id + "\"}");
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        steps.after = R"({"ref": "combatBootstrap"}, {"ref": "introBootstrap"})";
        steps.binders = R"({"ref": "combatBinder"})";
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + QuorvaneTests::CombatObjects() +
                        R"(  {"name": "Intro", "components": [
    {"type": "IntroBootstrap", "id": "introBootstrap", "fields": {)" +
                        fields + R"(}},
    {"type": "DragonHitBridgeCutscene", "id": "bridge"},
    {"type": "PlayerFlyingCutscene", "id": "flying"},
    {"type": "CapturedCityCutscene", "id": "capturedCity"},
    {"type": "IntroEnd", "id": "introEnd"}]},
)";
        StartWithSteps(steps);
    }
};

} // namespace

TEST_F(IntroBootstrapTest, TheIntroStepConstructsThenStartsItsCutscenesAndShowsTheDragHint)
{
    StartIntro();
    const std::vector<std::string> expected{"Construct: DisableCharacterHealthDamage",
                                            "Construct: DragonHitBridgeCutscene",
                                            "Construct: PlayerFlyingCutscene",
                                            "Construct: CapturedCityCutscene",
                                            "Construct: IntroEnd",
                                            "Initialize: DisableCharacterHealthDamage",
                                            "Initialize: CapturedCityCutscene",
                                            "Initialize: DragonHitBridgeCutscene",
                                            "Initialize: PlayerFlyingCutscene"};
    EXPECT_EQ(StepLog(t, "IntroBootstrap"), expected) << t.DumpLogs();
    EXPECT_TRUE(On<CapturedCityCutscene>("Intro").IsInitialized());
    EXPECT_TRUE(On<DragonHitBridgeCutscene>("Intro").IsInitialized());
    EXPECT_TRUE(On<PlayerFlyingCutscene>("Intro").IsInitialized());
    auto& hint = On<Level::Tutorial::JoystickTutorial>("Level");
    EXPECT_TRUE(hint.IsShown());
    EXPECT_TRUE(hint.CanShowDragTutorial());
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(IntroBootstrapTest, TheBrokenBridgeThrowsTheHeroAndHisLandingStartsTheEnd)
{
    StartIntro();
    auto& flying = On<PlayerFlyingCutscene>("Intro");
    auto& end = On<IntroEnd>("Intro");
    EXPECT_EQ(flying.FlyingPlayer(), nullptr);
    EXPECT_FALSE(end.EndStarted());

    On<DragonHitBridgeCutscene>("Intro").DestroyBridge();
    EXPECT_EQ(flying.FlyingPlayer(), &On<Characters::Player>("Hero"));
    EXPECT_FALSE(end.EndStarted()) << "the end waits for the landing";

    flying.HitWater();
    EXPECT_TRUE(end.EndStarted());
}

TEST_F(IntroBootstrapTest, AMissingCutsceneNamesTheStepAndTheFieldBeforeAnythingIsConstructed)
{
    for (const char* field : {"_dragonHitBridgeCutscene", "_introEnd", "_combatSceneBootstrap"})
    {
        SCOPED_TRACE(field);
        t.Logs().Clear();
        EXPECT_THROW(StartIntro(field), std::logic_error);
        EXPECT_TRUE(t.HasLog(LogLevel::Error, "IntroBootstrap 'Intro' has no " + std::string(field))) << t.DumpLogs();
        EXPECT_TRUE(StepLog(t, "IntroBootstrap").empty()) << "nothing constructed";
        t->Scenes().UnloadAll();
    }
}
