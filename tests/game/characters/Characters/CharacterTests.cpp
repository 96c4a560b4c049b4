/*
 * Takes a character through naming and wiring, the logic switch, death and revival, and holding
 * instruments. The fixture links a knight to an AI, a combat and two hold points through its
 * private fields; most tests then call Build and read component flags, two switch counters and a
 * journal written by the AI. A separate table checks which death side follows from a local origin.
 */
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Characters/CharacterDeath.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "tests/game/combat/support/CombatParts.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

using QuorvaneTests::SetField;

namespace
{
// Writes each hook it receives into the journal. The pointer is used unchecked, so it must be set
// before the AI is initialised.
class RecordingAI final : public CharacterAI
{
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void OnInitialized() override { journal->push_back("AI.OnInitialized"); }
    void OnLogicBecameEnabled() override { journal->push_back("AI.OnLogicBecameEnabled"); }
    void OnLogicBecameDisabled() override { journal->push_back("AI.OnLogicBecameDisabled"); }
};
} // namespace

class CharacterTest : public ::testing::Test
{
protected:
    CharacterTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::GameObject& root = Scene().CreateGameObject("Knight");
        character = &root.AddComponent<Character>();
        engine::GameObject& aiObject = Scene().CreateGameObject("AI");
        aiObject.GetTransform().SetParent(&root.GetTransform(), false);
        ai = &aiObject.AddComponent<RecordingAI>();
        ai->journal = &journal;
        // Unlike the AI, the combat sits on an object outside the knight's hierarchy, so it is
        // reached through the character's field alone.
        engine::GameObject& combatObject = Scene().CreateGameObject("Combat");
        combat = &combatObject.AddComponent<Combat::CharacterCombat>();
        combatParts.GiveTo(*combat, Scene(), combatObject.GetTransform());
        left = &Scene().CreateGameObject("Left").AddComponent<HoldPoint>();
        right = &Scene().CreateGameObject("Right").AddComponent<HoldPoint>();
        SetField(*character, "_characterAI", engine::Ref<CharacterAI>(*ai));
        SetField(*character, "_combat", engine::Ref<Combat::CharacterCombat>(*combat));
        SetField(*character, "_leftHoldPoint", engine::Ref<HoldPoint>(*left));
        SetField(*character, "_rightHoldPoint", engine::Ref<HoldPoint>(*right));
        // Both counters listen before Build, so a switch raised during construction or
        // initialisation would be counted as well.
        character->LogicBecameEnabled().Add(Triggers::LogicSwitchEvent::ActionType::Of(onEnabled));
        character->LogicBecameDisabled().Add(Triggers::LogicSwitchEvent::ActionType::Of(onDisabled));
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Construct wires the parts and Initialize starts them, in this order. The four services are
    // left empty because these tests need none of them.
    void Build()
    {
        character->Construct({}, {}, {}, {});
        character->Initialize();
    }

    // Declared before the engine and therefore destroyed after it, so it outlives the combat it
    // was given to.
    QuorvaneTests::CombatParts combatParts;
    engine::testing::TestEngine engine;
    std::vector<std::string> journal;
    int enabledCount = 0;
    int disabledCount = 0;
    // Holds a pointer instead of a number, so a copy of the functor would still add to the
    // fixture's counter.
    struct Counter
    {
        int* count;
        void operator()(engine::Object&) const { ++*count; }
    } onEnabled{&enabledCount}, onDisabled{&disabledCount};
    Character* character = nullptr;
    RecordingAI* ai = nullptr;
    Combat::CharacterCombat* combat = nullptr;
    HoldPoint* left = nullptr;
    HoldPoint* right = nullptr;
};

TEST_F(CharacterTest, ConstructNamesTheCombatAndAIObjectsAfterTheCharacterAndInitializeRunsTheAIHookOnce)
{
    Build();
    EXPECT_EQ(combat->GetGameObject().Name(), "Combat Knight");
    EXPECT_EQ(ai->GetGameObject().Name(), "AI Knight");
    EXPECT_EQ(combat->Character(), character);
    EXPECT_TRUE(combat->IsInitialized());
    // Build has already initialised the AI through the character; this direct call must leave the
    // journal at one entry.
    ai->Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"AI.OnInitialized"}));
    EXPECT_EQ(character->Health().Health(), 100);
}

// A prefab may carry its AI on the character's own object: that object is the character's and keeps its name.
TEST_F(CharacterTest, ConstructLeavesTheNameOfAnAIOnTheCharactersOwnObject)
{
    engine::GameObject& root = Scene().CreateGameObject("Archer");
    Character& archer = root.AddComponent<Character>();
    RecordingAI& ownAI = root.AddComponent<RecordingAI>();
    ownAI.journal = &journal;
    // The AI is the one part assigned here, so Construct also has to cope with empty combat and
    // hold point references.
    SetField(archer, "_characterAI", engine::Ref<CharacterAI>(ownAI));
    archer.Construct({}, {}, {}, {});
    EXPECT_EQ(root.Name(), "Archer");
    EXPECT_EQ(ownAI.GetCharacter(), &archer);
}

TEST_F(CharacterTest, SwitchesAreIdempotentAndTheAIFlagFlipsWithoutHooks)
{
    Build();
    ASSERT_TRUE(character->IsLogicEnabled()) << "placed characters are on before construction";
    // The logic is already on, so this call must not raise the event.
    character->EnableLogic();
    EXPECT_EQ(enabledCount, 0);
    character->DisableLogic();
    character->DisableLogic();
    EXPECT_EQ(disabledCount, 1);
    // The switch acts on the enabled flags of the AI and combat components, not only on the
    // character's own state.
    EXPECT_FALSE(ai->Enabled());
    EXPECT_FALSE(combat->Enabled());
    character->EnableLogic();
    character->EnableLogic();
    EXPECT_EQ(enabledCount, 1);
    EXPECT_TRUE(ai->Enabled());
    EXPECT_TRUE(journal.size() == 1) << "only OnInitialized: the character's switch runs no AI hook";
}

TEST_F(CharacterTest, DisablingSkipsAHandlerThatAnotherRemoved)
{
    Build();
    int second = 0;
    Counter secondCounter{&second};
    auto secondAction = Triggers::LogicSwitchEvent::ActionType::Of(secondCounter);
    struct Remover
    {
        Character* character;
        Triggers::LogicSwitchEvent::ActionType* victim;
        void operator()(engine::Object&) const { character->LogicBecameDisabled().Remove(*victim); }
    } remover{character, &secondAction};
    auto removerAction = Triggers::LogicSwitchEvent::ActionType::Of(remover);
    // The subscribers are now the fixture's counter, the second counter and the remover. Raised
    // from the back, the remover takes out the second one before its turn, and the fixture's
    // counter still runs, which gives 0 and 1.
    character->LogicBecameDisabled().Add(secondAction);
    character->LogicBecameDisabled().Add(removerAction);
    character->DisableLogic();
    EXPECT_EQ(second, 0) << "raised from the last subscriber: the remover runs first";
    EXPECT_EQ(disabledCount, 1);
}

TEST_F(CharacterTest, ReviveOnlyRevivesTheDead)
{
    Build();
    // Minus 1 means that no heal was announced, which keeps it apart from a heal of 0.
    int healed = -1;
    character->Health().Healed().Subscribe([&](Combat::Health::IDamageable&, int amount) { healed = amount; });
    character->Revive();
    EXPECT_EQ(healed, -1);
    character->Health().Kill();
    EXPECT_FALSE(character->IsLogicEnabled()) << "death switches the logic off";
    character->Revive();
    // Full health is 100 and the announced heal is 99, so one point is not part of the amount in
    // the event.
    EXPECT_EQ(healed, 99);
    EXPECT_TRUE(character->IsLogicEnabled());
}

TEST_F(CharacterTest, AnInstrumentIsHeldByOneHandAndRemovingOneLeavesAnotherFlying)
{
    Build();
    auto& axe = Scene().CreateGameObject("Axe").AddComponent<HandInstrument>();
    auto& saw = Scene().CreateGameObject("Saw").AddComponent<HandInstrument>();
    character->EquipInstrumentInHand(axe, HandType::Right);
    // Equipping the same instrument in the same hand again must not store it twice.
    character->EquipInstrumentInHand(axe, HandType::Right);
    EXPECT_EQ(right->StoredItems().size(), 1u);
    // Changing hands takes the axe out of the right hold point before the left one holds it.
    character->EquipInstrumentInHand(axe, HandType::Left);
    EXPECT_FALSE(right->IsStored(axe));
    EXPECT_TRUE(left->IsStored(axe));
    character->EquipInstrumentInHand(saw, HandType::Left);
    character->RemoveEquippedInstrument(axe, HandType::Left);
    // A hold point is enabled while something flies to it. Removing the axe must not switch it
    // off, or the saw would stop on its way.
    EXPECT_TRUE(left->Enabled()) << "the saw still flies";
    // A second is enough for the saw to arrive; only then is it parented to the hold point.
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(left->IsMoving(saw));
    EXPECT_EQ(&saw.GetTransform().Parent()->GetGameObject(), &left->GetGameObject());
    EXPECT_FALSE(left->Enabled()) << "nothing flies any more";
}

struct DeathCase
{
    engine::Vector3 localOrigin;
    const char* side;
};

class DeathSideTest : public ::testing::TestWithParam<DeathCase>
{
};

TEST_P(DeathSideTest, TheOriginPicksTheList)
{
    CharacterDeath death;
    EXPECT_EQ(death.DeathSideFor(GetParam().localOrigin), GetParam().side);
}

// Forward and back go by z, right by positive x. Left is also the answer when neither axis
// decides, as for straight up or a zero origin, and the even diagonal (-1, 0, 1) goes to Forward.
INSTANTIATE_TEST_SUITE_P(Table, DeathSideTest,
                         ::testing::Values(DeathCase{{0, 0, 1}, "Forward"}, DeathCase{{-1, 0, 0}, "Left"},
                                           DeathCase{{1, 0, 0}, "Right"}, DeathCase{{0, 0, -1}, "Backward"},
                                           DeathCase{{0, 1, 0}, "Left"}, DeathCase{{0, 0, 0}, "Left"},
                                           DeathCase{{-1, 0, 1}, "Forward"}));

} // namespace Quorvane::Characters::Tests
