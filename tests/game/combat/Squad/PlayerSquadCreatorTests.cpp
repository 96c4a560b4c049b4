/*
 * Runs the squad creator inside a booted gameplay scene and checks what it spawns: where soldiers
 * stand, what each is built from, which failures are logged or thrown, and what a following squad
 * costs per frame. SquadSceneTest::Open has to come first in a test, since the accessors below it
 * fetch services that the started scene provides. A test then puts soldiers on the roster with
 * Hired or HiredSquad, hands them to the creator, and reads the outcome back through the squad and
 * the holder component on each soldier. The roster's upgrade tree supplies the expected health,
 * weapons and looks, so these are compared with the content instead of being written out here.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/FootstepsPlayer.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using engine::LogLevel;
using engine::Vector3;
using Quorvane::AI::Combat::CombatAI;
using Quorvane::Characters::Character;
using Quorvane::Characters::Player;
using Quorvane::Characters::Visual::CharacterData;
using Quorvane::Characters::Visual::CharacterWorkerVisual;
using Quorvane::Combat::CombatSquad;
using Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
using Quorvane::Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder;
using Quorvane::Combat::PlayerSquad::PlayerSquadCreator;
using Quorvane::Combat::PlayerSquad::PlayerSquadGlobalProgressData;
using Quorvane::Combat::PlayerSquad::SquadMemberData;
using Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;
using Quorvane::Core::LevelServices;
using Quorvane::Core::ProjectServices;

namespace
{

using Member = std::shared_ptr<SquadMemberData>;

// Walkable ground under the whole test scene, for the soldiers' navigation.
constexpr const char* NAV_GROUND = R"(  {"name": "SquadNavGround", "layer": "Static", "components": [
    {"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": true, "_center": [0, -0.05, 0], "_size": [400, 0.1, 400]}},
    {"type": "BoxCollider", "fields": {"_size": [400, 0.1, 400], "_center": [0, -0.05, 0]}}]},
)";

// A fighting gameplay scene of the boot fixture: the hero with a combat, the combat step with the squad weapons'
// pools, the hero's squad and its creator, over walkable ground.
class SquadSceneTest : public SceneStepsFixture
{
protected:
    // Starts the scene and gives it two steps to settle. With heroFights false the hook does
    // nothing and the hero keeps no combat from this fixture, which is how the failing start is
    // provoked. Exceptions thrown while the scene starts pass through to the caller.
    void Open(bool heroFights = true)
    {
        // The hook has to be in place before StartWithSteps, because the probe step that goes with
        // it is listed ahead of the fixture's own steps. That way the hero has his combat by the
        // time the later steps look for it.
        StepProbe::hook = [this, heroFights]
        {
            if (heroFights)
                GiveHeroCombat(Scene());
        };
        std::string combat = CombatObjects();
        // The fixture's combat objects name the general weapons asset. The path is swapped in the
        // scene text before loading, so the weapon pools are made from the squad's weapons.
        ReplaceOnce(combat, "combat/weapons/AllGameWeapons", "combat/squad/SquadWeapons");
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        steps.after = R"({"ref": "combatBootstrap"})";
        steps.binders = R"({"ref": "combatBinder"})";
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + combat + NAV_GROUND;
        StartWithSteps(steps);
        t.Step(2);
    }

    // These accessors dereference what they find without a check, so they are for use after Open
    // has succeeded.
    GlobalPlayerSquadData& Roster() { return *ProjectServices::GetService<GlobalPlayerSquadData>(); }
    PlayerSquadCreator& Creator() { return *LevelServices::GetService<PlayerSquadCreator>(); }
    CombatSquad& Squad() { return *Creator().MainPlayerSquad(); }
    Player& Hero() { return On<Player>("Hero"); }
    PlayerSquadGlobalProgressData& Tree() { return *Roster().SquadProgressionData(); }
    SquadSoldierProgressData& NodeNamed(const char* name) { return *Tree().GetSoldierProgressData(name); }
    // The name has to be one the tree holds: the result of the lookup is ignored and the pointer
    // is dereferenced at once.
    CharacterData& LookNamed(const char* name)
    {
        CharacterData* look = nullptr;
        Tree().TryGetCharacterData(name, look);
        return *look;
    }
    // A hired soldier standing on `node`, wearing `head`.
    Member Hired(const std::string& name, const char* node = "melee_1", const char* head = "head_a")
    {
        // Adding _hired keeps the ids of one test's soldiers apart even if the roster's next id
        // does not move between hires. The closing 100 is the saved health, which the build test
        // below expects to be ignored.
        auto member =
            std::make_shared<SquadMemberData>(name, "", Roster().NextUniqueId() + _hired++, 1, node, head, 0, 100);
        Roster().UpdateOrAddSquadMemberData(member);
        return member;
    }
    // The soldiers are named Soldier0, Soldier1 and so on, and share the default node and head.
    // The order of the returned list matters, as the ring test matches places to it by index.
    std::vector<Member> HiredSquad(int count)
    {
        std::vector<Member> members;
        for (int i = 0; i < count; ++i)
            members.push_back(Hired("Soldier" + std::to_string(i)));
        return members;
    }
    // The squad's soldiers' holders, in squad order.
    std::vector<PlayerSquadCharacterMemberDataHolder*> Holders()
    {
        // The holder is looked up on the fighting character's own object. A soldier without one
        // leaves a null entry, so indexes still line up with the squad.
        std::vector<PlayerSquadCharacterMemberDataHolder*> holders;
        for (const auto& soldier : Squad().Soldiers())
            holders.push_back(
                soldier->FightingCharacter()->GetGameObject().GetComponent<PlayerSquadCharacterMemberDataHolder>());
        return holders;
    }

private:
    // Counts the hires of this test and serves as the offset for their ids.
    int _hired = 0;
};

// Compares the three axes separately, so that a failure shows which one is off, and adds the
// caller's text to say for whom.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// On the ground plane: the navigation puts a spawned soldier's feet on its mesh.
void ExpectNearXZ(const Vector3& actual, const Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    // Height gets a tolerance of 0.2 where the other axes get 0.001, since the ground mesh and not
    // the creator decides it.
    EXPECT_NEAR(actual.y, expected.y, 0.2f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The absolute dot product of two unit quaternions is 1 for the same rotation. The absolute value
// is needed because q and -q turn a thing the same way but have a dot product of -1. The threshold
// of 0.999 used below allows about 5 degrees between the two.
float SameRotation(const engine::Quaternion& a, const engine::Quaternion& b)
{
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

// --- The ring ---

struct RingCase
{
    // Becomes the last part of the test's name through the lambda at the end of the suite, so it
    // must be unique there and made of letters, digits or underscores.
    const char* name;
    // Both offset lists must hold at least this many entries, because the test indexes them up to
    // the count.
    int count;
    std::vector<Vector3> spawnOffsets;     // from the hero, at half the squad's distance of 2
    std::vector<Vector3> formationOffsets; // at the full distance
};

// Takes the parameter interface beside the scene fixture. Deriving from TestWithParam as well
// would bring in a second Test base.
class SquadRingTest : public SquadSceneTest, public ::testing::WithParamInterface<RingCase>
{
};

TEST_P(SquadRingTest, SpawnsOnAHalfDistanceRingFacingTheHerosFacingThenTakesFullDistanceFormationPlaces)
{
    const RingCase& c = GetParam();
    Open();
    // The hero is moved off the origin and turned toward -z, so that a ring built around the
    // origin, or soldiers left at the default rotation, would fail. The expected offsets stay on
    // the world's axes: the first soldier is at +x whichever way the hero faces.
    Hero().Movement()->TeleportTo(Vector3{3.0f, 0.0f, 4.0f}, Vector3{0.0f, 0.0f, -1.0f});
    t.Step(1);
    // Position and facing are read back after the step, so the expected places start from where
    // the hero really stands and not from where he was sent.
    const Vector3 centre = Hero().Position();
    const engine::Quaternion facing = Hero().Movement()->RotationMesh()->Rotation();
    const std::vector<Member> members = HiredSquad(c.count);

    Creator().CreatePlayerSquadNearHim(members);

    // An assertion and not an expectation, because the loop below indexes the holders and the
    // soldiers by this count.
    ASSERT_EQ(Squad().OnlySoldiersCount(), c.count);
    const auto holders = Holders();
    for (int i = 0; i < c.count; ++i)
    {
        const std::string what = "soldier " + std::to_string(i);
        PlayerSquadCharacterMemberDataHolder& holder = *holders[static_cast<std::size_t>(i)];
        EXPECT_EQ(holder.MemberData(), members[static_cast<std::size_t>(i)]) << what << ": list order";
        // The spawn place is on the half ring, while the offset checked at the end of the loop is
        // on the full one. A soldier therefore starts close to the hero and has a place further
        // out to walk to.
        ExpectNearXZ(holder.Character()->Position(), centre + c.spawnOffsets[static_cast<std::size_t>(i)], what);
        EXPECT_GT(SameRotation(holder.Character()->GetTransform().Rotation(), facing), 0.999f) << what;
        const CombatAI& ai = *Squad().Soldiers()[static_cast<std::size_t>(i)];
        // The leader is the hero's combat, compared by address.
        EXPECT_EQ(ai.Leader(), Hero().Combat()) << what;
        ExpectNear(ai.WorldOffsetFromLeader(), c.formationOffsets[static_cast<std::size_t>(i)], what);
    }
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

// Soldier i of n stands at the angle i * 360 / n from +x. With three, soldier 1 is at 120 degrees,
// so his direction is (-0.5, 0.866): at radius 1 that is the spawn offset and at radius 2 the
// formation offset (-1, 1.732). The empty squad is a case of its own, as the angle would divide by
// zero there, and it must pass without an error in the log.
INSTANTIATE_TEST_SUITE_P(Squad, SquadRingTest,
                         ::testing::Values(RingCase{"None", 0, {}, {}}, RingCase{"One", 1, {{1, 0, 0}}, {{2, 0, 0}}},
                                           RingCase{"Three",
                                                    3,
                                                    {{1, 0, 0}, {-0.5f, 0, 0.8660254f}, {-0.5f, 0, -0.8660254f}},
                                                    {{2, 0, 0}, {-1, 0, 1.7320508f}, {-1, 0, -1.7320508f}}}),
                         [](const ::testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

// --- One soldier ---

TEST_F(SquadSceneTest, ASoldierIsBuiltFromHisNodeNotHisSavedHealthAndStandsInNoSquad)
{
    Open();
    // He is put on melee_2b and not on the default node, so that a creator which fell back to some
    // starting node would show.
    Member bran = Hired("Bran", "melee_2b");
    PlayerSquadCharacterMemberDataHolder& holder =
        Creator().CreateSquadCharacter(bran, Vector3{5.0f, 0.0f, 5.0f}, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    Character& soldier = *holder.Character();
    SquadSoldierProgressData& node = NodeNamed("melee_2b");

    // CreateSquadCharacter makes the soldier without adding him to the squad. Joining is left to
    // CreatePlayerSquadNearHim.
    EXPECT_EQ(Squad().OnlySoldiersCount(), 0) << "alone, no squad";
    EXPECT_EQ(soldier.GetGameObject().Name(), "Bran");
    EXPECT_EQ(soldier.GetTransform().Parent(), &Creator().GetTransform());
    ExpectNearXZ(soldier.Position(), Vector3{5.0f, 0.0f, 5.0f}, "where asked");
    EXPECT_EQ(soldier.Health().FullHealth(), node.MaxHealth()) << "the node's, not the saved 100";
    ASSERT_NE(soldier.Combat()->WeaponData(), nullptr);
    // Compared by address: the weapon in hand shares the node's data object.
    EXPECT_EQ(soldier.Combat()->WeaponData(), node.WeaponData());
    EXPECT_EQ(soldier.Movement()->RotationMesh() != nullptr, true);
    // The link back.
    EXPECT_EQ(holder.MemberData(), bran);
    EXPECT_EQ(holder.ProgressData(), &node);
    EXPECT_EQ(holder.GlobalPlayerSquad(), &Roster());
    EXPECT_EQ(holder.GlobalPlayerSquadProgressData(), &Tree());
    // The holder follows an upgrade by being pointed at the new node. The hired member itself is
    // not changed by this test.
    holder.UpdateCurrentProgressData(NodeNamed("melee_2a"));
    EXPECT_EQ(holder.ProgressData(), &NodeNamed("melee_2a"));
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(SquadSceneTest, ASoldierWearsHisBodyLookAndHisHeadOrTheBodyLooksHeadWhenTheNameIsUnknown)
{
    Open();
    // Builds one soldier with the given head on the melee_1 node and returns the body and head
    // materials he ended up with. The head's name doubles as the soldier's name.
    const auto look = [&](const char* head)
    {
        Member member = Hired(head, "melee_1", head);
        auto& soldier =
            *Creator().CreateSquadCharacter(member, Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0}).Character();
        // A cast to a reference throws when the visual is of another type, so a changed template
        // fails here and not on a null pointer.
        auto& visual = dynamic_cast<CharacterWorkerVisual&>(*soldier.Visual());
        return std::pair{visual.BodyRenderer()->SharedMaterial(), visual.HeadRenderer()->SharedMaterial()};
    };
    // The body is expected to come from the node's look both times. The head comes from the look
    // the member names, when the tree has it.
    const CharacterData& body = LookNamed("melee_1_look");
    const auto [bodyA, headA] = look("head_a");
    EXPECT_EQ(bodyA, body.BodyMeshData().Material.Get());
    EXPECT_EQ(headA, LookNamed("head_a").HeadMeshData().Material.Get());
    const auto [bodyZ, headZ] = look("head_nobody");
    EXPECT_EQ(bodyZ, body.BodyMeshData().Material.Get());
    EXPECT_EQ(headZ, body.HeadMeshData().Material.Get()) << "the body look's own head";
}

TEST_F(SquadSceneTest, ANodeWithoutAWeaponGivesNoWeaponOverride)
{
    Open();
    Member recruit = Hired("Recruit", "melee_recruit");
    Character& soldier =
        *Creator().CreateSquadCharacter(recruit, Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0}).Character();
    const Quorvane::Combat::Weapons::WeaponStaticData* weapon = soldier.Combat()->WeaponData();
    // The recruit's node has no weapon data, so whatever the template carries is accepted,
    // including nothing. The name excluded is that of the melee_1 node's weapon.
    EXPECT_TRUE(weapon == nullptr || weapon->UniqueName() != "sword") << "the template's own, not a pooled one";
    EXPECT_EQ(soldier.Health().FullHealth(), NodeNamed("melee_recruit").MaxHealth());
}

// --- Mends ---

TEST_F(SquadSceneTest, ATemplateWhoseAIIsNoCombatAIIsLeftOutOfTheSquadWithAnErrorNamingIt)
{
    Open();
    engine::GameObject& worker = engine::AssetDatabase::Current().LoadPrefab("Characters/Worker");
    // The template is replaced before the creator is given its dependencies again, so anything it
    // takes from the roster in Construct comes from the changed tree.
    SetField(Tree(), "_defaultSquadMemberPrefab", engine::Ref<Character>(*worker.GetComponent<Character>()));
    Creator().Construct(Hero(), *LevelServices::GetService<Quorvane::Characters::ICharactersCreator>(),
                        *LevelServices::GetService<Quorvane::Combat::Weapons::IGameHandWeapons>(), Roster());
    Creator().CreatePlayerSquadNearHim(HiredSquad(2));
    // Neither of the two soldiers joins. The two log checks below show that the first failure did
    // not end the loop.
    EXPECT_EQ(Squad().OnlySoldiersCount(), 0);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "the soldier template 'Worker' has no CombatAI, so 'Soldier0' is "
                                                    "left out of the squad"))
        << t.DumpLogs();
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "'Soldier1' is left out")) << "the next one is still spawned";
}

TEST_F(SquadSceneTest, AHeroWithoutCharacterCombatStopsTheCreatorsStart)
{
    // The scene starts inside Open, so the error surfaces there. The log can still be read
    // afterwards because the engine belongs to the fixture.
    EXPECT_THROW(Open(false), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "without a CharacterCombat")) << t.DumpLogs();
}

// --- Steady frames ---

TEST_F(SquadSceneTest, ASquadFollowingTheWalkingHeroAllocatesNothingForSixHundredFrames)
{
    Open();
    // The hero's footstep clips are made the first time each is played, which is no steady frame of the squad's.
    Hero().GetGameObject().GetComponentInChildren<Quorvane::Characters::FootstepsPlayer>(true)->SetEnabled(false);
    // Far along +x, so that ten seconds of walking toward -x keep him on the ground.
    Hero().Movement()->TeleportTo(Vector3{150.0f, 0.0f, 0.0f}, Vector3{-1.0f, 0.0f, 0.0f});
    t.Step(2);
    // Soldiers are spawned and given a second before the walk begins, so what their creation
    // allocates falls outside the measured frames.
    Creator().CreatePlayerSquadNearHim(HiredSquad(3));
    t.StepSeconds(1.0);
    auto& keys = *t->FindModule<engine::InputSystem>()->Driver();
    keys.KeyDown(engine::KeyCode::A);
    t.StepSeconds(3.0); // he is under way and sprinting, the soldiers after him
    const Vector3 start = Hero().Position();
    // The commit count exists on the in-memory store and not on the general backend, hence the
    // cast. It is how the loop recognises a frame in which something was saved.
    auto& store = dynamic_cast<engine::MemoryPrefsBackend&>(*t.PrefsBackend());
    std::string allocating;
    int measured = 0;
    for (int frame = 0; frame < 600; ++frame)
    {
        const int commits = store.CommitCount();
        // The counter is made right before the step and read right after it. Building the report
        // text allocates too, so it has to come after the reading.
        engine::testing::AllocationCounter counter;
        t.Step();
        const std::size_t allocations = counter.Count();
        if (store.CommitCount() != commits)
            continue; // the save system wrote to the store: a save builds its texts
        ++measured;
        // Collects the offending frames with their counts instead of failing at once, so one run
        // shows whether the allocations are a single spike or come regularly.
        if (allocations != 0)
            allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
    }
    // Saves may take away at most 10 of the 600 frames. Without this floor the test could pass
    // having skipped nearly everything.
    EXPECT_GE(measured, 590);
    keys.KeyUp(engine::KeyCode::A);
    EXPECT_EQ(allocating, "");
    // Guards against measuring a squad that stands still, which would make the zero count
    // worthless.
    EXPECT_GT(glm::length(Hero().Position() - start), 30.0f) << "he walked";
    for (const auto& soldier : Squad().Soldiers())
        EXPECT_TRUE(soldier->FightingCharacter()->Movement()->IsMoving()) << "they follow";
    // With the key released the hero stops, and the soldiers get time to close up before the
    // distances are taken.
    t.StepSeconds(40.0);
    // In peace a soldier walks up whenever he is more than 5 m from his leader.
    for (const auto& soldier : Squad().Soldiers())
    {
        // The height is dropped, so the distance is measured on the ground. The limit of 5.5
        // leaves half a metre over the 5 m at which a soldier sets off.
        const Vector3 at = soldier->FightingCharacter()->Position() - Hero().Position();
        EXPECT_LT(glm::length(Vector3{at.x, 0.0f, at.z}), 5.5f) << "caught up";
    }
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
