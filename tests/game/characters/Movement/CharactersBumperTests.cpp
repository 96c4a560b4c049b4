/*
 * Checks that a bumper on the hero turns reports of characters entering and leaving his trigger
 * into events on those characters. The fixture builds the hero, the trigger and two workers, and
 * writes what they hear into one journal of text lines. Tests call the trigger's handlers directly
 * and compare the journal, so the order of events is checked along with their content. A frame has
 * to be stepped before the first report, because the bumper checks its references in it.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharactersBumper.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace QuorvaneTests::Bumping
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Characters::CharacterMovementBase;
using Quorvane::Characters::CharactersBumper;
using Quorvane::Triggers::CharacterTrigger;

// A movement that reports the velocity the test gives it.
class VelocityMovement final : public NeutralMovement
{
public:
    // Lets a test choose the velocity a bump reports without moving the hero.
    engine::Vector3 PositionDelta() const override { return velocity; }
    engine::Vector3 velocity{0.0f};
};

// The hero with a bumper over a trigger around him, two workers outside it, and a journal of what the workers
// (and the hero) hear. The trigger's reports are made by hand, as the physics would make them.
class CharactersBumperTest : public ::testing::Test
{
protected:
    CharactersBumperTest()
    {
        // The flag is static and outlives a fixture, so it is cleared here for each test. The
        // destructor sets it again in its body, which runs before the engine member is torn down.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        // The scene must be loaded before the first character is made: Scene() dereferences the
        // active scene.
        engine.LoadScene("Test");
        hero = &MakeCharacter("Hero", engine::Vector3{1.0f, 0.0f, 2.0f});
        movement = &hero->GetGameObject().AddComponent<VelocityMovement>();
        SetField(*hero, "_movement", engine::Ref<CharacterMovementBase>(*movement));
        engine::GameObject& zoneObject = Scene().CreateGameObject("Bump Zone", &hero->GetTransform());
        auto& box = zoneObject.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        zone = &zoneObject.AddComponent<CharacterTrigger>();
        bumper = &hero->GetGameObject().AddComponent<CharactersBumper>();
        // The references are filled in by hand, and no frame is stepped in this constructor, so a
        // test can still take one away before the bumper looks at it.
        SetField(*bumper, "_mainCharacter", engine::Ref<Character>(*hero));
        SetField(*bumper, "_characterTrigger", engine::Ref<CharacterTrigger>(*zone));
        a = &MakeCharacter("A", engine::Vector3{40.0f, 0.0f, 0.0f});
        b = &MakeCharacter("B", engine::Vector3{80.0f, 0.0f, 0.0f});
        // The hero is listened to as well, so that an event wrongly sent to him shows up in the
        // journal.
        for (Character* character : {hero, a, b})
        {
            character->Construct({}, {}, {}, {});
            character->Initialize();
            Listen(*character);
        }
    }
    ~CharactersBumperTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    Character& MakeCharacter(const std::string& name, const engine::Vector3& position)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        // Enter and Exit dereference this collider, so a character without one can't be reported.
        object.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        return object.AddComponent<Character>();
    }

    void Listen(Character& character)
    {
        // An owned copy, captured by value, because the handlers outlive this call.
        const std::string name(character.GetGameObject().Name());
        character.Bumped.Subscribe(
            [this, name](Character&, const engine::Vector3& position, const engine::Vector3& velocity,
                         Quorvane::Characters::IPositionProvider* sender)
            {
                std::ostringstream entry;
                // Height is left out, and default stream formatting prints 1.0f as "1" and -1.5f
                // as "-1.5", which the expected strings rely on.
                entry << "Bumped:" << name << " from " << position.x << "," << position.z << " at " << velocity.x << ","
                      << velocity.z << " by " << (sender == hero ? "Hero" : "someone else");
                journal.push_back(entry.str());
            });
        character.StartedCollisionWithOther.Subscribe([this, name](Character&)
                                                      { journal.push_back("Started:" + name); });
        character.FinishedCollisionWithOther.Subscribe([this, name](Character&)
                                                       { journal.push_back("Finished:" + name); });
    }

    // Makes the report without moving anything: the workers stay at x = 40 and 80 throughout.
    void Enter(Character& character)
    {
        zone->OnTriggerEnter(*character.GetGameObject().GetComponent<engine::Collider>());
    }
    void Exit(Character& character)
    {
        zone->OnTriggerExit(*character.GetGameObject().GetComponent<engine::Collider>());
    }

    engine::testing::TestEngine engine;
    Character* hero = nullptr;
    VelocityMovement* movement = nullptr;
    CharacterTrigger* zone = nullptr;
    CharactersBumper* bumper = nullptr;
    Character* a = nullptr;
    Character* b = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

} // namespace

TEST_F(CharactersBumperTest, EachCharacterEnteringIsBumpedWithTheHerosPlaceAndVelocityThenToldItCollides)
{
    engine.Step(1);
    // Set after the first frame and changed again before B enters, so the bump has to read the
    // velocity at the moment of entry.
    movement->velocity = engine::Vector3{3.0f, 0.0f, -1.5f};
    Enter(*a);
    EXPECT_EQ(journal, (Journal{"Bumped:A from 1,2 at 3,-1.5 by Hero", "Started:A"}));
    journal.clear();
    movement->velocity = engine::Vector3{0.0f};
    Enter(*b);
    // A leaves while B is still inside, so only A may hear that the collision ended.
    Exit(*a);
    EXPECT_EQ(journal, (Journal{"Bumped:B from 1,2 at 0,0 by Hero", "Started:B", "Finished:A"}));
    journal.clear();
    // Leaving by its logic going off (death) ends the collision too.
    b->DisableLogic();
    EXPECT_EQ(journal, (Journal{"Finished:B"}));
}

// The trigger sits around the hero, so it reports him too: he must not bump himself, nor hear that a
// collision he never started ended when his own logic goes off.
TEST_F(CharactersBumperTest, TheHeroInsideHisOwnTriggerIsNeitherBumpedNorToldACollisionEnded)
{
    engine.Step(1);
    Enter(*hero);
    EXPECT_TRUE(journal.empty());
    // For worker B the same switch ends a collision; for the hero there is none to end.
    hero->DisableLogic();
    // The front entry is streamed only if the check fails, and then the journal has one.
    EXPECT_TRUE(journal.empty()) << journal.front();
    // The second pass leaves by an ordinary exit instead of by the logic switch.
    hero->EnableLogic();
    Enter(*hero);
    Exit(*hero);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CharactersBumperTest, ABumperWithoutItsTriggerIsAConfigurationError)
{
    // Has to come before the first step, since that is where the missing reference is noticed.
    SetField(*bumper, "_characterTrigger", engine::Ref<CharacterTrigger>());
    EXPECT_THROW(engine.Step(1), engine::ConfigurationError);
    // The message names the object the bumper sits on, which is the hero's.
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "CharactersBumper 'Hero' has no _characterTrigger"));
}

} // namespace QuorvaneTests::Bumping
