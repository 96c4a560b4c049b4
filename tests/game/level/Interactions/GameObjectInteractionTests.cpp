// Switching objects on and off: the interaction's own object, another one given as parameter, their own flags
// against their parents', and what is wrong with a parameter.

#include "engine/core/Transform.h"
#include "game/level/Interactions/Contracts/ParameterCastError.h"
#include "game/level/Interactions/GameObjectInteraction.h"
#include "tests/game/level/Interactions/InteractionsFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Interactions::GameObjectInteraction;

// Runs the switching commands by number against real objects and compares the target's own active
// flag and the error log with what each row expects. A row says whether the command acts on the
// interaction's own object or on another passed as a parameter, and the test builds the argument
// list to match. A missing object is logged and nothing changes; an object of the wrong type
// throws before anything is switched. This enum adds a third state to the flag, since leaving it
// out is a case of its own, different from passing false.
enum class Param
{
    None,
    True,
    False,
};

struct SwitchCase
{
    const char* name;
    // The cases use 0 to 3 for the own object and 10 to 13 for another: enable, disable, toggle
    // and set, in that order.
    int id;
    bool other; // the command names another object, passed as parameter 0
    Param flag; // parameter 0 for the own object's command, 1 for the other's
    // This and the next field are the object's own flag, not its activity in the hierarchy.
    bool activeBefore;
    bool activeAfter;
    const char* log; // "" for none
};

// Keeps failure output to the row's name instead of the struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameObjectSwitchTest : public InteractionsTest, public ::testing::WithParamInterface<SwitchCase>
{
};

// One body serves all rows: build the objects, set the starting flag, assemble the parameters, run
// the command, then compare the flag and the complete error log.
TEST_P(GameObjectSwitchTest, SetsTheObjectsOwnFlag)
{
    const SwitchCase& c = GetParam();
    // Under an inactive parent, so that the own flag and the activity in the hierarchy differ.
    engine::GameObject& parent = Scene().CreateGameObject("Parent");
    parent.SetActive(false);
    engine::GameObject& own = Scene().CreateGameObject("Lamp", &parent.GetTransform());
    auto& lampSwitch = own.AddComponent<GameObjectInteraction>();
    engine::GameObject& banner = Scene().CreateGameObject("Banner", &parent.GetTransform());
    engine::GameObject& target = c.other ? banner : own;
    target.SetActive(c.activeBefore);
    std::vector<ActivationParameterData> parameters;
    // The object goes in first because its place is index 0, which moves the flag to index 1. For
    // the own object's command the flag itself is at 0.
    if (c.other)
    {
        parameters.emplace_back();
        parameters.back().ObjectReference = engine::Ref<engine::Object>(&banner);
    }
    // None adds no entry at all, so a command that wants the flag reads past the end of the list.
    if (c.flag != Param::None)
    {
        parameters.emplace_back();
        parameters.back().BoolValue = c.flag == Param::True;
    }
    lampSwitch.ActivateInteraction(c.id, parameters);
    EXPECT_EQ(target.ActiveSelf(), c.activeAfter);
    // Holds even for rows that switch the object on, because the parent stays inactive.
    EXPECT_FALSE(target.ActiveInHierarchy());
    if (c.other)
    {
        EXPECT_TRUE(own.ActiveSelf()) << "the own object is left alone";
    }
    const std::vector<std::string> logs = engine.Messages(engine::LogLevel::Error);
    // An empty expected text starts with its terminator, which reads as false and gives an empty
    // list, so rows without a log also prove that no error was written.
    EXPECT_EQ(logs, *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
}

constexpr const char* NoLog = "";

// Toggling must go by the own flag: under the inactive parent the hierarchy says inactive in every
// row, so a toggle based on it could never switch off. A set command without its flag logs the bad
// index and reads the default false, which makes the object inactive. For another object that
// index is 1 and the message names no sender. The separator row starts inactive and the unknown id
// starts active, so between them a stray switch either way would show.
INSTANTIATE_TEST_SUITE_P(
    Interactions, GameObjectSwitchTest,
    ::testing::Values(SwitchCase{"EnableOwn", 0, false, Param::None, false, true, NoLog},
                      SwitchCase{"DisableOwn", 1, false, Param::None, true, false, NoLog},
                      SwitchCase{"ToggleOwnOn", 2, false, Param::None, false, true, NoLog},
                      SwitchCase{"ToggleOwnOff", 2, false, Param::None, true, false, NoLog},
                      SwitchCase{"SetOwnActive", 3, false, Param::True, false, true, NoLog},
                      SwitchCase{"SetOwnInactive", 3, false, Param::False, true, false, NoLog},
                      SwitchCase{"SetOwnWithoutItsParameterMakesItInactive", 3, false, Param::None, true, false,
                                 "Trying To Get Parameter Out Of Range. Index 0, Sender Lamp!"},
                      SwitchCase{"EnableOther", 10, true, Param::None, false, true, NoLog},
                      SwitchCase{"DisableOther", 11, true, Param::None, true, false, NoLog},
                      SwitchCase{"ToggleOtherOn", 12, true, Param::None, false, true, NoLog},
                      SwitchCase{"ToggleOtherOff", 12, true, Param::None, true, false, NoLog},
                      SwitchCase{"SetOtherActive", 13, true, Param::True, false, true, NoLog},
                      SwitchCase{"SetOtherInactive", 13, true, Param::False, true, false, NoLog},
                      SwitchCase{"SetOtherWithoutItsFlagMakesItInactive", 13, true, Param::None, true, false,
                                 "Trying To Get Parameter Out Of Range. Index 1!"},
                      SwitchCase{"ASeparatorDoesNothing", 9999999, false, Param::None, false, false, NoLog},
                      SwitchCase{"AnUnknownIdDoesNothing", 4, false, Param::None, true, true, NoLog}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(InteractionsTest, AMissingOtherObjectIsLoggedWithTheInteractionAsContextAndChangesNothing)
{
    auto& lampSwitch = Scene().CreateGameObject("Lamp").AddComponent<GameObjectInteraction>();
    // One default entry: index 0 exists but its reference is empty, so these two commands log just
    // the null object and no range error.
    const std::vector<ActivationParameterData> empty(1);
    for (int id : {GameObjectInteraction::ENABLE_OTHER_GO, GameObjectInteraction::TOGGLE_OTHER_GO})
        lampSwitch.ActivateInteraction(id, empty);
    // With no entries at all the same lookup logs twice: first the index out of range, then the
    // null object that came of it.
    lampSwitch.ActivateInteraction(GameObjectInteraction::DISABLE_OTHER_GO, {});
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Trying To Set GameObject Active, But GameObject is NULL",
                                        "Trying To Toggle GameObject Active, But GameObject is NULL",
                                        "Trying To Get Parameter Out Of Range. Index 0, Sender Lamp!",
                                        "Trying To Set GameObject Active, But GameObject is NULL"}));
    // Goes over the entries of every level, so a message without the interaction as its context
    // would fail here too.
    for (const engine::LogEntry& entry : engine.Logs().Entries())
        EXPECT_EQ(entry.contextName, "Lamp");
    EXPECT_TRUE(lampSwitch.GetGameObject().ActiveSelf());
}

TEST_F(InteractionsTest, AComponentWhereTheOtherObjectShouldBeIsACastErrorNamingTheInteractionAndTheTypes)
{
    auto& lampSwitch = Scene().CreateGameObject("Lamp").AddComponent<GameObjectInteraction>();
    engine::GameObject& banner = Scene().CreateGameObject("Banner");
    std::vector<ActivationParameterData> wrong(1);
    // The interaction component itself stands where an object is expected, which is why the
    // message reports its type and the name of its own object.
    wrong[0].ObjectReference = engine::Ref<engine::Object>(&lampSwitch);
    for (int id : {10, 11, 12, 13})
        EXPECT_THROW(lampSwitch.ActivateInteraction(id, wrong), Quorvane::Interactions::ParameterCastError) << id;
    const std::vector<std::string> logs = engine.Messages(engine::LogLevel::Error);
    // Four commands, four messages. Command 13 would add a range error for its missing flag if it
    // went on after the bad object. The assertion is fatal because the first entry is read next.
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0], "Trying To Get Parameter Of Wrong Type. Index 0, Sender Lamp, Expected GameObject, Got "
                       "GameObjectInteraction 'Lamp'!");
    EXPECT_TRUE(lampSwitch.GetGameObject().ActiveSelf());
    // The banner is never passed to a command, so it must stay as it was created.
    EXPECT_TRUE(banner.ActiveSelf());
}

} // namespace
} // namespace QuorvaneTests
