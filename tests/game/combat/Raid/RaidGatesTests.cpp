// Raid gates: a door with a blocker of the passage, opened once every listed enemy squad has died.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Raid/OpenGatesAfterSquadKilled.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatSquad;
using Quorvane::Environment::Doors::Door;
using Quorvane::Environment::Doors::SubDoor;
using Quorvane::Environment::Raid::OpenGatesAfterSquadKilled;
using Quorvane::Environment::Raid::RaidGates;

// Holds one gate with a single door leaf and a blocker, plus helpers that make squads and the
// watcher that opens the gate when they die.
class RaidGatesTest : public ::testing::Test
{
protected:
    RaidGatesTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::GameObject& gateObject = Scene().CreateGameObject("Gate");
        door = &gateObject.AddComponent<Door>();
        leaf = &Scene().CreateGameObject("Wing", &gateObject.GetTransform()).AddComponent<SubDoor>();
        // The two opened rotations differ only in sign, so the final yaw tells which way the door
        // swung. The gates are set to Inverse below, so opening must end at -90 and not 90.
        SetField(*leaf, "_openedRotation", engine::Vector3{0.0f, 90.0f, 0.0f});
        SetField(*leaf, "_inversedOpenedRotation", engine::Vector3{0.0f, -90.0f, 0.0f});
        SetField(*door, "_subDoors", std::vector<engine::Ref<SubDoor>>{engine::Ref(*leaf)});
        blocker = &Scene().CreateGameObject("Blocker", &gateObject.GetTransform());
        gates = &gateObject.AddComponent<RaidGates>();
        SetField(*gates, "_door", engine::Ref(*door));
        SetField(*gates, "_openDirection", Door::OpenDirection::Inverse);
        SetField(*gates, "_collider", engine::Ref(*blocker));
    }
    // Runs before the members are destroyed, so the scene is taken down with the flag already set.
    ~RaidGatesTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // An enemy squad of one leader, who dies when his logic goes off.
    CombatSquad& MakeSquad(const std::string& name)
    {
        engine::GameObject& object = Scene().CreateGameObject(name + "Leader");
        auto& character = object.AddComponent<Character>();
        auto& combat = object.AddComponent<CharacterCombat>();
        // The character and its combat component are tied to each other in both directions before
        // the squad takes the combat as its leader, and the squad is initialised only once it has
        // one.
        combat.Construct(character);
        SetField(character, "_combat", engine::Ref<CharacterCombat>(combat));
        auto& squad = Scene().CreateGameObject(name).AddComponent<CombatSquad>();
        squad.SetLeader(combat);
        squad.Initialize();
        // Leaders are kept in the order of the MakeSquad calls, so leaders[1] leads the second
        // squad made.
        leaders.push_back(&character);
        return squad;
    }

    // The gates and the squads are set before Step, because the watcher starts in that frame and
    // needs both. An empty list is allowed and leaves it with nothing to wait for.
    OpenGatesAfterSquadKilled& Watch(const std::vector<CombatSquad*>& squads)
    {
        auto& watcher = Scene().CreateGameObject("Watcher").AddComponent<OpenGatesAfterSquadKilled>();
        SetField(watcher, "_gates", engine::Ref(*gates));
        std::vector<engine::Ref<CombatSquad>> listed;
        for (CombatSquad* squad : squads)
            listed.emplace_back(squad);
        SetField(watcher, "_squadsToKill", listed);
        engine.Step();
        return watcher;
    }

    // Maps an angle of 0 to 360 onto -180 to 180, so a leaf turned to 270 reads as -90 and can be
    // compared with the signed rotations above.
    float Yaw() const
    {
        const float y = leaf->GetTransform().LocalEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    engine::testing::TestEngine engine;
    Door* door = nullptr;
    SubDoor* leaf = nullptr;
    engine::GameObject* blocker = nullptr;
    RaidGates* gates = nullptr;
    std::vector<Character*> leaders;
};

// The blocker and the door's state change within the call itself, while the leaf needs time to
// turn: the yaw is read only after 0.6 s.
TEST_F(RaidGatesTest, OpeningLiftsTheBlockerAndSwingsTheDoorInTheGatesDirectionAndClosingPutsBothBack)
{
    gates->Open();
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_TRUE(door->Opened());
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(), -90.0f, 0.01f);

    gates->Close();
    EXPECT_TRUE(blocker->ActiveSelf());
    EXPECT_FALSE(door->Opened());
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
}

TEST_F(RaidGatesTest, TheGatesOpenWhenTheSecondListedSquadDiesNotTheFirst)
{
    CombatSquad& first = MakeSquad("First");
    CombatSquad& second = MakeSquad("Second");
    auto& watcher = Watch({&first, &second});
    EXPECT_EQ(watcher.SquadsLeft(), 2);

    // Turning off the leader's logic counts as his death, and the watcher's count drops at once,
    // without an engine step.
    leaders[0]->DisableLogic();
    EXPECT_EQ(watcher.SquadsLeft(), 1);
    EXPECT_TRUE(blocker->ActiveSelf()) << "one squad still stands";
    EXPECT_FALSE(door->Opened());

    leaders[1]->DisableLogic();
    EXPECT_EQ(watcher.SquadsLeft(), 0);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_TRUE(door->Opened());
}

TEST_F(RaidGatesTest, TheGatesOpenOnlyOnceAndNeverWithoutListedSquads)
{
    CombatSquad& only = MakeSquad("Only");
    Watch({&only});
    leaders[0]->DisableLogic();
    ASSERT_TRUE(door->Opened());
    gates->Close();
    // The leader is revived and dies again after the gates were closed by hand; a watcher still
    // listening would open them a second time.
    leaders[0]->EnableLogic();
    leaders[0]->DisableLogic();
    EXPECT_FALSE(door->Opened()) << "the watcher opened its gates once";

    // The door is still closed from before, so this shows that a count of 0 from the start does
    // not open it, even after a second of running.
    auto& idle = Watch({});
    engine.StepSeconds(1.0);
    EXPECT_EQ(idle.SquadsLeft(), 0);
    EXPECT_FALSE(door->Opened());
}

TEST_F(RaidGatesTest, TheLastSquadGoingAfterItsGatesAreGoneOpensNothing)
{
    // As when a scene unloads: the gates are destroyed before the soldiers' logic goes off.
    CombatSquad& only = MakeSquad("Only");
    auto& watcher = Watch({&only});
    // The door sits on the same object as the gates, so afterwards the test looks only at the
    // watcher, which must still count the squad down to 0 without touching the gates.
    engine->DestroyImmediate(gates->GetGameObject());
    leaders[0]->DisableLogic();
    EXPECT_EQ(watcher.SquadsLeft(), 0);
}

TEST_F(RaidGatesTest, AGateWithoutADoorOrAWatcherWithoutGatesIsAConfigurationError)
{
    // An empty Ref stands for a door that was never assigned; the error comes when the gates are
    // opened, not before.
    SetField(*gates, "_door", engine::Ref<Door>());
    EXPECT_THROW(gates->Open(), std::logic_error);
    auto& watcher = Scene().CreateGameObject("Watcher").AddComponent<OpenGatesAfterSquadKilled>();
    (void)watcher;
    // The watcher has no gates assigned, and this only shows when it starts, so the exception
    // comes out of the engine's step.
    EXPECT_THROW(engine.Step(), std::logic_error);
}

} // namespace
} // namespace QuorvaneTests
