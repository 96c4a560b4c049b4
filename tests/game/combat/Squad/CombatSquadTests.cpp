/*
 * Exercises a combat squad inside a live test engine: the ring its soldiers form round a leader,
 * its member counts, and the events it raises as members die. A shared fixture builds the squad,
 * then fighters and soldiers by name. Squad events and soldiers' move orders land as strings in
 * one journal, so comparing that journal with an expected list checks content, order and the
 * absence of anything extra. Tests add the leader and soldiers first, then initialise the squad by
 * hand or by stepping the engine, and only then cause deaths.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::AI::ZoneBounds;
using Quorvane::AI::Combat::CombatAI;
using Quorvane::Characters::Character;
using Quorvane::Characters::CharacterMovementBase;
using Quorvane::Characters::Player;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatSquad;

namespace
{

using Journal = std::vector<std::string>;

// Writes where its soldier is sent.
class RecordingMovement final : public NeutralMovement
{
public:
    // Not owned, and dereferenced unchecked in MoveTo, so it has to be set before the first move
    // order arrives.
    Journal* journal = nullptr;
    void MoveTo(const engine::Vector3& position, const engine::Vector3&) override
    {
        std::ostringstream out;
        // Rounding to whole units hides float noise: a z of about -0.0000002, left by the sine of
        // 180 degrees, is written as 0.
        out << "MoveTo:" << GetGameObject().Name() << "(" << std::lround(position.x) << "," << std::lround(position.z)
            << ")";
        journal->push_back(out.str());
    }
};

// The constructor leaves the squad without leader or soldiers and not initialised, so each test
// picks its own members and its own moment for Initialize.
class CombatSquadTest : public ::testing::Test
{
protected:
    CombatSquadTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        squad = &Scene().CreateGameObject("Squad").AddComponent<CombatSquad>();
        // Subscribing before a test adds anyone means the journal holds squad events from the very
        // start.
        squad->MemberDied().Subscribe([this](CharacterCombat& member)
                                      { journal.push_back("MemberDied:" + member.Character()->Name()); });
        squad->WholeSquadDied().Subscribe([this](CombatSquad&) { journal.push_back("WholeSquadDied"); });
    }
    // A destructor body runs before the members are destroyed, so the unloading flag is already up
    // while the engine member is torn down.
    ~CombatSquadTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A fighter at (x, 0, z): a character (the hero when asked) with its combat component.
    template <class TCharacter = Character> TCharacter& MakeFighter(const std::string& name, float x = 0.0f)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(engine::Vector3{x, 0.0f, 0.0f});
        auto& character = object.AddComponent<TCharacter>();
        auto& combat = object.AddComponent<CharacterCombat>();
        combat.Construct(character);
        // The cast makes SetField work on the Character base for a Player too, the type under
        // which MakeSoldier also sets its field.
        SetField(static_cast<Character&>(character), "_combat", engine::Ref<CharacterCombat>(combat));
        return character;
    }
    // A soldier: a fighter steered by a CombatAI, with a movement that writes where it is sent.
    CombatAI& MakeSoldier(const std::string& name)
    {
        Character& character = MakeFighter(name);
        auto& movement = character.GetGameObject().AddComponent<RecordingMovement>();
        movement.journal = &journal;
        SetField(character, "_movement", engine::Ref<CharacterMovementBase>(movement));
        // The CombatAI goes on last, when the character, its combat and its movement are already
        // on the object. An AI on an object with no character is refused by the squad, as a later
        // test shows.
        soldiers[name] = &character.GetGameObject().AddComponent<CombatAI>();
        return *soldiers[name];
    }
    // Death is simulated by disabling the character's logic. The squad learns of it through
    // LogicBecameDisabled, whose subscriber counts the last tests check.
    static void Die(Character& character) { character.DisableLogic(); }
    // An unknown name throws from at() instead of adding a null entry, as operator[] would.
    void Die(const std::string& soldier) { Die(*soldiers.at(soldier)->FightingCharacter()); }

    // Declared first, so it is destroyed after the other members. The scene in it owns the objects
    // that the raw pointers below refer to.
    engine::testing::TestEngine engine;
    CombatSquad* squad = nullptr;
    // This is the test's own lookup, separate from the squad's list: a soldier stays here after
    // death, so its state can still be read.
    std::map<std::string, CombatAI*> soldiers;
    Journal journal;
};

// --- Formation ---

struct FormationCase
{
    // Field order matters, since the cases below fill this struct by position.
    int index;
    int count;
    float distance;
    engine::Vector3 expected;
};

// GoogleTest does not let TEST_F and TEST_P share a fixture name, so the parameterised cases get a
// derived fixture of their own.
class CombatSquadFormationTest : public CombatSquadTest, public ::testing::WithParamInterface<FormationCase>
{
};

TEST_P(CombatSquadFormationTest, SpreadsTheSoldiersOnARingInWorldAxes)
{
    squad->SetDistanceFromLeader(GetParam().distance);
    // No leader or soldier exists here, so the offset depends on index, count and distance alone.
    // The angle is index / count of a full turn, with x from the cosine and z from the sine: index
    // 1 of 3 at distance 2 is 120 degrees, giving x = 2 * -0.5 = -1 and z = 2 * 0.866 = 1.732.
    const engine::Vector3 offset = squad->GetOffsetFromLeader(GetParam().index, GetParam().count);
    EXPECT_NEAR(offset.x, GetParam().expected.x, 1e-3f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
    EXPECT_NEAR(offset.z, GetParam().expected.z, 1e-3f);
}

// The edge cases are a lone soldier, who stands at angle 0 on the x axis, and a distance of 0,
// which puts the soldier on the leader whatever the angle.
INSTANTIATE_TEST_SUITE_P(
    Ring, CombatSquadFormationTest,
    ::testing::Values(FormationCase{0, 3, 2.0f, {2.0f, 0.0f, 0.0f}}, FormationCase{1, 3, 2.0f, {-1.0f, 0.0f, 1.732f}},
                      FormationCase{2, 3, 2.0f, {-1.0f, 0.0f, -1.732f}}, FormationCase{0, 1, 2.0f, {2.0f, 0.0f, 0.0f}},
                      FormationCase{1, 4, 3.0f, {0.0f, 0.0f, 3.0f}}, FormationCase{3, 4, 3.0f, {0.0f, 0.0f, -3.0f}},
                      FormationCase{2, 4, 0.0f, {0.0f, 0.0f, 0.0f}}));

TEST_F(CombatSquadTest, InitialisingHandsEachSoldierItsPlaceAndADeathDoesNotCloseTheRing)
{
    Character& leader = MakeFighter("L", 10.0f);
    squad->SetLeader(*leader.Combat());
    for (const char* name : {"S1", "S2", "S3"})
        squad->AddNewSoldier(MakeSoldier(name));
    squad->Initialize();
    auto offsetOf = [&](const char* name) { return soldiers.at(name)->WorldOffsetFromLeader(); };
    for (const char* name : {"S1", "S2", "S3"})
        EXPECT_EQ(soldiers.at(name)->Leader(), leader.Combat()) << name;
    // No distance was set, so these numbers also pin the squad's default radius of 2.
    EXPECT_NEAR(offsetOf("S1").x, 2.0f, 1e-4f);
    EXPECT_NEAR(offsetOf("S2").z, 1.732f, 1e-3f);
    EXPECT_NEAR(offsetOf("S3").z, -1.732f, 1e-3f);

    Die("S1");
    // S2 keeps its place at 120 degrees, because a death alone does not reassign offsets.
    EXPECT_NEAR(offsetOf("S2").z, 1.732f, 1e-3f);
    squad->RecalculateSquadSoldierOffsets();
    // After recalculating, S2 is index 0 of 2 and S3 index 1 of 2, so they stand at 0 and 180
    // degrees: x = 2 and x = -2.
    EXPECT_NEAR(offsetOf("S2").x, 2.0f, 1e-4f);
    EXPECT_NEAR(offsetOf("S3").x, -2.0f, 1e-4f);
}

TEST_F(CombatSquadTest, WithoutALeaderTheSoldiersGetNoPlace)
{
    squad->AddNewSoldier(MakeSoldier("S1"));
    squad->Initialize();
    EXPECT_EQ(soldiers.at("S1")->Leader(), nullptr);
    // With a leader, index 0 of 1 would have been given x = 2; zero shows that no offset was
    // handed out.
    EXPECT_FLOAT_EQ(soldiers.at("S1")->WorldOffsetFromLeader().x, 0.0f);
}

TEST_F(CombatSquadTest, TheLeaderFindingAnEnemySendsTheSoldiersToHimFromTheLastToTheFirst)
{
    Character& leader = MakeFighter("L", 10.0f);
    squad->SetLeader(*leader.Combat());
    squad->AddNewSoldier(MakeSoldier("S1"));
    squad->AddNewSoldier(MakeSoldier("S2"));
    squad->Initialize();
    leader.Combat()->FoundFirstEnemy.Raise(*leader.Combat());
    // The leader stands at x = 10 and the two offsets are 2 and -2, so S1 goes to 12 and S2 to 8.
    // The exact comparison also fixes the order, last soldier first.
    EXPECT_EQ(journal, (Journal{"MoveTo:S2(8,0)", "MoveTo:S1(12,0)"}));
}

// --- Members and deaths ---

TEST_F(CombatSquadTest, CountsAndMembership)
{
    Character& leader = MakeFighter("L");
    Character& outsider = MakeFighter("X");
    squad->SetLeader(*leader.Combat());
    squad->AddNewSoldier(MakeSoldier("S1"));
    squad->AddNewSoldier(MakeSoldier("S2"));
    squad->Initialize();
    // The total includes the leader: one leader plus two soldiers.
    EXPECT_EQ(squad->TotalMembersCount(), 3);
    EXPECT_EQ(squad->OnlySoldiersCount(), 2);
    EXPECT_TRUE(squad->HasMember(*leader.Combat()));
    EXPECT_TRUE(squad->HasMember(*soldiers.at("S2")->CharacterMeleeCombat()));
    EXPECT_FALSE(squad->HasMember(*outsider.Combat()));
}

TEST_F(CombatSquadTest, AHeroLedSquadNeverDiesWhole)
{
    Player& hero = MakeFighter<Player>("Hero");
    squad->SetLeader(*hero.Combat());
    squad->AddNewSoldier(MakeSoldier("S1"));
    squad->AddNewSoldier(MakeSoldier("S2"));
    squad->Initialize();
    Die("S1");
    // The hero falls between the two soldiers, yet adds no journal entry and stays leader. He
    // still counts as a member, so the total ends at 1 and WholeSquadDied is not raised after S2.
    Die(hero);
    Die("S2");
    EXPECT_EQ(journal, (Journal{"MemberDied:S1", "MemberDied:S2"}));
    EXPECT_EQ(squad->Leader(), hero.Combat());
    EXPECT_EQ(squad->TotalMembersCount(), 1);
}

TEST_F(CombatSquadTest, ALeaderlessSquadDiesWithItsLastSoldier)
{
    squad->AddNewSoldier(MakeSoldier("S1"));
    squad->AddNewSoldier(MakeSoldier("S2"));
    squad->Initialize();
    Die("S2");
    EXPECT_EQ(squad->TotalMembersCount(), 1);
    Die("S1");
    // The last soldier's own MemberDied comes before WholeSquadDied.
    EXPECT_EQ(journal, (Journal{"MemberDied:S2", "MemberDied:S1", "WholeSquadDied"}));
    EXPECT_EQ(squad->TotalMembersCount(), 0);
}

TEST_F(CombatSquadTest, ASquadThatStartsEmptyRaisesNothing)
{
    squad->Initialize();
    // Stepping lets the scene run as well, so neither Initialize nor the following frames may
    // treat an empty squad as a dead one.
    engine.Step(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CombatSquadTest, ANonHeroLeaderDyingFirstLeavesTheSoldiersLeaderless)
{
    Character& leader = MakeFighter("L");
    squad->SetLeader(*leader.Combat());
    squad->AddNewSoldier(MakeSoldier("S1"));
    squad->AddNewSoldier(MakeSoldier("S2"));
    squad->Initialize();
    Die(leader);
    // Unlike a hero, this leader is reported as a dead member and removed, taking the total from 3
    // to 2. The squad lives on until its soldiers are gone too.
    EXPECT_EQ(journal, (Journal{"MemberDied:L"}));
    EXPECT_EQ(squad->Leader(), nullptr);
    EXPECT_EQ(squad->TotalMembersCount(), 2);
    EXPECT_EQ(soldiers.at("S1")->Leader(), nullptr);
    EXPECT_EQ(soldiers.at("S2")->Leader(), nullptr);
    // A dead leader no longer calls the soldiers to him.
    leader.Combat()->FoundFirstEnemy.Raise(*leader.Combat());
    Die("S1");
    Die("S2");
    // The full journal also proves that raising FoundFirstEnemy above sent nobody: a MoveTo entry
    // would break the match.
    EXPECT_EQ(journal, (Journal{"MemberDied:L", "MemberDied:S1", "MemberDied:S2", "WholeSquadDied"}));
}

TEST_F(CombatSquadTest, TheLeaderIsFixedOnceInitialised)
{
    Character& leader = MakeFighter("L");
    Character& other = MakeFighter("O");
    squad->SetLeader(*leader.Combat());
    squad->Initialize();
    // The late call is refused with a logged error, not an exception, and the first leader stays.
    squad->SetLeader(*other.Combat());
    EXPECT_EQ(squad->Leader(), leader.Combat());
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Can't change leader after squad initialized!"))
        << engine.DumpLogs();
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 1);
}

TEST_F(CombatSquadTest, StartingTheSceneInitialisesTheSquad)
{
    squad->AddNewSoldier(MakeSoldier("S1"));
    // Initialize is not called here; a single engine step has to do it.
    engine.Step();
    EXPECT_TRUE(squad->IsInitialized());
}

TEST_F(CombatSquadTest, EachSoldierTakesTheSquadAndItsFightBounds)
{
    auto& zone = Scene().CreateGameObject("Zone").AddComponent<ZoneBounds>();
    // The bounds must be in place before the soldier is added, because AddNewSoldier hands them
    // over and this test never calls Initialize.
    SetField(*squad, "_fightBounds", std::vector<engine::Ref<ZoneBounds>>{engine::Ref<ZoneBounds>(zone)});
    squad->AddNewSoldier(MakeSoldier("S1"));
    EXPECT_EQ(soldiers.at("S1")->Squad(), squad);
    // ASSERT stops the test on a wrong size, so the indexing below cannot read past an empty list.
    ASSERT_EQ(soldiers.at("S1")->BoundsConstrains().size(), 1u);
    EXPECT_EQ(soldiers.at("S1")->BoundsConstrains()[0].Get(), &zone);
}

// Re-adding a listed soldier, or initialising over soldiers added before, follows each death once: one death, one
// MemberDied, and nothing of the squad left on the dead soldier.
TEST_F(CombatSquadTest, ASoldierAddedAgainIsFollowedOnce)
{
    CombatAI& soldier = MakeSoldier("S1");
    MakeSoldier("S2");
    Character& character = *soldier.FightingCharacter();
    // Taken before the squad knows the soldier, so listeners it already has are not credited to
    // the squad.
    const int before = character.LogicBecameDisabled().SubscribersCount();
    squad->AddNewSoldier(soldier);
    squad->AddNewSoldier(*soldiers.at("S2"));
    squad->AddNewSoldier(soldier);
    squad->Initialize();
    squad->AddNewSoldier(soldier);
    EXPECT_EQ(soldier.Squad(), squad); // the link is set again each time
    EXPECT_EQ(squad->OnlySoldiersCount(), 2);
    // Three adds and one Initialize leave exactly one extra subscription.
    EXPECT_EQ(character.LogicBecameDisabled().SubscribersCount(), before + 1);
    Die("S1");
    // S2 is still alive, so no WholeSquadDied follows.
    EXPECT_EQ(journal, (Journal{"MemberDied:S1"}));
    EXPECT_EQ(character.LogicBecameDisabled().SubscribersCount(), before);
}

TEST_F(CombatSquadTest, ASoldierWithoutACharacterIsAnErrorNamingTheSquad)
{
    auto& lone = Scene().CreateGameObject("Lone").AddComponent<CombatAI>();
    // The bad soldier is reported twice over: an exception for the caller and a log line naming
    // both objects.
    EXPECT_THROW(squad->AddNewSoldier(lone), std::logic_error);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "CombatSquad 'Squad' was given the soldier 'Lone' whose CombatAI has no character"))
        << engine.DumpLogs();
}

TEST_F(CombatSquadTest, ADestroyedSquadHearsNoMoreDeaths)
{
    Character& leader = MakeFighter("L");
    squad->SetLeader(*leader.Combat());
    Character& soldier = *MakeSoldier("S1").FightingCharacter();
    // This baseline is read before the squad subscribes, so the count must return to it exactly.
    // The leader's is read after Initialize and includes the squad, hence the minus one below.
    const int soldierListeners = soldier.LogicBecameDisabled().SubscribersCount();
    squad->AddNewSoldier(*soldiers.at("S1"));
    squad->Initialize();
    const int leaderListeners = leader.LogicBecameDisabled().SubscribersCount();
    engine::Object::Destroy(squad->GetGameObject());
    engine.Step();
    EXPECT_EQ(soldier.LogicBecameDisabled().SubscribersCount(), soldierListeners);
    EXPECT_EQ(leader.LogicBecameDisabled().SubscribersCount(), leaderListeners - 1);
    EXPECT_EQ(leader.Combat()->FoundFirstEnemy.Count(), 0);
}

} // namespace
