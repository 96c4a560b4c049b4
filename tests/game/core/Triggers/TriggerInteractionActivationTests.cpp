/*
 * Checks that entering and leaving a trigger zone runs the command lists of a
 * TriggerInteractionActivation, and how InteractionActivationData::ActivateMultipleSafe treats
 * null targets, a null sender and an empty list. Zone events are raised by hand through Enter and
 * Exit. The activation sends its commands to RecordingInteraction targets, which append to one
 * shared journal that the tests compare. The ids 1 to 6 tell the list entries apart, so the
 * journal shows both what ran and in which order.
 */
#include "TriggersFixture.h"
#include "game/core/Triggers/TriggerInteractionActivation.h"
#include "game/core/Triggers/WorldResourceTrigger.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/level/Interactions/Contracts/Interaction.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::Interactions::ActivationParameterData;
using Quorvane::Interactions::ActivationParameters;
using Quorvane::Interactions::Interaction;
using Quorvane::Interactions::InteractionActivationData;
using Quorvane::Interactions::InteractionInfo;
using Quorvane::Triggers::TriggerInteractionActivation;
using Quorvane::Triggers::WorldResourceTrigger;
using Quorvane::WorldResources::WorldResource;

namespace
{

// Shared by both targets, so the order of commands across the lamp and the bell is kept in a
// single sequence.
Journal commands;

// Writes down each command it is given as "<object>:<id>".
class RecordingInteraction final : public Interaction
{
public:
    const std::vector<InteractionInfo>& GetAllInteractions() const override { return _interactions; }

    void ActivateInteraction(int interactionId, ActivationParameters parameters) override
    {
        std::string entry = GetGameObject().Name() + ":" + std::to_string(interactionId);
        // Of the parameters only the first one's string is written: id 7 on the bell gives
        // "Bell:7", and with "ring" it gives "Bell:7(ring)".
        if (parameters.Count() > 0)
            entry += "(" + parameters[0].StringValue + ")";
        commands.push_back(entry);
    }

private:
    std::vector<InteractionInfo> _interactions;
};

class TriggerInteractionActivationTest : public TriggersTest
{
protected:
    // The journal lives at namespace scope while gtest builds a new fixture for each test; without
    // the clear, entries of one test would show up in the next.
    TriggerInteractionActivationTest() { commands.clear(); }

    InteractionActivationData Command(Interaction* target, int id)
    {
        InteractionActivationData data;
        data.TargetInteraction = engine::Ref<Interaction>(target);
        data.InteractionID = id;
        return data;
    }

    // The activation starts when its object does: its fields are set while the object is still off.
    TriggerInteractionActivation& MakeActivation(WorldResourceTrigger* trigger)
    {
        engine::GameObject& object = ActiveScene().CreateGameObject("Lamp Switch");
        object.SetActive(false);
        auto& activation = object.AddComponent<TriggerInteractionActivation>();
        // A null trigger leaves the field unset, which is the state the warning test needs.
        if (trigger)
            SetField(activation, "_trigger", engine::Ref<Quorvane::Triggers::BaseTrigger>(*trigger));
        SetField(activation, "_onAnyItemEntered", std::vector<InteractionActivationData>{Command(&lamp, 1)});
        SetField(activation, "_onFirstItemEntered", std::vector<InteractionActivationData>{Command(&lamp, 2)});
        SetField(activation, "_onAnyItemExited", std::vector<InteractionActivationData>{Command(&lamp, 3)});
        // The entry without a target sits between two that have one, so "Bell:6" in the journal
        // proves that the list went on past it.
        SetField(activation, "_onAllItemsExited",
                 std::vector<InteractionActivationData>{Command(&lamp, 4), Command(nullptr, 5), Command(&bell, 6)});
        object.SetActive(true);
        return activation;
    }

    // These initialisers need the active scene that the base constructor has loaded.
    WorldResourceTrigger& zone = MakeZone<WorldResourceTrigger>("Shelf");
    RecordingInteraction& lamp = ActiveScene().CreateGameObject("Lamp").AddComponent<RecordingInteraction>();
    RecordingInteraction& bell = ActiveScene().CreateGameObject("Bell").AddComponent<RecordingInteraction>();
    WorldResource& first = MakeItem<WorldResource>("Plank");
    WorldResource& second = MakeItem<WorldResource>("Stone");
};

TEST_F(TriggerInteractionActivationTest, RunsEachListOnItsEventAndTheAnyEnteredListFirst)
{
    MakeActivation(&zone);
    Enter(zone, first);
    EXPECT_EQ(commands, (Journal{"Lamp:1", "Lamp:2"}));
    // The first item is still inside, so the second adds only Lamp:1; when the first then leaves,
    // the second remains and only Lamp:3 follows.
    Enter(zone, second);
    Exit(zone, first);
    EXPECT_EQ(commands, (Journal{"Lamp:1", "Lamp:2", "Lamp:1", "Lamp:3"}));
    commands.clear();
    // Now the zone empties, so the exit list is followed by the all-exited list, where id 5 has no
    // target and leaves no entry.
    Exit(zone, second);
    EXPECT_EQ(commands, (Journal{"Lamp:3", "Lamp:4", "Bell:6"}));
}

TEST_F(TriggerInteractionActivationTest, AnEntryWithoutATargetIsLoggedAndTheRestOfTheListRuns)
{
    MakeActivation(&zone);
    Enter(zone, first);
    Exit(zone, first);
    EXPECT_EQ(commands.back(), "Bell:6");
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Trying To Activate Null Interaction In Lamp Switch"}));
    EXPECT_EQ(engine.Logs().Entries().back().contextName, "Lamp Switch");
}

TEST_F(TriggerInteractionActivationTest, WithoutATriggerItWarnsOnceAndRunsNothing)
{
    auto& activation = MakeActivation(nullptr);
    // A repeated call on top of the start in MakeActivation; the list compared below must still
    // hold a single warning.
    activation.Initialize();
    Enter(zone, first);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(engine.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Trigger Isn't Selected In TriggerInteractionActivation Lamp Switch"}));
}

TEST_F(TriggerInteractionActivationTest, ParametersReachTheTarget)
{
    InteractionActivationData data = Command(&bell, 7);
    data.Parameters.push_back(ActivationParameterData{});
    data.Parameters.back().StringValue = "ring";
    InteractionActivationData::ActivateMultipleSafe({data}, &zone);
    EXPECT_EQ(commands, (Journal{"Bell:7(ring)"}));
}

TEST_F(TriggerInteractionActivationTest, NothingRunsForAnEmptyListOrAMissingSender)
{
    InteractionActivationData::ActivateMultipleSafe({Command(&bell, 7)}, nullptr);
    InteractionActivationData::ActivateMultipleSafe({}, &zone);
    // Both the target and the sender are missing here, and the zero error count below shows that
    // without a sender the null target is not even reported.
    InteractionActivationData::ActivateMultipleSafe({Command(nullptr, 7)}, nullptr);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(TriggerInteractionActivationTest, AnActivationDestroyedBeforeItsTriggerIsNoLongerCalled)
{
    auto& activation = MakeActivation(&zone);
    engine::Object::Destroy(activation.GetGameObject());
    // The step lies between Destroy and the events, so the zone is entered after the engine has
    // processed the removal; the activation reference must not be used from here on.
    engine.Step();
    Enter(zone, first);
    Exit(zone, first);
    EXPECT_TRUE(commands.empty());
}

} // namespace
