// A soldier of the content's template speaking after a step completed by the test's hand, in the squad sandbox,
// and joining the hero's squad there.

#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/AI/CombatAI.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/CharacterProviderPrefab.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/MainCity/PlayDialogAfterTargetCompleted.h"
#include "tests/game/level/Progression/MainCity/ScriptedPiecesFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

using Quorvane::AI::Combat::CombatAI;
using Quorvane::Combat::CombatSquad;
using Quorvane::Level::Cutscenes::CharacterProviderBase;
using Quorvane::Level::Cutscenes::CharacterProviderPrefab;
using Quorvane::Level::Progression::MainCity::PlayDialogAfterTargetCompleted;

// MakeDialog places the component under test with its step, provider and dialog before the
// component's first frame. The provider is either one that makes a soldier on demand or a
// character already in the scene, and HeroSquad() tells whether he joined.
class DialogAfterStepTest : public ScriptedPiecesTest
{
protected:
    // Takes the provider by its base type, so a Character fits as well as a
    // CharacterProviderPrefab.
    PlayDialogAfterTargetCompleted& MakeDialog(HandStep& step, CharacterProviderBase& provider, bool join)
    {
        auto& made = Scene().CreateGameObject("DialogAfterStep").AddComponent<PlayDialogAfterTargetCompleted>();
        SetField(made, "_targetToComplete", engine::Ref<ProgressTarget>(step));
        SetField(made, "_characterProvider", engine::Ref<CharacterProviderBase>(provider));
        SetField(made, "_warriorDialog", dialog);
        SetField(made, "_addToPlayerSquad", join);
        return made;
    }
    // A provider making a soldier of the content's template on the first request.
    CharacterProviderPrefab& MakeSoldierProvider()
    {
        engine::GameObject& object = Scene().CreateGameObject("SoldierProvider");
        object.GetTransform().SetPosition(Away + engine::Vector3{4.0f, 0.0f, 4.0f});
        auto& provider = object.AddComponent<CharacterProviderPrefab>();
        // The provider gets the prefab's own Character and not a copy placed in the scene; the
        // soldier is made from it when he is asked for.
        SetField(provider, "_characterPrefab",
                 engine::Ref<Character>(
                     *engine::AssetDatabase::Current().LoadPrefab("Combat/SquadSoldier").GetComponent<Character>()));
        return provider;
    }
    static CombatSquad& HeroSquad()
    {
        return *Quorvane::Core::LevelServices::GetService<Quorvane::Combat::PlayerSquad::PlayerSquadCreator>()
                    ->MainPlayerSquad();
    }
};

TEST_F(DialogAfterStepTest, AfterTheStepTheProvidedSoldierSpeaksAndJoinsTheHerosSquadInItsFormation)
{
    Start();
    HandStep& step = MakeHandStep("Step", false);
    CharacterProviderPrefab& provider = MakeSoldierProvider();
    MakeDialog(step, provider, true);
    t->Step();
    // Also the index the newcomer will have: with 2 soldiers before, he has index 2 in a squad of
    // 3.
    const int soldiersBefore = HeroSquad().OnlySoldiersCount();
    // The soldier is made as a child of the provider, so no children means that he hasn't been
    // asked for yet.
    EXPECT_EQ(provider.GetGameObject().GetTransform().ChildCount(), 0) << "nobody made before the step";

    step.CompleteTarget();
    // The component has asked for him by now, so this returns the soldier already made; a second
    // one would have no bubble and fail the next check.
    Character& soldier = provider.GetCharacter();
    EXPECT_EQ(Saying(soldier), dialog.Get());
    EXPECT_TRUE(HeroSquad().HasMember(*soldier.Combat()));
    // An ASSERT, because the place worked out below is for exactly one soldier more.
    ASSERT_EQ(HeroSquad().OnlySoldiersCount(), soldiersBefore + 1);
    auto* ai = dynamic_cast<CombatAI*>(soldier.GetCharacterAI());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->Leader(), HeroSquad().Leader()) << "the hero leads him";
    // His place by index and new count. A formation still laid out for the old count would not
    // have taken him in.
    const engine::Vector3 place = HeroSquad().GetOffsetFromLeader(soldiersBefore, soldiersBefore + 1);
    // Floats, hence the tolerance; x and z are compared, the height is not.
    EXPECT_NEAR(ai->WorldOffsetFromLeader().x, place.x, 1e-4f) << "the formation was worked out again";
    EXPECT_NEAR(ai->WorldOffsetFromLeader().z, place.z, 1e-4f);

    // Completing the step again must not add him a second time.
    step.CompleteTarget();
    EXPECT_EQ(HeroSquad().OnlySoldiersCount(), soldiersBefore + 1) << "once a visit";
}

TEST_F(DialogAfterStepTest, WithoutJoiningHeOnlySpeaksAndAStepDoneAlreadyIsLeftAlone)
{
    Start();
    HandStep& step = MakeHandStep("Step", false);
    Character& soldier = MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{4.0f, 0.0f, 4.0f});
    // The soldier himself is passed as the provider, with joining off: the bubble must appear
    // while the squad's count stays as it was.
    MakeDialog(step, soldier, false);
    t->Step();
    const int soldiersBefore = HeroSquad().OnlySoldiersCount();
    step.CompleteTarget();
    EXPECT_EQ(Saying(soldier), dialog.Get()) << "a character is his own provider";
    EXPECT_FALSE(HeroSquad().HasMember(*soldier.Combat()));
    EXPECT_EQ(HeroSquad().OnlySoldiersCount(), soldiersBefore);

    // Opened from the start, so the component finds it done at its first frame, and completing it
    // again must bring nothing. Joining is on this time, so a reaction would show both in the
    // bubble and in the squad.
    HandStep& done = MakeHandStep("Step", true);
    Character& other = MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{-4.0f, 0.0f, 4.0f});
    MakeDialog(done, other, true);
    t->Step();
    done.CompleteTarget();
    EXPECT_EQ(Saying(other), nullptr);
    EXPECT_FALSE(HeroSquad().HasMember(*other.Combat()));
}

TEST_F(DialogAfterStepTest, AMissingStepProviderOrDialogIsAConfigurationErrorNamingTheField)
{
    // One field is emptied in each round while the other two stay filled, so the error can be put
    // down to that field.
    for (const char* field : {"_targetToComplete", "_characterProvider", "_warriorDialog"})
    {
        SCOPED_TRACE(field);
        Start();
        HandStep& step = MakeHandStep("Step", false);
        Character& soldier = MakeCharacter("Combat/SquadSoldier", Away + engine::Vector3{4.0f, 0.0f, 4.0f});
        // The fields are filled first and the chosen one is emptied before the first frame, which
        // is when the component checks them.
        PlayDialogAfterTargetCompleted& made = MakeDialog(step, soldier, false);
        // The three fields hold references of different types, so the empty one has to be typed to
        // match.
        if (std::string(field) == "_targetToComplete")
            SetField(made, field, engine::Ref<ProgressTarget>());
        else if (std::string(field) == "_characterProvider")
            SetField(made, field, engine::Ref<CharacterProviderBase>());
        else
            SetField(made, field, engine::Ref<Quorvane::Dialogs::DialogData>());
        // The exception comes out of Step() itself, and the log entry must be there by then. For
        // the dialog it ends in "has no _warriorDialog", which leads a level's author to the
        // field.
        EXPECT_THROW(t->Step(), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error,
                              "PlayDialogAfterTargetCompleted 'DialogAfterStep' has no " + std::string(field)))
            << t->DumpLogs();
        // Ends the run that the error broke off; the next field gets a new one.
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
