// The order in which a character wires its parts (Construct) and starts them (Initialize), read from parts that
// write into one journal what was done to them and what they saw of the character at that moment.

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/CharacterPickUpAbsorber.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/LocalMetaStorage.h"
#include "tests/game/characters/Characters/RecordingParts.h"
#include "tests/game/combat/support/CombatParts.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>

namespace Quorvane::Characters::Tests
{

using QuorvaneTests::SetField;

namespace
{
using Storage = MetaStorages::LocalMetaStorage;

// Turns a condition into one character, so that what a part saw can be compared as plain text
// within a journal entry.
std::string Flag(bool value)
{
    return value ? "1" : "0";
}
} // namespace

// A knight with every part a character may have, each on an object of its own.
class CompositionTest : public ::testing::Test
{
protected:
    CompositionTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::GameObject& root = Scene().CreateGameObject("Knight");
        character = &root.AddComponent<RecordingCharacter>();
        // Each recording part gets the same journal, so the entries of different parts stand in
        // the order in which they happened.
        character->journal = &journal;
        movement = &Part("Body").AddComponent<RecordingMovement>();
        movement->journal = &journal;
        visual = &Part("Visual").AddComponent<RecordingVisual>();
        visual->journal = &journal;
        animator = &Part("Animator").AddComponent<RecordingAnimator>();
        animator->journal = &journal;
        ai = &Part("AI").AddComponent<RecordingAI>();
        ai->journal = &journal;
        combat = &Part("Combat").AddComponent<Combat::CharacterCombat>();
        combatParts.GiveTo(*combat, Scene(), combat->GetTransform());
        left = &Part("Left").AddComponent<HoldPoint>();
        right = &Part("Right").AddComponent<HoldPoint>();
        spendPoint = &Part("SpendPoint").AddComponent<MetaStorages::MetaResourcesSpendPoint>();
        absorber = &Part("Absorber").AddComponent<CharacterPickUpAbsorber>();
        dataUser = &Part("DataUser").AddComponent<RecordingDataUser>();
        dataUser->journal = &journal;
        // The storage is not a part of the knight: it has an object of its own and reaches him as
        // an argument of Construct.
        storage = &Scene().CreateGameObject("Storage").AddComponent<Storage>();

        SetField(*character, "_movement", engine::Ref<CharacterMovementBase>(*movement));
        SetField(*character, "_characterVisual", engine::Ref<CharacterVisual>(*visual));
        SetField(*character, "_characterAnimator", engine::Ref<CharacterAnimator>(*animator));
        SetField(*character, "_characterAI", engine::Ref<CharacterAI>(*ai));
        SetField(*character, "_combat", engine::Ref<Combat::CharacterCombat>(*combat));
        SetField(*character, "_leftHoldPoint", engine::Ref<HoldPoint>(*left));
        SetField(*character, "_rightHoldPoint", engine::Ref<HoldPoint>(*right));
        SetField(*character, "_metaResourcesSpendPoint",
                 engine::Ref<MetaStorages::MetaResourcesSpendPoint>(*spendPoint));
        SetField(*character, "_pickUpAbsorber", engine::Ref<CharacterPickUpAbsorber>(*absorber));
        // Data users are a list of interface references, so any component that implements the
        // interface can be told about the character.
        SetField(*character, "_characterDataUsers",
                 std::vector<engine::Ref<ICharacterDataUser>>{engine::Ref<ICharacterDataUser>(*dataUser)});
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Makes a child of the knight. It reads the character pointer, so the character must be
    // created before the first part.
    engine::GameObject& Part(const char* name)
    {
        engine::GameObject& part = Scene().CreateGameObject(name);
        part.GetTransform().SetParent(&character->GetTransform(), false);
        return part;
    }

    void Construct() { character->Construct(engine::Ref<MetaStorages::IMetaStorage>(*storage), {}, {}, {}); }

    Journal journal; // outlives the engine: parts write into it while the scene is torn down
    QuorvaneTests::CombatParts combatParts;
    engine::testing::TestEngine engine;
    RecordingCharacter* character = nullptr;
    RecordingMovement* movement = nullptr;
    RecordingVisual* visual = nullptr;
    RecordingAnimator* animator = nullptr;
    RecordingAI* ai = nullptr;
    Combat::CharacterCombat* combat = nullptr;
    HoldPoint* left = nullptr;
    HoldPoint* right = nullptr;
    MetaStorages::MetaResourcesSpendPoint* spendPoint = nullptr;
    CharacterPickUpAbsorber* absorber = nullptr;
    RecordingDataUser* dataUser = nullptr;
    Storage* storage = nullptr;
};

TEST_F(CompositionTest, ConstructWiresThePartsInOrder)
{
    // A note is called when its part records the step, and its text is added to the entry. It
    // therefore shows the character's state at that very moment, not at the end of Construct.
    movement->constructNote = [this]
    {
        // The movement is wired first: it already finds a dialog player, but neither the storage
        // nor the combat's character. A movement that asked for those in its own Construct would
        // get nothing.
        return "(dialog=" + Flag(character->GetDialogPlayer() != nullptr) +
               " storage=" + Flag(character->HasMetaStorage()) + " combat=" + Flag(combat->Character() != nullptr) +
               ")";
    };
    dataUser->constructNote = [this]
    {
        // Data users come last and find everything wired: the storage also passed on to the spend
        // point, both objects renamed and the AI knowing its character.
        return "(storage=" + Flag(character->MetaStorage() == storage) +
               " spendPoint=" + Flag(spendPoint->MetaStorage() == storage) +
               " combat=" + combat->GetGameObject().Name() + " ai=" + ai->GetGameObject().Name() +
               " aiCharacter=" + Flag(ai->GetCharacter() == character) + ")";
    };
    Construct();
    EXPECT_EQ(journal, (Journal{"Movement.Construct(dialog=1 storage=0 combat=0)",
                                "DataUser.SetNewCharacter(storage=1 spendPoint=1 combat=Combat Knight ai=AI Knight "
                                "aiCharacter=1)"}));
    EXPECT_FALSE(absorber->IsInitialized()) << "Construct only wires";
}

TEST_F(CompositionTest, InitializeStartsThePartsInOrder)
{
    // Set before Construct, and yet the health stays at 0 until Initialize fills it.
    character->Health().SetStartHealthAmount(120);
    // The hold points have to be ready before the movement starts and before the visual is given
    // them.
    movement->initializeNote = [this]
    { return "(holdPoints=" + Flag(left->IsInitialized() && right->IsInitialized()) + ")"; };
    ai->initializeNote = [this]
    {
        // The AI may rely on filled health and a started combat when its hook runs, but not yet on
        // the spend point.
        return "(health=" + std::to_string(character->Health().Health()) + " combat=" + Flag(combat->IsInitialized()) +
               " spendPoint=" + Flag(spendPoint->IsInitialized()) + ")";
    };
    dataUser->initializeNote = [this] {
        // The spend point and the absorber start between the AI and the data users, which is why
        // the same flag reads 0 for the AI and 1 here.
        return "(spendPoint=" + Flag(spendPoint->IsInitialized()) + " absorber=" + Flag(absorber->IsInitialized()) +
               ")";
    };
    Construct();
    // Drops the entries of Construct, so the list below holds the steps of Initialize alone.
    journal.clear();
    character->Initialize();
    // The visual sees health 0 and the AI sees 120, so the health is filled between these two. A
    // visual must not take its first health value from its own initialisation. The character's own
    // hook comes last, when all its parts run.
    EXPECT_EQ(journal, (Journal{"Movement.Initialize(holdPoints=1)", "Visual.SetHoldPoints", "Visual.SetNewCharacter",
                                "Visual.Initialize(health=0)", "Animator.Initialize", "Animator.ApplyMultipliers",
                                "Animator.PlayCustomAnimation", "AI.OnInitialized(health=120 combat=1 spendPoint=0)",
                                "DataUser.Initialize(spendPoint=1 absorber=1)", "Character.OnInitialized"}));
    EXPECT_EQ(character->Health().Health(), 120);
    // The cast gives the address of the ICombatTarget base, which can differ from the character's
    // own address; the health must hold exactly that interface.
    EXPECT_EQ(character->Health().OwnerCombatTarget(), static_cast<Combat::ICombatTarget*>(character));

    journal.clear();
    character->Initialize();
    EXPECT_EQ(journal, Journal{}) << "a character is initialised once";
}

TEST_F(CompositionTest, TheLogicSwitchReachesThePartsInOrder)
{
    Construct();
    character->Initialize();
    journal.clear();
    character->DisableLogic();
    character->EnableLogic();
    // Within each switch the movement goes before the visual, both when turning off and when
    // turning on.
    EXPECT_EQ(journal,
              (Journal{"Movement.DisableLogic", "Visual.DisableLogic", "Movement.EnableLogic", "Visual.EnableLogic"}))
        << "the AI's flag flips without its hooks";
    // The animator and the AI write nothing for the switch, so their flags are read directly to
    // see that they are on again.
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(ai->Enabled());
}

} // namespace Quorvane::Characters::Tests
