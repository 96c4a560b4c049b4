// The intruders' sequence over a squad of the content's soldiers in the squad sandbox, with its cut-scene player,
// hand weapons and speech bubbles; the kill-the-squad step is played in a progression of the test's own.

#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/timeline/Timeline.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Progression/MainCity/EggIntrudersCutscene.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/WorldWidgets/Contracts/HealthDisplay.h"
#include "tests/game/level/Progression/MainCity/ScriptedPiecesFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::CombatSquad;
using Quorvane::Level::Cutscenes::TimelineCutscene;
using Quorvane::Level::MainCity::EggIntrudersCutscene;
using Quorvane::Level::Progression::KillSquadProgressionTarget;
using Quorvane::Level::TimelineCutscenes::ITimelineCutscenesPlayer;

// Started() prepares the cut-scene and the weapon, so a test calls Start() first, then
// MakeKillSquad for the squad and its step, Play for the progression and MakeIntruders for the
// component under test, which is given that step. The component has its first frame in the Step
// that follows.
class EggIntrudersTest : public ScriptedPiecesTest
{
protected:
    // The base loads the dialog that MakeIntruders later hands to the component; the rest is what
    // the sequence itself needs.
    void Started() override
    {
        ScriptedPiecesTest::Started();
        engine::JsonFieldReader reader("Intruders.json", nullptr);
        reader.SetObjectPath("Intruders");
        // With a length of 3, a sequence started 1 s after the step is over before the first
        // test's last look, 6.1 s on.
        timeline->ReadFields(engine::JsonFieldReader::Parse(R"({"_duration": 3})", "Intruders.json"), reader);
        cutscene = std::make_unique<TimelineCutscene>(engine::Ref<engine::Timeline>(*timeline));
        weapon =
            engine::AssetDatabase::Current().Load<Quorvane::Combat::Weapons::WeaponStaticData>("combat/weapons/Sword");
    }

    // Soldiers of those healths far from the hero, each with a health bar, and the step on them.
    KillSquadProgressionTarget& MakeKillSquad(const char* name, const std::vector<int>& healths)
    {
        squad = &Scene().CreateGameObject("Intruders").AddComponent<CombatSquad>();
        for (std::size_t i = 0; i < healths.size(); ++i)
        {
            Character& fighter =
                MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{3.0f * static_cast<float>(i), 0.0f, 14.0f});
            // Takes off the excess over the wanted health, so a soldier meant to have 20 loses his
            // starting health less 20. The wanted value must not exceed the starting one, or the
            // amount would be negative. This comes before the subscription below, which keeps the
            // setup's damage out of damages.
            fighter.Health().ApplyDamage(fighter.Health().Health() - healths[i], fighter.Position(),
                                         Quorvane::Combat::Weapons::AttackData::Default());
            auto& bar = fighter.GetGameObject().AddComponent<Quorvane::UI::HealthDisplay>();
            fighter.Health().RegisterHealthDisplay(bar);
            // The callback looks up damages[i] when a hit lands, so the resize after the loop is
            // early enough, but it must come before the first hit. Capturing i by value ties the
            // list to the soldier of the same index.
            fighter.Health().Damaged().Subscribe([this, i](auto&, int amount) { damages[i].push_back(amount); });
            soldiers.push_back(&fighter);
            squad->AddNewSoldier(*dynamic_cast<Quorvane::AI::Combat::CombatAI*>(fighter.GetCharacterAI()));
        }
        damages.resize(healths.size());
        squad->Initialize();
        auto& step = MakeStep<KillSquadProgressionTarget>(name);
        SetField(step, "_squadToKill", engine::Ref(*squad));
        return step;
    }
    // The step may be pending, active or done by the time of this call; the tests use that to
    // choose what the component finds at its first frame.
    EggIntrudersCutscene& MakeIntruders(KillSquadProgressionTarget& step)
    {
        auto& made = Scene().CreateGameObject("EggIntruders").AddComponent<EggIntrudersCutscene>();
        SetField(made, "_killEnemySquadTarget", engine::Ref<KillSquadProgressionTarget>(step));
        SetField(made, "_intudersCutscene", engine::Ref<TimelineCutscene>(*cutscene));
        SetField(made, "_enemyWeapon", weapon);
        SetField(made, "_enemyDialog", dialog);
        return made;
    }
    static ITimelineCutscenesPlayer& Cutscenes()
    {
        return *Quorvane::Core::LevelServices::GetService<ITimelineCutscenesPlayer>();
    }
    static Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator& Bubbles()
    {
        return *Quorvane::Core::LevelServices::GetService<Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator>();
    }
    // The instrument itself and not its data: taking the same weapon anew gives another pointer,
    // which is how the first test sees the hero being armed.
    Quorvane::Combat::Weapons::WeaponInstrument* HeroWeapon() { return Hero().Combat()->HandWeapon(); }
    // The data of the weapon in his hand, to compare with the asset given to the component; null
    // for an empty hand.
    static Quorvane::Combat::Weapons::WeaponStaticData* Holding(Character& character)
    {
        Quorvane::Combat::Weapons::WeaponInstrument* held = character.Combat()->HandWeapon();
        return held ? held->WeaponData() : nullptr;
    }

    // Declared before cutscene, which refers to it: members are destroyed in reverse order, so the
    // cut-scene goes first.
    std::unique_ptr<engine::Timeline> timeline = std::make_unique<engine::Timeline>("Intruders");
    std::unique_ptr<TimelineCutscene> cutscene;
    engine::Ref<Quorvane::Combat::Weapons::WeaponStaticData> weapon;
    CombatSquad* squad = nullptr;
    std::vector<Character*> soldiers;
    // Amounts of the hits taken after setup, one list per soldier in the order of soldiers.
    std::vector<std::vector<int>> damages;
};

TEST_F(EggIntrudersTest, AfterASecondTheSequencePlaysThenTheHeroIsArmedThenTheIntrudersAreWeakenedAndSentAtHim)
{
    Start();
    // One soldier below the 25 the sequence leaves and one above it, to tell lowering to 25 from
    // setting to 25.
    KillSquadProgressionTarget& kill = MakeKillSquad("intruders", {20, 100});
    Play({&kill});
    EggIntrudersCutscene& intruders = MakeIntruders(kill);
    Quorvane::Combat::Weapons::WeaponInstrument* heldBefore = HeroWeapon();
    t->Step();
    EXPECT_TRUE(intruders.HasStarted()) << "the step is active at the first frame";

    // The looks at 0.9 s and 1.1 s enclose the 1 s delay, with 0.1 s on either side for the length
    // of a frame.
    t->StepSeconds(0.9);
    EXPECT_FALSE(Cutscenes().IsPlayingCutscene());
    t->StepSeconds(0.2);
    EXPECT_TRUE(Cutscenes().IsPlayingCutscene()) << "1 s on";
    EXPECT_EQ(HeroWeapon(), heldBefore);

    // 2.1 s on: past the arming at about 2 s, short of the soldiers' turn at about 3 s.
    t->StepSeconds(1.0);
    EXPECT_NE(HeroWeapon(), heldBefore) << "1 s into the sequence the hero takes his current weapon";
    EXPECT_EQ(soldiers[1]->Health().Health(), 100) << "not yet";
    EXPECT_EQ(Saying(*soldiers[0]), nullptr);

    // 3.1 s on, the soldiers' turn has passed. The one with 100 takes a single hit of 100 - 25 =
    // 75, while the one with 20 is under the limit and must see no hit, not even one of zero.
    t->StepSeconds(1.0);
    EXPECT_EQ(soldiers[0]->Health().Health(), 20) << "20 kept, not healed";
    EXPECT_TRUE(damages[0].empty()) << "and not damaged";
    EXPECT_EQ(soldiers[1]->Health().Health(), 25);
    EXPECT_EQ(damages[1], (std::vector<int>{75}));
    for (Character* soldier : soldiers)
    {
        // Counting the requests, instead of asking whether the bar is hidden, also catches a
        // request repeated every frame.
        EXPECT_EQ(soldier->Health().RegisteredHealthDisplay()->ImmediateHideRequestsCount(), 1);
        EXPECT_EQ(Holding(*soldier), weapon.Get());
        EXPECT_TRUE(soldier->Movement()->IsMoving()) << "walking at the hero";
    }
    EXPECT_EQ(Saying(*soldiers[0]), dialog.Get()) << "the first soldier speaks";
    EXPECT_EQ(Saying(*soldiers[1]), nullptr);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 1);

    // The list still holding one entry at 6.1 s shows that the weakening isn't applied again while
    // the sequence runs out.
    t->StepSeconds(3.0);
    EXPECT_FALSE(Cutscenes().IsPlayingCutscene());
    EXPECT_EQ(damages[1], (std::vector<int>{75})) << "once";
}

TEST_F(EggIntrudersTest, AStepBecomingActiveLaterStartsItOnceAndAnEmptySquadSkipsTheDialog)
{
    Start();
    HandStep& first = MakeHandStep("First", false);
    // With no healths the loop makes nobody, yet the squad and its step exist, so the component
    // has its references but no soldier to give the dialog to.
    KillSquadProgressionTarget& kill = MakeKillSquad("empty_intruders", {});
    Play({&first, &kill});
    EggIntrudersCutscene& intruders = MakeIntruders(kill);
    // Twice the 1 s delay: a countdown begun at the first frame would show by now.
    t->StepSeconds(2.0);
    EXPECT_FALSE(intruders.HasStarted());
    EXPECT_FALSE(Cutscenes().IsPlayingCutscene());

    // No frame runs between these calls and the check, so the start has to come from the step's
    // activation itself and not from a later update.
    first.CompleteTarget();
    kill.MarkAsActive();
    EXPECT_TRUE(intruders.HasStarted());
    t->StepSeconds(1.1);
    EXPECT_TRUE(Cutscenes().IsPlayingCutscene());
    // 3.1 s after the activation, the point where the first test finds a soldier speaking.
    t->StepSeconds(2.0);
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0) << "nobody to speak";
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << t->DumpLogs();
}

TEST_F(EggIntrudersTest, AStepDoneAlreadyIsLeftAlone)
{
    Start();
    KillSquadProgressionTarget& kill = MakeKillSquad("intruders_done", {100});
    Play({&kill});
    // Completed before the component exists, so its first frame finds the step done; the
    // MarkAsActive after that must not start it either.
    kill.CompleteTarget();
    EggIntrudersCutscene& intruders = MakeIntruders(kill);
    t->Step();
    kill.MarkAsActive();
    // Longer than the 3.1 s the first test needs to see the dialog, so a sequence started here
    // would show.
    t->StepSeconds(4.0);
    EXPECT_FALSE(intruders.HasStarted());
    EXPECT_EQ(soldiers[0]->Health().Health(), 0) << "the forced step killed him; nothing else touched him";
    EXPECT_EQ(Bubbles().ShownBubblesCount(), 0);
}

} // namespace
} // namespace QuorvaneTests
