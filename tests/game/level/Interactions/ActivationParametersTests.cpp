// The arguments of a command: reads in and out of range, object references of the right and the wrong type, and
// the command tables' entries.

#include "engine/animation/AnimatorHash.h"
#include "engine/core/Transform.h"
#include "game/level/Interactions/Contracts/ParameterCastError.h"
#include "tests/game/level/Interactions/InteractionsFixture.h"

#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

// Checks how a command's arguments are read and how its table entry describes them. Reading an
// entry outside the list logs one error and yields default values, so the caller carries on, while
// an object of the wrong type logs and throws. An object that has since been destroyed reads as
// null without a log. The table entry is stricter about its own parameter index and throws when it
// is out of range. Each bad read below is a row that a single parameterized test turns into a
// list, a read and an exact message.
struct BadRead
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int count; // -1: no argument list at all
    int index;
    // Chooses the way of reading: GetParameter with a sender, or the index operator, which has
    // none to name.
    bool withSender;
    const char* log;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in failures; without it
// the struct would print as raw bytes.
void PrintTo(const BadRead& c, std::ostream* os)
{
    *os << c.name;
}

class BadParameterReadTest : public InteractionsTest, public ::testing::WithParamInterface<BadRead>
{
};

TEST_P(BadParameterReadTest, LogsTheIndexAndReadsTheDefaults)
{
    const BadRead& c = GetParam();
    RecordingInteraction& sender = Recorder("Bridge Lever");
    // Counts of -1 and 0 both give an empty vector here. They part further down, where -1 builds
    // the arguments without passing any list.
    std::vector<ActivationParameterData> list(static_cast<std::size_t>(c.count < 0 ? 0 : c.count));
    for (ActivationParameterData& parameter : list)
    {
        // Every field is set to something other than its default, so a read that wrongly returned
        // a real entry would show.
        parameter.StringValue = "set";
        parameter.BoolValue = true;
        parameter.IntValue = 7;
        parameter.FloatValue = 2.5f;
        parameter.Vector3Value = engine::Vector3{1.0f, 2.0f, 3.0f};
        parameter.ObjectReference = engine::Ref<engine::Object>(&sender);
    }
    const ActivationParameters parameters = c.count < 0 ? ActivationParameters() : ActivationParameters(list);
    const ActivationParameterData& read =
        c.withSender ? parameters.GetParameter(c.index, &sender) : parameters[c.index];
    EXPECT_TRUE(read.ObjectReference.IsEmpty());
    EXPECT_EQ(read.ObjectItem<engine::Object>(), nullptr);
    EXPECT_EQ(read.StringValue, "");
    EXPECT_FALSE(read.BoolValue);
    EXPECT_EQ(read.IntValue, 0);
    EXPECT_EQ(read.FloatValue, 0.0f);
    EXPECT_EQ(read.Vector3Value, engine::Vector3(0.0f));
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error), (std::vector<std::string>{c.log}));
    // The sender is also the log entry's context; without one the context stays empty.
    EXPECT_EQ(engine.Logs().Entries().back().contextName, c.withSender ? "Bridge Lever" : "");
}

// With two entries the valid indexes are 0 and 1, so -1 and 2 are the nearest misses on either
// side.
INSTANTIATE_TEST_SUITE_P(
    Parameters, BadParameterReadTest,
    ::testing::Values(
        BadRead{"NoList", -1, 0, false, "Trying To Get Parameter Out Of Range. Index 0!"},
        BadRead{"EmptyList", 0, 0, true, "Trying To Get Parameter Out Of Range. Index 0, Sender Bridge Lever!"},
        BadRead{"Negative", 2, -1, false, "Trying To Get Parameter Out Of Range. Index -1!"},
        BadRead{"PastTheEnd", 2, 2, true, "Trying To Get Parameter Out Of Range. Index 2, Sender Bridge Lever!"}),
    [](const ::testing::TestParamInfo<BadRead>& info) { return std::string(info.param.name); });

TEST_F(InteractionsTest, AReadInRangeGivesTheEntryAsEnteredWithoutALog)
{
    std::vector<ActivationParameterData> list(2);
    // Entry 0 keeps its defaults, so reading the wrong entry would not pass.
    list[1].StringValue = "second";
    list[1].Vector3Value = engine::Vector3{0.0f, 1.0f, 0.0f};
    const ActivationParameters parameters(list);
    EXPECT_EQ(parameters.GetParameter(1).StringValue, "second");
    // Passing a sender changes nothing when the index is valid; it serves the error message.
    EXPECT_EQ(parameters.GetParameter(1, &Recorder("Lever")).Vector3Value, engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(parameters.Count(), 2);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(InteractionsTest, AnObjectReferenceReadsAsItsTypeAndAsNothingOnceItsObjectIsGone)
{
    engine::GameObject& banner = Scene().CreateGameObject("Banner");
    ActivationParameterData parameter;
    parameter.ObjectReference = engine::Ref<engine::Object>(&banner);
    EXPECT_EQ(parameter.ObjectItem<engine::GameObject>(), &banner);
    EXPECT_EQ(parameter.ObjectItem<engine::Object>(), &banner);
    engine::Object::Destroy(banner);
    // A frame is stepped after Destroy before the reference is expected to read as null.
    engine.Step();
    EXPECT_EQ(parameter.ObjectItem<engine::GameObject>(), nullptr);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(InteractionsTest, AnObjectOfAnotherTypeIsACastErrorLoggedWithTheReaderTheIndexAndBothTypes)
{
    engine::GameObject& banner = Scene().CreateGameObject("Banner");
    RecordingInteraction& reader = Recorder("Lamp Switch");
    ActivationParameterData parameter;
    // The reference is to the banner's transform, not to the banner, so the message gives the
    // component's type with its object's name.
    parameter.ObjectReference = engine::Ref<engine::Object>(&banner.GetTransform());
    EXPECT_THROW(parameter.ObjectItem<engine::GameObject>(&reader, 1), Quorvane::Interactions::ParameterCastError);
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Trying To Get Parameter Of Wrong Type. Index 1, Sender Lamp Switch, Expected "
                                        "GameObject, Got Transform 'Banner'!"}));
    EXPECT_EQ(engine.Logs().Entries().back().contextName, "Lamp Switch");
    // A configuration error: it stops the run like a missing designer field.
    EXPECT_THROW(parameter.ObjectItem<engine::GameObject>(), engine::ConfigurationError);
}

TEST(InteractionInfoTest, AnEntryHashesItsNameAsTheAnimatorDoesAndGuardsItsParameterIndex)
{
    const InteractionInfo info("Set Other GameObject Active", 13,
                               {{"Game Object", "GameObject"}, {"IsActive", "bool"}});
    EXPECT_EQ(info.StringHash, engine::AnimatorHash("Set Other GameObject Active"));
    // Equality alone would also hold if both hashes came out as 0.
    EXPECT_NE(info.StringHash, 0);
    EXPECT_EQ(info.ParametersCount(), 2);
    EXPECT_EQ(info.GetParameterByIndex(1).Name, "IsActive");
    // Two parameters make 2 the first invalid index. Here a bad index throws, unlike in the
    // argument list, which logs and returns defaults.
    EXPECT_THROW(info.GetParameterByIndex(2), std::out_of_range);
    EXPECT_THROW(info.GetParameterByIndex(-1), std::out_of_range);

    const InteractionInfo separator = InteractionInfo::Separator();
    EXPECT_EQ(separator.FancyName, "");
    EXPECT_EQ(separator.ID, 9999999u);
    EXPECT_EQ(separator.ParametersCount(), 0);
}

} // namespace
} // namespace QuorvaneTests
