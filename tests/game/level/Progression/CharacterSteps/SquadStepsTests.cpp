// The hire, upgrade and caged-warrior steps over the squad sandbox's roster, hire zones and upgrade screen: real
// hires and upgrades through the windows, and forced completions as the developers' skip does them.

#include "engine/serialize/Instantiate.h"
#include "engine/ui/UiDriver.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/combat/Raid/SaveWarriorZone.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Progression/Targets/HireCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/SaveWarriorCageProgressionTarget.h"
#include "game/level/Progression/Targets/UpgradeCharacterProgressionTarget.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
using Quorvane::Combat::PlayerSquad::SquadChillUpgradeZoneCreator;
using Quorvane::Combat::PlayerSquad::SquadMemberData;
using Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;
using Quorvane::Combat::PlayerSquad::UniqueSquadMemberKey;
using Quorvane::Environment::Raid::RaidGates;
using Quorvane::Environment::Raid::SaveWarriorZone;
using Quorvane::Level::Cutscenes::CharacterProviderSquadMemberUpgradeZone;
using Quorvane::Level::Progression::HireCharacterProgressionTarget;
using Quorvane::Level::Progression::SaveWarriorCageProgressionTarget;
using Quorvane::Level::Progression::UpgradeCharacterProgressionTarget;

// Paths of object names from the canvas down to each button, used for the clicks. They follow the
// layout of the windows, so renaming or moving an object there breaks them.
constexpr const char* HireButton = "MainCanvas/FloatingWindows/Hire/Window/HireButton";
constexpr const char* AcceptButton = "MainCanvas/FloatingWindows/Stats/Window/AcceptButton";
// This button, the first card and the apply button work as a chain on the upgrade screen and are
// clicked in that order.
constexpr const char* ChooseButton = "MainCanvas/SoldierUpgrade/Screen/Skills/Next";
constexpr const char* ApplyButton = "MainCanvas/SoldierUpgrade/Screen/Apply";
constexpr const char* FirstCard = "MainCanvas/SoldierUpgrade/Screen/Variants/Cards/Card 0";

// Hire steps.

TEST_F(SquadStepsTest, ARealHireBeforeTheStepIsCurrentCompletesItOutOfTurnAndHiresHimOnce)
{
    // The hire step stands second and the first step is never completed, so the hire is made while
    // another step is still current.
    Start();
    // The provider is given the bare pointer, so this owner has to live to the end of the test.
    auto key = Key("hired_brand");
    CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("Brand", key.get());
    // With the provider's own switch off, the zone seen coming on below is the work of the step.
    SetField(provider, "_enableUpgradeZone", false);
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    auto& hire = MakeStep<HireCharacterProgressionTarget>("hire_brand");
    SetField(hire, "_characterProvider", engine::Ref(provider));
    auto& last = Scene().CreateGameObject("Last").AddComponent<HandStep>();
    LevelProgression& progression = Play({&first, &hire, &last});
    EXPECT_FALSE(hire.CanSafelySkip());
    EXPECT_FALSE(provider.GetUpgradeZone().GetGameObject().ActiveSelf()) << "the zone comes on a frame later";
    t->Step();
    t->Step();
    EXPECT_TRUE(provider.GetUpgradeZone().GetGameObject().ActiveSelf());

    EXPECT_FALSE(hire.IsActiveTarget());
    // Close enough for the hire window to open, which is what the click below needs.
    StandBefore(provider.GetCharacter(), 1.1f);
    ASSERT_TRUE(Canvas().FloatingWindows()->HireDisplay()->IsShown()) << t->DumpLogs();
    Ui().Click(HireButton);
    // The hire takes some time after the click. Stepping ends once the step is opened, or after
    // eight seconds at the latest.
    StepUntil([&] { return hire.IsOpened(); }, 8.0f);
    ASSERT_TRUE(hire.IsOpened()) << t->DumpLogs();
    EXPECT_FALSE(first.opened) << "done out of turn";
    EXPECT_EQ(progression.CurrentTarget(), &last) << "its group moved on past it";
    EXPECT_TRUE(Saved("hire_brand"));
    EXPECT_FALSE(provider.GetUpgradeZone().GetGameObject().ActiveSelf()) << "its zone off after the hire";
    // Exactly one member with the key: the real hire has already added him, and the step's
    // completion must not add him again.
    EXPECT_EQ(Members("hired_brand"), 1);
    EXPECT_EQ(provider.GetMemberData()->Level(), 1) << "the hire's own level, nothing more";
    EXPECT_EQ(provider.GetMemberData()->DataName(), "melee_1");
}

// Completes the step with no hire made in a window, first for a candidate and then for a soldier
// already hired. The step has to do the hiring itself in the first case and leave the soldier as
// he is in the second.
TEST_F(SquadStepsTest, AForcedHireAddsTheCandidateAtLevelOneAndAHiredSoldierUnchanged)
{
    Start();
    auto candidateKey = Key("forced_candidate");
    CharacterProviderSquadMemberUpgradeZone& candidate = MakeProvider("Candidate", candidateKey.get());
    auto& hire = MakeStep<HireCharacterProgressionTarget>("hire_forced");
    SetField(hire, "_characterProvider", engine::Ref(candidate));
    Play({&hire});
    // No frame is stepped after Play, so the forced hire can't count on the zone that the step
    // brings on later.
    hire.CompleteTarget();
    EXPECT_TRUE(hire.IsOpened());
    ASSERT_EQ(Members("forced_candidate"), 1);
    EXPECT_EQ(candidate.GetMemberData()->Level(), 1);
    EXPECT_EQ(candidate.GetMemberData()->DataName(), "melee_1");
    EXPECT_EQ(candidate.GetSquadMemberDataHolder().ProgressData(), &Node("melee_1"));
    EXPECT_NE(SaveLoad().GlobalScope().GetString("player_squad_data", "").find("forced_candidate"), std::string::npos)
        << "the roster saved";

    Restart();
    auto hiredKey = Key("forced_hired");
    // Puts him in the roster at level 1 before the step is made. Were the forced hire applied to
    // him again, there would be two members with the key or a level of 2.
    Hired("Hired", "forced_hired");
    CharacterProviderSquadMemberUpgradeZone& hired = MakeProvider("Hired", hiredKey.get());
    auto& again = MakeStep<HireCharacterProgressionTarget>("hire_again");
    SetField(again, "_characterProvider", engine::Ref(hired));
    Play({&again});
    again.CompleteTarget();
    EXPECT_EQ(Members("forced_hired"), 1);
    EXPECT_EQ(hired.GetMemberData()->Level(), 1) << "already in the roster: not moved up";
}

// Upgrade steps.

TEST_F(SquadStepsTest, AnUpgradeStepReadiesItsSoldierAFrameAfterItsGroupIsShownWithTheExperienceAsked)
{
    // Two things are followed here: what the step readies a little after Play, and what a forced
    // completion adds on top of it.
    Start();
    auto key = Key("upgrade_ready");
    auto member = Hired("Ready", "upgrade_ready");
    CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("Ready", key.get());
    SetField(provider, "_enableUpgradeZone", false);
    auto& upgrade = MakeStep<UpgradeCharacterProgressionTarget>("upgrade_ready");
    SetField(upgrade, "_characterProvider", engine::Ref(provider));
    // Asks the step to give the soldier the experience his next upgrade takes. He starts with 0
    // and must end with just the amount his melee_1 node asks for.
    SetField(upgrade, "_autoAddExpirienceForUpgrade", true);
    Play({&upgrade});
    EXPECT_FALSE(upgrade.CanSafelySkip());
    EXPECT_EQ(member->GainedXP(), 0);
    // The readying is put off past Play, so the checks below would fail without these frames.
    t->Step();
    t->Step();
    EXPECT_LT(glm::length(provider.GetCharacter().Position() - Away), 0.3f) << "moved to the step's place";
    EXPECT_EQ(member->GainedXP(), Node("melee_1").TargetXpToProgress());
    EXPECT_TRUE(provider.GetUpgradeZone().GetGameObject().ActiveSelf());

    upgrade.CompleteTarget();
    EXPECT_TRUE(upgrade.IsOpened());
    // No upgrade was made on the screen, so the step takes him from level 1 to 2 along the first
    // branch of his node. The member's data and the holder on the character must both follow, or
    // the two would disagree about who he is.
    EXPECT_EQ(member->Level(), 2) << "a forced completion upgrades him itself";
    EXPECT_EQ(member->DataName(), Node("melee_1").NextFirstProgression()->UniqueName());
    EXPECT_EQ(provider.GetSquadMemberDataHolder().ProgressData(), Node("melee_1").NextFirstProgression());
}

// The other side of the forced case: the zone has already upgraded the soldier, and the step must
// notice that and not add an upgrade of its own.
TEST_F(SquadStepsTest, AnUpgradeStepCompletedByARealUpgradeUpgradesNothingMore)
{
    Start();
    auto key = Key("upgrade_real");
    auto member = Hired("Real", "upgrade_real");
    // A tree one level deeper than the sandbox's, so that a second upgrade would show.
    SetField(Node("melee_2a"), "_nextProgression",
             std::vector<engine::Ref<SquadSoldierProgressData>>{engine::Ref(Node("melee_2b"))});
    CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("Real", key.get());
    auto& upgrade = MakeStep<UpgradeCharacterProgressionTarget>("upgrade_real");
    SetField(upgrade, "_characterProvider", engine::Ref(provider));
    // Keeps the soldier where he stands, so the hero has to approach him there.
    SetField(upgrade, "_teleportToCurrentPoint", false);
    Play({&upgrade});
    t->Step();
    t->Step();

    // First stands well off and only then comes close, so that the approach is an entry made after
    // the zone came on.
    StandBefore(provider.GetCharacter(), 4.0f);
    StandBefore(provider.GetCharacter(), 1.1f);
    ASSERT_TRUE(Canvas().FloatingWindows()->WarriorStatsDisplayWindow()->IsShown()) << t->DumpLogs();
    auto ui = Ui();
    // Accepting opens the upgrade screen, where a skill is chosen, then a card, and only then is
    // the choice applied. Each click needs what the one before it brought up.
    ui.Click(AcceptButton);
    ASSERT_TRUE(Canvas().SoldierUpgradeUI()->IsOpened());
    ui.Click(ChooseButton);
    ui.Click(FirstCard);
    ui.Click(ApplyButton);
    StepUntil([&] { return upgrade.IsOpened(); }, 8.0f);
    ASSERT_TRUE(upgrade.IsOpened()) << t->DumpLogs();
    // A second upgrade would show as level 3 and melee_2b, which the deeper tree set above makes
    // possible.
    EXPECT_EQ(member->Level(), 2) << "one upgrade, the zone's own";
    EXPECT_EQ(member->DataName(), "melee_2a");
    EXPECT_FALSE(provider.GetUpgradeZone().GetGameObject().ActiveSelf()) << "its zone off after the upgrade";
    EXPECT_TRUE(Saved("upgrade_real"));
}

// Caged-warrior steps.

class CageStepTest : public SquadStepsTest
{
protected:
    // The warrior's zone as a raid has it, freed by a hand step of its own, and the cage step over it.
    SaveWarriorCageProgressionTarget& MakeCage(const char* key)
    {
        // Held by the fixture because the zone refers to it by a bare pointer.
        cageKey = Key(key);
        // The provider gets no key of its own here. The warrior is known by the key on the zone,
        // which is also the one checked against the roster.
        CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("CageProvider", nullptr);
        cageProvider = &provider;
        // The tests neither play nor complete this step, so the zone is never freed through it.
        auto& freedBy = Scene().CreateGameObject("FreedBy").AddComponent<HandStep>();
        zone = &Scene().CreateGameObject("Cage").AddComponent<SaveWarriorZone>();
        // Three units from Away on one side, with the gates six units off on the other. The test
        // of the arrows checks for this very place.
        zone->GetTransform().SetPosition(Away + engine::Vector3{0.0f, 0.0f, 3.0f});
        SetField(*zone, "_uniqueSoldierKey", engine::Ref<UniqueSquadMemberKey>(cageKey.get()));
        SetField(*zone, "_characterProvider", engine::Ref(provider));
        SetField(*zone, "_activateAfter", engine::Ref<ProgressTarget>(freedBy));
        SetField(*zone, "_closerDialogTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("Closer", Away)));
        const engine::GameObject& prefab = engine::AssetDatabase::Current().LoadPrefab("Combat/RaidGates");
        gates = engine::Instantiate(prefab, Away + engine::Vector3{0.0f, 0.0f, -6.0f},
                                    engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f})
                    .GetComponent<RaidGates>();
        auto& cage = MakeStep<SaveWarriorCageProgressionTarget>("cage");
        SetField(cage, "_saveWarriorZone", engine::Ref(*zone));
        SetField(cage, "_optionalBlockGates", engine::Ref(*gates));
        // Subscribed before the caller's Play, so that a completion during the activation would be
        // counted too.
        cage.Completed.Subscribe([this](ProgressTarget&) { ++completed; });
        return cage;
    }

    std::shared_ptr<UniqueSquadMemberKey> cageKey;
    CharacterProviderSquadMemberUpgradeZone* cageProvider = nullptr;
    // This pointer and the gates below are set anew by each MakeCage, as a restarted scene has its
    // own objects.
    SaveWarriorZone* zone = nullptr;
    RaidGates* gates = nullptr;
    // Adds up over the whole test and is not set back by MakeCage or a restart.
    int completed = 0;
};

TEST_F(CageStepTest, AWarriorAlreadyInTheRosterHasNoCageNoFlyToAndHisStepCompletesAFrameAfterItsActivation)
{
    Start();
    // Must come before Play, because the zone decides at its start whether the warrior is still to
    // be freed.
    Hired("Caged", "cage_known");
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    SaveWarriorCageProgressionTarget& cage = MakeCage("cage_known");
    LevelProgression& progression = Play({&first, &cage});
    EXPECT_FALSE(zone->GetGameObject().ActiveSelf()) << "the zone goes away at the start";
    EXPECT_FALSE(cage.CameraShowTarget());
    EXPECT_FALSE(cage.WarriorSpawned());
    EXPECT_FALSE(cage.CanSafelySkip());

    // Opened by hand before the activation, so that gates closing for a warrior who isn't there
    // would be noticed.
    gates->Open();
    first.CompleteTarget();
    // The count is read between the activation and the next frame, which fixes the delay: 0 right
    // after the step before is completed, 1 a single frame later.
    EXPECT_EQ(completed, 0) << "not inside its activation";
    t->Step();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(gates->Door()->IsOpen()) << "the gates never closed";
    EXPECT_TRUE(Saved("cage"));
    EXPECT_EQ(progression.CurrentTarget(), nullptr);
}

TEST_F(CageStepTest, TheGatesCloseBehindTheHeroWhileTheStepIsActiveAndOpenAtTheWarriorsHire)
{
    Start();
    SaveWarriorCageProgressionTarget& cage = MakeCage("cage_new");
    EXPECT_LT(glm::length(cage.LookShowPosition() - (Away + engine::Vector3{0.0f, 0.0f, 3.0f})), 0.01f)
        << "the arrows point at the warrior";
    // The gates have to be open first, or their closing a frame after the activation could not be
    // told from gates that never moved.
    gates->Open();
    Play({&cage});
    EXPECT_TRUE(cage.WarriorSpawned());
    EXPECT_TRUE(cage.CameraShowTarget());
    EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
    t->Step();
    EXPECT_FALSE(gates->Door()->IsOpen()) << "closed a frame after the activation";
    // A second passes with the gates closed and nobody hired, to show that time alone does not
    // finish the step.
    t->StepSeconds(1.0);
    EXPECT_EQ(completed, 0);

    // Raises the zone's event by hand in place of a hire through the window. The step answers at
    // once, so completion and open gates are checked without another frame.
    zone->WarriorHired.Raise(cageProvider->GetUpgradeZone());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(cage.IsOpened());
    EXPECT_TRUE(gates->Door()->IsOpen());

    Restart();
    // MakeCage gives the step the same name, "cage", so it finds the mark saved before the
    // restart.
    SaveWarriorCageProgressionTarget& again = MakeCage("cage_new");
    Play({&again});
    EXPECT_TRUE(again.IsOpened());
    EXPECT_FALSE(again.GetGameObject().ActiveSelf()) << "a done step hides itself at the load";
}

} // namespace
} // namespace QuorvaneTests
