/*
 * Builds an intro scene from JSON fragments, starts it, and checks the intro step's log, its
 * cutscenes and the hero's damage guard. StartIntro is the common way in: it can leave one
 * reference out of the step or add extra fields to it, and the fixture then loads the assembled
 * scene. After that the tests fetch live components by the name of their object and call them
 * directly, so events such as the bridge breaking are triggered by hand. Tests that start the
 * scene repeatedly unload it at the end of each round.
 */
#include "engine/core/GameObject.h"
#include "game/boot/IntroBootstrap.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "tests/game/boot/IntroPieces.h"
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

// The intro scene: a fighting scene with the intro's step and its whole cut-scenes; `missing` drops one of the
// step's fields.
class IntroBootstrapTest : public QuorvaneTests::SceneStepsFixture
{
protected:
    // `extra` is added to the step's fields as it stands.
    void StartIntro(const std::string& missing = "", const std::string& extra = "")
    {
        // Set before the scene starts, because the probe that uses it is part of that scene and is
        // listed ahead of the combat and intro steps. The hook is static, so each start replaces
        // the one before.
        StepProbe::hook = [this] { QuorvaneTests::GiveHeroCombat(Scene()); };
        // Pairs each field of the step with the id of the component it refers to. The ids must
        // match those in the scene objects put together below.
        const std::vector<std::pair<std::string, std::string>> all{
            {"_defaultBootstrap", "bootstrap"},        {"_combatSceneBootstrap", "combatBootstrap"},
            {"_dragonHitBridgeCutscene", "bridge"},    {"_playerFlyingCutscene", "flying"},
            {"_capturedCityCutscene", "capturedCity"}, {"_introEnd", "introEnd"}};
        std::string fields;
        // Writes entries such as "_introEnd": {"ref": "introEnd"}, with a comma before each one
        // but the first. An empty `missing` equals no field name, so all six are written.
        for (const auto& [name, id] : all)
            if (name != missing)
                fields += (fields.empty() ? "" : ", ") + ("\"" + name + "\": {\"ref\": \"" + id + "\"}");
        // The leading comma is valid JSON only because at least five fields always come before it.
        if (!extra.empty())
            fields += ", " + extra;
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        // The combat step is listed before the intro step, which holds a reference to it.
        steps.after = R"({"ref": "combatBootstrap"}, {"ref": "introBootstrap"})";
        steps.binders = R"({"ref": "combatBinder"})";
        // The pieces are joined as plain text, so the commas and brackets at each seam must fit
        // together. The cutscene components go on the same "Intro" object as the step, which is
        // why the tests look for them there.
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + QuorvaneTests::CombatObjects() +
                        R"(  {"name": "Intro", "components": [
    {"type": "IntroBootstrap", "id": "introBootstrap", "fields": {)" +
                        fields + R"(}},)" + QuorvaneTests::IntroPieceComponents() + R"(]},
)" + QuorvaneTests::IntroPieceObjects();
        StartWithSteps(steps);
    }
};

} // namespace

TEST_F(IntroBootstrapTest, TheIntroStepConstructsThenStartsItsCutscenesAndShowsTheDragHint)
{
    StartIntro();
    // CapturedCityCutscene is constructed after the bridge and flying cutscenes but initialised
    // before them. IntroEnd has no Initialize entry; the next test shows it starting on the
    // landing instead.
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
    // The hint is on the "Level" object, not among the intro's own components.
    auto& hint = On<Tutorial::JoystickTutorial>("Level");
    EXPECT_TRUE(hint.IsShown());
    EXPECT_TRUE(hint.CanShowDragTutorial());
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(IntroBootstrapTest, TheBrokenBridgeThrowsTheHeroAndHisLandingStartsTheEnd)
{
    StartIntro();
    auto& flying = On<PlayerFlyingCutscene>("Intro");
    auto& end = On<IntroEnd>("Intro");
    // Checks the state before the event, so that the changes seen later can only come from the
    // calls below.
    EXPECT_EQ(flying.FlyingPlayer(), nullptr);
    EXPECT_FALSE(end.EndStarted());

    // The effect is checked without stepping the engine, so the hero has to be handed to the
    // flying cutscene within this call.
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
        // Looks only at the intro step's own entries; steps of the scene's other bootstraps are
        // not covered by this check.
        EXPECT_TRUE(StepLog(t, "IntroBootstrap").empty()) << "nothing constructed";
        t->Scenes().UnloadAll();
    }
}

// The hero's guard keeps the designer's threshold: damage that takes him to it or below stops there, and healing
// above it lets damage through again. By default the guard holds from full health on.
TEST_F(IntroBootstrapTest, TheHeroIsProtectedBelowTheDesignersHealthThreshold)
{
    struct Case
    {
        // When empty, the field is absent from the scene and the component's own default applies,
        // which the first case expects to be 100.
        const char* extra;
        int threshold;
        std::vector<int> healthAfterEachHit;
    };
    // Each hit takes 20 from a hero who starts at 100. With threshold 50 he goes 80, 60, 40: the
    // third hit still lands in full and passes below 50, and the fourth does nothing. With
    // threshold 100 the first hit already brings him under it, so he stays at 80. With 0 he never
    // reaches it, and all four hits count.
    const std::vector<Case> cases{
        {"", 100, {80, 80, 80}},
        {R"("_disablePlayerDamage": {"_disableDamageAfterHealth": 50})", 50, {80, 60, 40, 40}},
        {R"("_disablePlayerDamage": {"_disableDamageAfterHealth": 0})", 0, {80, 60, 40, 20}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.threshold);
        StartIntro("", c.extra);
        EXPECT_EQ(On<Boot::IntroBootstrap>("Intro").DisablePlayerDamage().DisableDamageAfterHealth(), c.threshold);
        Characters::CharacterHealth& health = On<Characters::Player>("Hero").Health();
        for (int expected : c.healthAfterEachHit)
        {
            health.ApplyDamage(20, engine::Vector3{}, Combat::Weapons::AttackData::Default());
            EXPECT_EQ(health.Health(), expected);
        }
        // Only the middle case fits: at 0 the guard never closed, and at 100 he would need more
        // than full health to open it. From 40, healing gives 70, which is above 50, so the next
        // hit lands and leaves 50, the last value plus 10.
        if (c.threshold > 0 && c.threshold < 100)
        {
            health.ApplyHealing(30);
            health.ApplyDamage(20, engine::Vector3{}, Combat::Weapons::AttackData::Default());
            EXPECT_EQ(health.Health(), c.healthAfterEachHit.back() + 10) << "healed above it, hurt again";
        }
        // The next case needs a new hero at full health and a guard with its own threshold.
        t->Scenes().UnloadAll();
    }
}
