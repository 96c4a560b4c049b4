/*
 * Runs the progression's actions one by one in a small economy world: putting items in a storage,
 * playing a dialog or an animation, starting a sequence and growing the egg. A test calls
 * StartLevel first, since it binds the services the actions look up, then fills an action's fields
 * and takes it through Construct, Initialize and InvokeAction. Spawning and animation act a frame
 * after the call, so those tests step the engine before looking, while the others are checked at
 * once. A missing reference stops the run at Initialize, except for the dialog action, which just
 * warns.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Interactions/SequenceInteraction.h"
#include "game/level/Progression/Actions/PlayCharacterAnimationProgressionAction.h"
#include "game/level/Progression/Actions/PlayDialogProgressionAction.h"
#include "game/level/Progression/Actions/SpawnItemsInStorageAction.h"
#include "game/level/Progression/Actions/StartSequenceProgressionAction.h"
#include "game/level/Progression/Actions/UpgradeEggProgressionAction.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Dialogs::DialogData;
using Quorvane::Level::Progression::Actions::PlayCharacterAnimationProgressionAction;
using Quorvane::Level::Progression::Actions::PlayDialogProgressionAction;
using Quorvane::Level::Progression::Actions::SpawnItemsInStorageAction;
using Quorvane::Level::Progression::Actions::StartSequenceProgressionAction;
using Quorvane::Level::Progression::Actions::UpgradeEggProgressionAction;
using Quorvane::UI::SpeechBubbles::DialogPlayer;
using Quorvane::UI::SpeechBubbles::IDialogPlayerProvider;
using Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator;
using Quorvane::UI::SpeechBubbles::SpeechBubble;
using SpawnAction = SpawnItemsInStorageAction::SpawnAction;

// Takes the place of the bubble creator and notes which dialogs were asked for. It returns null,
// so no bubble is made and the tests look at the requests alone.
class RecordingBubbles final : public engine::Component, public ISpeechBubbleCreator
{
public:
    // Counts the requests since the start, not bubbles on screen: nothing is ever taken off the
    // list.
    int ShownBubblesCount() const override { return static_cast<int>(said.size()); }
    SpeechBubble* CreateSpeechBubble(const DialogData& dialog, DialogPlayer&) override
    {
        said.push_back(&dialog);
        return nullptr;
    }
    // Both overloads write to the same list, so a test needn't know which of them the action
    // calls.
    SpeechBubble* CreateSpeechBubble(const DialogData& dialog, IDialogPlayerProvider&) override
    {
        said.push_back(&dialog);
        return nullptr;
    }
    // Addresses and not copies, so a test can check that the very dialog it set was asked for;
    // that dialog has to outlive the comparison.
    std::vector<const DialogData*> said;
};

// Hands out its character and counts the requests.
class CountingProvider final : public Quorvane::Level::Cutscenes::CharacterProviderBase
{
public:
    // The character has to be set before the first request, which MakeProvider does.
    Character& GetCharacter() override
    {
        ++requests;
        return *character;
    }
    Character* character = nullptr;
    int requests = 0;
};

// Adds the level's services to the economy world, along with makers for a storage, a spawning
// action and a counting provider. The makers stop short of Initialize for the actions, as that is
// the call some tests expect to throw.
class ProgressionActionsTest : public EconomyWorldTest
{
protected:
    // Has to come before any action is made or run. It starts the world, then sets up the services
    // and binds the world's resource creator and the recording bubbles under the interfaces the
    // game code asks for.
    void StartLevel()
    {
        Start();
        auto& level = Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        // The bindings below go into services that are already initialized, so this stays ahead of
        // them.
        level.Initialize();
        level.BindAs<Quorvane::WorldResources::PoolWorldResourceCreator,
                     Quorvane::WorldResources::IWorldResourceCreator>(*creator);
        bubbles = &Scene().CreateGameObject("Bubbles").AddComponent<RecordingBubbles>();
        level.BindAs<RecordingBubbles, ISpeechBubbleCreator>(*bubbles);
    }

    // A storage already holding some Wood. The capacity is set before the items go in, and held
    // must not exceed it, or the EXPECT in the loop fails.
    TestHolder& MakeStorage(int capacity, int held)
    {
        engine::GameObject& object = Scene().CreateGameObject("Crate");
        auto& storage = object.AddComponent<TestHolder>();
        SetField(storage, "_resourcesParent", engine::Ref<engine::Transform>(object.GetTransform()));
        storage.stacker->SetOrigin(&object.GetTransform());
        storage.SetMaxResourcesCount(capacity);
        storage.Initialize();
        for (int i = 0; i < held; ++i)
            EXPECT_TRUE(storage.TryAddResource(MakeItem(wood)));
        return storage;
    }

    // A null storage or a false withResource leaves the field unset, for the tests of missing
    // references.
    SpawnItemsInStorageAction& MakeSpawn(TestHolder* storage, SpawnAction kind, int count, bool withResource = true)
    {
        auto& action = Scene().CreateGameObject("Spawn").AddComponent<SpawnItemsInStorageAction>();
        if (storage)
            SetField(action, "_storage", engine::Ref<Quorvane::WorldResources::WorldResourcesHolder>(*storage));
        if (withResource)
            SetField(action, "_resourceToPut", engine::Ref<WorldResourceType>(wood));
        SetField(action, "_spawnAction", kind);
        SetField(action, "_itemsCount", count);
        // Construct comes after the fields are filled; Initialize is left to the caller, since it
        // throws when a reference is missing.
        action.Construct();
        return action;
    }

    CountingProvider& MakeProvider()
    {
        auto& provider = Scene().CreateGameObject("Provider").AddComponent<CountingProvider>();
        provider.character = &MakeCharacter<Character>("Elder");
        return provider;
    }

    // Null until StartLevel; the object belongs to the scene.
    RecordingBubbles* bubbles = nullptr;
};

// One row of the table: the action's kind and count, the storage's capacity and content before,
// and the content expected after.
struct SpawnCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    SpawnAction kind;
    int count;
    int capacity;
    int held;
    int storedAfter;
};

// Adds the parameter to the fixture, which the plain TEST_F tests below share without one.
class SpawnTableTest : public ProgressionActionsTest, public ::testing::WithParamInterface<SpawnCase>
{
};

TEST_P(SpawnTableTest, TheStorageGetsWhatItLacksOrTheCountOneFrameLaterNeverPastItsCapacity)
{
    const SpawnCase& param = GetParam();
    StartLevel();
    TestHolder& storage = MakeStorage(param.capacity, param.held);
    SpawnItemsInStorageAction& action = MakeSpawn(&storage, param.kind, param.count);
    action.Initialize();
    action.InvokeAction();
    // The items must not be there in the same call, even when there is room for them.
    EXPECT_EQ(storage.StoredResourcesCount(), param.held) << "nothing at once";
    // Two steps, so that the one-frame wait is over wherever in the frame it began.
    engine->Step();
    engine->Step();
    EXPECT_EQ(storage.StoredResourcesCount(), param.storedAfter);
    // The count by type equals the whole count, so what was added is Wood like the rest.
    EXPECT_EQ(storage.ResourcesCountOfType(&wood), param.storedAfter);
}

// SetStorageSize fills up to the count: with 5 wanted and 2 held it adds 3, with 7 held it adds
// nothing and takes nothing away. Add puts in the count whatever is held, so 3 held and 2 added
// make 5. Capacity bounds both: 5 wanted with room for 4 ends at 4, and 5 added to 1 with room for
// 3 ends at 3.
INSTANTIATE_TEST_SUITE_P(Spawns, SpawnTableTest,
                         ::testing::Values(SpawnCase{"SizeFromEmpty", SpawnAction::SetStorageSize, 5, 10, 0, 5},
                                           SpawnCase{"SizeWithTwoHeld", SpawnAction::SetStorageSize, 5, 10, 2, 5},
                                           SpawnCase{"SizeAlreadyHeld", SpawnAction::SetStorageSize, 5, 10, 5, 5},
                                           SpawnCase{"SizeMoreThanWanted", SpawnAction::SetStorageSize, 5, 10, 7, 7},
                                           SpawnCase{"SizeStorageFillsFirst", SpawnAction::SetStorageSize, 5, 4, 2, 4},
                                           SpawnCase{"AddPastCapacity", SpawnAction::Add, 5, 3, 0, 3},
                                           SpawnCase{"AddStorageFillsFirst", SpawnAction::Add, 5, 3, 1, 3},
                                           SpawnCase{"AddWithRoom", SpawnAction::Add, 2, 10, 3, 5},
                                           SpawnCase{"AddNothing", SpawnAction::Add, 0, 10, 1, 1}),
                         [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

// Spawning through a missing storage or resource would fail a frame after the logs; the run stops at once instead.
TEST_F(ProgressionActionsTest, ASpawnWithoutStorageOrResourceStopsTheRunAfterLoggingBoth)
{
    StartLevel();
    // Both references are missing, and both messages are expected, so the first one found must not
    // end the check before the second is logged.
    SpawnItemsInStorageAction& neither = MakeSpawn(nullptr, SpawnAction::Add, 2, false);
    EXPECT_THROW(neither.Initialize(), std::logic_error);
    EXPECT_TRUE(engine->Logs().Contains(engine::LogLevel::Error,
                                        "Storage is NULL In SpawnItemsInStorageAction Spawn. Select One!"));
    EXPECT_TRUE(engine->Logs().Contains(engine::LogLevel::Error,
                                        "Resources To Put is NULL In SpawnItemsInStorageAction Spawn. Select One!"));

    TestHolder& storage = MakeStorage(3, 0);
    // One missing reference is enough to stop the run.
    SpawnItemsInStorageAction& noResource = MakeSpawn(&storage, SpawnAction::Add, 2, false);
    EXPECT_THROW(noResource.Initialize(), std::logic_error);
    // The same storage with the resource set passes, so the throws above come from the missing
    // references and not from the rest of the setup.
    SpawnItemsInStorageAction& complete = MakeSpawn(&storage, SpawnAction::Add, 2);
    EXPECT_NO_THROW(complete.Initialize());
}

TEST_F(ProgressionActionsTest, TheDelayedKindsDoNothingWhenTheirObjectIsInactiveOrTurnedOffBeforeTheFrame)
{
    StartLevel();
    // Room for 5 and nothing held, so a count of 0 later can't come from a full storage.
    TestHolder& storage = MakeStorage(5, 0);
    SpawnItemsInStorageAction& spawn = MakeSpawn(&storage, SpawnAction::Add, 2);
    spawn.Initialize();
    CountingProvider& provider = MakeProvider();
    auto& animation = Scene().CreateGameObject("Animation").AddComponent<PlayCharacterAnimationProgressionAction>();
    SetField(animation, "_characterProvider", engine::Ref<Quorvane::Level::Cutscenes::CharacterProviderBase>(provider));
    animation.Construct();
    animation.Initialize();

    // First case: the objects are inactive when the actions are invoked, so the delayed work must
    // not begin.
    spawn.GetGameObject().SetActive(false);
    animation.GetGameObject().SetActive(false);
    spawn.InvokeAction();
    animation.InvokeAction();
    engine->Step();
    engine->Step();
    EXPECT_EQ(storage.StoredResourcesCount(), 0);
    EXPECT_EQ(provider.requests, 0);

    // Second case: both are active when invoked, but the spawning object is turned off before the
    // frame its work waits for. The animation's object stays on, as the counterpart that does go
    // through.
    spawn.GetGameObject().SetActive(true);
    animation.GetGameObject().SetActive(true);
    spawn.InvokeAction();
    animation.InvokeAction();
    spawn.GetGameObject().SetActive(false);
    engine->Step();
    engine->Step();
    EXPECT_EQ(storage.StoredResourcesCount(), 0) << "turned off while waiting";
    // One request and not two: the invocation made while the object was inactive was dropped, not
    // kept for when it is turned on again.
    EXPECT_EQ(provider.requests, 1) << "the character is asked for one frame later";
}

TEST_F(ProgressionActionsTest, ADialogWithoutCharacterOrDialogWarnsAtStartAndAtEachInvocationAndShowsNothing)
{
    StartLevel();
    DialogData dialog;
    Character& elder = MakeCharacter<Character>("Elder");
    struct Case
    {
        bool character;
        bool dialog;
        const char* warning;
    };
    // With both references missing, the warning about the character is the one counted.
    for (const Case& each : {Case{false, true, "No Character In PlayDialogProgressionAction. Select one!"},
                             Case{false, false, "No Character In PlayDialogProgressionAction. Select one!"},
                             Case{true, false, "No Dialog In PlayDialogProgressionAction. Select one!"}})
    {
        // The entries of the case before would otherwise be counted too; the first two cases
        // expect the same text.
        engine->Logs().Clear();
        auto& action = Scene().CreateGameObject("Dialog").AddComponent<PlayDialogProgressionAction>();
        if (each.character)
            SetField(action, "_character", engine::Ref<Character>(elder));
        if (each.dialog)
            SetField(action, "_dialog", engine::Ref<DialogData>(dialog));
        action.Construct();
        // Unlike the other actions, this one lets the run go on without its references.
        EXPECT_NO_THROW(action.Initialize());
        action.InvokeAction();
        action.InvokeAction();
        int warnings = 0;
        for (const auto& entry : engine->Logs().Entries())
            warnings += entry.level == engine::LogLevel::Warning && entry.message == each.warning;
        // One warning at the start and one for each of the two invocations make 3.
        EXPECT_EQ(warnings, 3) << each.warning;
        EXPECT_TRUE(bubbles->said.empty());
    }

    // A complete action for contrast: the same recorder now gets exactly one request, so the empty
    // lists above aren't due to a recorder that hears nothing.
    auto& action = Scene().CreateGameObject("Dialog").AddComponent<PlayDialogProgressionAction>();
    SetField(action, "_character", engine::Ref<Character>(elder));
    SetField(action, "_dialog", engine::Ref<DialogData>(dialog));
    action.Construct();
    action.Initialize();
    action.InvokeAction();
    EXPECT_EQ(bubbles->said, (std::vector<const DialogData*>{&dialog}));
}

TEST_F(ProgressionActionsTest, AnActionWithoutItsRequiredReferenceStopsTheRunAtInitialize)
{
    StartLevel();
    // The components are made inside the functions, so everything up to the exception happens
    // under EXPECT_THROW in the loop. No field is set on them, which leaves the required reference
    // empty.
    std::vector<std::function<void()>> initializers{
        [this] { Scene().CreateGameObject("A").AddComponent<PlayCharacterAnimationProgressionAction>().Initialize(); },
        [this] { Scene().CreateGameObject("S").AddComponent<StartSequenceProgressionAction>().Initialize(); },
        [this] { Scene().CreateGameObject("E").AddComponent<UpgradeEggProgressionAction>().Initialize(); },
    };
    for (std::size_t i = 0; i < initializers.size(); ++i)
        EXPECT_THROW(initializers[i](), std::logic_error) << i;
}

TEST_F(ProgressionActionsTest, TheSequenceActionStartsItsSequence)
{
    StartLevel();
    auto& sequence = Scene().CreateGameObject("Sequence").AddComponent<Quorvane::Interactions::SequenceInteraction>();
    auto& action = Scene().CreateGameObject("Start").AddComponent<StartSequenceProgressionAction>();
    SetField(action, "_sequenceToStart", engine::Ref<Quorvane::Interactions::SequenceInteraction>(sequence));
    action.Construct();
    action.Initialize();
    // Initialize alone must not start the sequence; the count goes up with the invocation, without
    // a frame between.
    EXPECT_EQ(sequence.PlaysCount(), 0);
    action.InvokeAction();
    EXPECT_EQ(sequence.PlaysCount(), 1);
}

TEST_F(ProgressionActionsTest, TheEggActionGrowsTheEggByAStep)
{
    StartLevel();
    auto& egg = Scene().CreateGameObject("Egg").AddComponent<Quorvane::Environment::MainCity::DragonEgg>();
    auto& action = Scene().CreateGameObject("Grow").AddComponent<UpgradeEggProgressionAction>();
    SetField(action, "_dragonEgg", engine::Ref<Quorvane::Environment::MainCity::DragonEgg>(egg));
    action.Construct();
    action.Initialize();
    action.InvokeAction();
    action.InvokeAction();
    // Two invocations give two upgrades: the action isn't used up by its first call.
    EXPECT_EQ(egg.UpgradesCount(), 2);
    bool called = false;
    // The callback has to run before UpgradeEgg returns, as no frame passes before the check.
    egg.UpgradeEgg([&called] { called = true; });
    EXPECT_TRUE(called);
}

} // namespace
} // namespace QuorvaneTests
